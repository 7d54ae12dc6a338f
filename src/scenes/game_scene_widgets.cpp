#include "scenes/game_scene_widgets.h"

#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_objects.h"
#include "scenes/menu_layout.h"
#include "shell/button_animation.h"
#include "shell/force_localisation.h"
#include "shell/tb_localization_manager.h"
#include "shell/translate_text.h"

namespace GameSceneUi {

std::string Term(const std::string& term, const std::string& english) {
    return TBLocalizationManager::TranslateOr(term, english);
}

rt::RectTransform* Element(rt::World& w, const char* name, rt::SceneObject* parent, rt::Vec2 pos,
                           rt::Vec2 size) {
    rt::RectTransform* r = rt::CreateUiObject(w, name, parent, size);
    r->SetAnchoredPosition(pos);
    return r;
}

rt::Text* Label(rt::World& w, const char* name, rt::SceneObject* parent, rt::Vec2 pos,
                rt::Vec2 size, const std::string& text, float fontSize, const char* font) {
    rt::RectTransform* r = Element(w, name, parent, pos, size);
    auto* t = r->gameObject()->AddComponent<rt::Text>();
    t->text = text;
    t->font = font;
    t->fontSize = fontSize;
    t->color = MenuLayout::kText;
    t->outlineWidth = MenuLayout::kOutline;
    t->outlineColor = MenuLayout::kTextOutline;
    t->bestFit = true;
    // A long text may shrink to half the asked size: a label of 64 goes down to 32 at the least.
    t->bestFitMinSize = fontSize * 0.5f;
    // Labels often lie on buttons, and a touch has to reach the graphic beneath.
    t->raycastTarget = false;
    return t;
}

rt::Image* Icon(rt::World& w, const char* name, rt::SceneObject* parent, rt::Vec2 pos, float size,
                uint32_t glyph, rt::Color color) {
    rt::RectTransform* r = Element(w, name, parent, pos, {size, size});
    auto* img = r->gameObject()->AddComponent<rt::Image>();
    img->shape = rt::ImageShape::Glyph;
    img->glyph = glyph;
    img->color = color;
    img->raycastTarget = false;
    return img;
}

rt::Text* Translated(rt::Text* label, const char* term) {
    label->gameObject()->AddComponent<TranslateText>()->textToTranslate = term;
    return label;
}

rt::Text* CachedTranslation(rt::Text* label, const char* term) {
    label->gameObject()->AddComponent<ForceLocalisation>()->THERM = term;
    return label;
}

// Call it once the buttons are built, since later ones are not picked up. Repeating it is
// harmless: a button that has the component is skipped.
void AnimateButtons(rt::SceneObject* root) {
    std::vector<rt::Button*> buttons;
    root->GetComponentsInChildren(buttons, true);
    for (rt::Button* b : buttons)
        if (!b->gameObject()->GetComponent<ButtonAnimation>())
            b->gameObject()->AddComponent<ButtonAnimation>();
}

rt::Image* Panel(rt::World& w, const char* name, rt::SceneObject* parent, rt::Vec2 pos,
                 rt::Vec2 size, rt::Color color, float cornerRadius) {
    rt::RectTransform* r = Element(w, name, parent, pos, size);
    auto* img = r->gameObject()->AddComponent<rt::Image>();
    // Zero or less gives square corners. On a square panel, half the side gives a disc.
    img->shape = cornerRadius > 0 ? rt::ImageShape::RoundedRectangle : rt::ImageShape::Rectangle;
    img->cornerRadius = cornerRadius;
    img->color = color;
    return img;
}

rt::RectTransform* TopGrid(rt::World& w, const char* name, rt::SceneObject* view, rt::Vec2 cell,
                           rt::Vec2 spacing, int columns, float padding) {
    rt::RectTransform* content = Element(w, name, view, {}, {0, 0});
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    auto* layout = content->gameObject()->AddComponent<rt::GridLayoutGroup>();
    layout->cellSize = cell;
    layout->spacing = spacing;
    layout->constraint = rt::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = columns;
    layout->childAlignment = rt::ChildAlignment::UpperCenter;
    layout->padding = {0, 0, padding, padding};
    layout->fitContent = true;
    return content;
}

}  // namespace GameSceneUi
