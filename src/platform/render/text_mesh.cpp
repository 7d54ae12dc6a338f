/*
 * Adds a text to its registry when enabled and removes it when disabled.
 */
#include "platform/render/text_mesh.h"

#include "platform/render/registry.h"

namespace rt {

void TextMesh::OnEnable() {
    Registry<TextMesh>::Add(this);
}
void TextMesh::OnDisable() {
    Registry<TextMesh>::Remove(this);
}

}  // namespace rt
