#pragma once
// Reading the interface from outside: finding an element by name, path or visible text,
// describing it (rectangle, alpha, state) and telling whether a finger at its centre would
// reach it. Automation (clicks, tree dumps) and tests build on this.
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/world.h"
#include "platform/ui/ui_geometry.h"

namespace rt {

class RectTransform;
class SceneObject;

struct UiElementInfo {
    SceneObject* object = nullptr;
    std::string name;
    std::string path;  // object names from the root, joined by '/'
    std::string text;  // its own label's text, if it has one
    // Window pixels with the origin at the top left (like touches and screenshots).
    UiRect rect{};
    float alpha = 1;  // the canvas groups' alpha times its own colour's; 0 when inactive
    bool active = false;
    // It has a button (or scroll view) that a touch would reach now.
    bool interactable = false;
    bool button = false;  // it has a button component
};

// "A/B/C" from the root down.
std::string UiPath(const SceneObject* o);
// Every interface element of the world (objects with a RectTransform, templates left out),
// in tree order, inactive ones included. Lays the interface out first.
std::vector<UiElementInfo> CollectUiElements(World& w);
UiElementInfo DescribeUiElement(RectTransform& r);

// The element meant by `target`: an object name, a path ending in "Parent/Child" (a full path
// from the root works too), or the text of a label. Names and paths come before texts; among
// several matches an active, visible one comes first. Null when nothing matches.
SceneObject* FindUiElement(World& w, std::string_view target);

// Whether a press at the element's centre would reach it, and where that centre is.
struct UiReach {
    enum class Result { Ok, Missing, Inactive, Hidden, NotInteractable, OffScreen, Covered };
    Result result = Result::Missing;
    Vec2 point{};        // the centre, window pixels from the top left
    std::string detail;  // Covered: the path of what covers it
};
UiReach CheckUiReach(World& w, SceneObject* element);
// One line for a refused press ("'X' is hidden (alpha 0)").
std::string DescribeUiReach(std::string_view target, const UiReach& reach);

}  // namespace rt
