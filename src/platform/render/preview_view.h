#pragma once
// One model drawn into a render target instead of the screen: what an interface preview asks
// the renderer to draw each frame. The owner keeps the list of meshes (its stage's renderers,
// which stay out of the cameras' lists because the stage is never active) and the view.
#include <vector>

#include "platform/math/quat.h"
#include "platform/render/draw2d.h"

namespace rt {

class MeshRenderer;

struct PreviewView {
    draw2d::TextureId target = 0;
    bool visible = false;  // drawn this frame
    Mat4 view, viewProj;
    Vec3 lightDir{0.3f, -0.8f, 0.5f};
    Color lightColor{0.75f, 0.75f, 0.75f, 1};
    Color ambient{0.55f, 0.55f, 0.6f, 1};
    std::vector<MeshRenderer*> meshes;
};

}  // namespace rt
