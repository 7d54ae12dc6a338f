#pragma once
// Small builders for the game scene's interface: labels, icons and panels made the same way
// everywhere, and the lookup of the texts behind translation terms.
#include <cstdint>
#include <string>

#include "platform/math/vec.h"
#include "platform/runtime/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace GameSceneUi {

// The term's text in the current language, else the built-in English.
std::string Term(const std::string& term, const std::string& english);

rt::RectTransform* Element(rt::World& w, const char* name, rt::SceneObject* parent, rt::Vec2 pos,
                           rt::Vec2 size);
// A label filling its element, white with the menu's outline unless told otherwise.
rt::Text* Label(rt::World& w, const char* name, rt::SceneObject* parent, rt::Vec2 pos,
                rt::Vec2 size, const std::string& text, float fontSize, const char* font);
// One icon glyph fitted to its element.
rt::Image* Icon(rt::World& w, const char* name, rt::SceneObject* parent, rt::Vec2 pos, float size,
                uint32_t glyph, rt::Color color);
// The label keeps its term's translation through a TranslateText (the text it had stays until
// that writes).
rt::Text* Translated(rt::Text* label, const char* term);
// The label shows its term's cached translation at once through a ForceLocalisation.
rt::Text* CachedTranslation(rt::Text* label, const char* term);
// Every button below root gets the shared press feedback (ButtonAnimation) if it has none.
void AnimateButtons(rt::SceneObject* root);
rt::Image* Panel(rt::World& w, const char* name, rt::SceneObject* parent, rt::Vec2 pos,
                 rt::Vec2 size, rt::Color color, float cornerRadius);
// A grid of fixed cells hung from the top of its scroll view, growing down with its cells.
rt::RectTransform* TopGrid(rt::World& w, const char* name, rt::SceneObject* view, rt::Vec2 cell,
                           rt::Vec2 spacing, int columns, float padding);

}  // namespace GameSceneUi
