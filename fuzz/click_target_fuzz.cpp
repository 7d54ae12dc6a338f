// `--click TARGET@S` and `--ui-tree FILE@S` values on any text: never a crash; an accepted
// value splits at its last '@' into a non-empty name and a finite time of 0 or more, and that
// pair written back reads the same. The name is then looked up in a small fixed interface
// tree: whatever is found has that name, ends with that path or shows that text (names and
// paths first, then the most visible), nothing is found when nothing matches, and the reach
// check on it answers without a crash.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/automation_options.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_objects.h"
#include "platform/ui/ui_query.h"
#include "platform/ui/ui_system.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

struct Tree {
    rt::World world;
    std::vector<rt::SceneObject*> elements;

    rt::SceneObject* Add(const char* name, rt::SceneObject* parent, rt::Vec2 pos = {},
                         const char* label = nullptr, bool button = false) {
        rt::RectTransform* r = rt::CreateUiObject(world, name, parent, {120, 60});
        r->SetAnchoredPosition(pos);
        rt::SceneObject* o = r->gameObject();
        if (label)
            o->AddComponent<rt::Text>()->text = label;
        else
            o->AddComponent<rt::Image>();
        if (button) o->AddComponent<rt::Button>();
        elements.push_back(o);
        return o;
    }

    Tree() {
        world.Extension<rt::UiSystem>().SetScreenSize(540, 960);
        rt::SceneObject* canvas = rt::CreateCanvas(world, "Canvas")->gameObject();
        elements.push_back(canvas);
        rt::SceneObject* menu = Add("Menu", canvas);
        rt::SceneObject* play = Add("ButtonPlay", menu, {0, 200}, nullptr, true);
        Add("Label", play, {}, "Play");
        Add("TapToStart", menu, {0, -300}, "Tap to start");
        // The same names under two parents, one of them faded out.
        rt::SceneObject* popup = Add("CanvasContinue", canvas);
        popup->AddComponent<rt::CanvasGroup>()->alpha = 0;
        rt::SceneObject* card = Add("Card", popup);
        rt::SceneObject* no = Add("ButtonNoThanks", card, {0, -100}, nullptr, true);
        Add("Label", no, {}, "No thanks");
        rt::SceneObject* shop = Add("Shop", canvas);
        rt::SceneObject* item = Add("Card", shop, {0, 100});
        rt::SceneObject* buy = Add("ButtonNoThanks", item, {0, 100}, nullptr, true);
        Add("Label", buy, {}, "Buy");
        // Inactive, and a label whose text is another element's name.
        rt::SceneObject* hidden = Add("ButtonSettings", canvas, {200, 400}, nullptr, true);
        hidden->SetActive(false);
        Add("Hint", canvas, {0, 300}, "ButtonSettings");
        Add("Empty", canvas, {0, 0}, "");
        Add("Far", canvas, {5000, 0}, "Far away", true);
    }
};

// What a press names, from the full paths: the same rule said another way.
bool NameOrPath(rt::SceneObject* o, const std::string& target) {
    const std::string path = rt::UiPath(o);
    if (!target.empty() && target[0] == '/') return target.substr(1) == path;
    return path == target ||
           (path.size() > target.size() + 1 &&
            path.compare(path.size() - target.size(), target.size(), target) == 0 &&
            path[path.size() - target.size() - 1] == '/');
}

bool ShowsText(rt::SceneObject* o, const std::string& target) {
    auto* t = o->GetComponent<rt::Text>();
    return t && t->text == target;
}

int Visibility(rt::SceneObject* o) {
    if (!o->activeInHierarchy()) return 2;
    return o->GetComponent<rt::RectTransform>()->groupAlpha() > 0 ? 0 : 1;
}

void CheckLookup(Tree& tree, const std::string& target) {
    rt::SceneObject* found = rt::FindUiElement(tree.world, target);
    int best[2] = {3, 3};
    for (rt::SceneObject* o : tree.elements) {
        if (target.empty()) break;
        const int kind = NameOrPath(o, target) ? 0 : ShowsText(o, target) ? 1 : -1;
        if (kind >= 0) best[kind] = std::min(best[kind], Visibility(o));
    }
    if (best[0] == 3 && best[1] == 3) return Check(found == nullptr);
    Check(found != nullptr);
    if (best[0] < 3)
        Check(NameOrPath(found, target) && Visibility(found) == best[0]);
    else
        Check(ShowsText(found, target) && Visibility(found) == best[1]);
    const rt::UiReach reach = rt::CheckUiReach(tree.world, found);
    if (reach.result == rt::UiReach::Result::Ok) {
        Check(found->activeInHierarchy());
        Check(reach.point.x >= 0 && reach.point.x <= 540 && reach.point.y >= 0 &&
              reach.point.y <= 960);
    }
    if (reach.result != rt::UiReach::Result::Ok)
        Check(rt::DescribeUiReach(target, reach).find("'" + target + "'") != std::string::npos);
}

// Parses `value` for `option`; checks what an accepted one holds and gives back its name.
std::string CheckOption(const char* option, const std::string& value) {
    const char* argv[] = {"pogward", option, value.c_str()};
    AutomationOptions o;
    std::string error;
    const int taken = ParseAutomationOption(3, argv, 1, o, error);
    if (taken == -1) {
        Check(!error.empty() && o.clicks.empty() && o.trees.empty());
        return value;
    }
    Check(taken == 2);
    const bool click = std::strcmp(option, "--click") == 0;
    Check((click ? o.clicks.size() : o.trees.size()) == 1);
    const std::string name = click ? o.clicks[0].target : o.trees[0].file;
    const double at = click ? o.clicks[0].at : o.trees[0].at;
    Check(!name.empty() && std::isfinite(at) && at >= 0);
    Check(value.size() > name.size() + 1 && value.compare(0, name.size(), name) == 0 &&
          value[name.size()] == '@' && value.find('@', name.size() + 1) == std::string::npos);

    char seconds[64];
    std::snprintf(seconds, sizeof seconds, "%.17g", at);
    const std::string again = name + "@" + seconds;
    const char* argv2[] = {"pogward", option, again.c_str()};
    AutomationOptions o2;
    Check(ParseAutomationOption(3, argv2, 1, o2, error) == 2);
    const std::string name2 = click ? o2.clicks[0].target : o2.trees[0].file;
    const double at2 = click ? o2.clicks[0].at : o2.trees[0].at;
    Check(name2 == name && std::memcmp(&at, &at2, sizeof at) == 0);
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Tree tree;
    // An argument ends at its first NUL.
    const std::string value(data, std::find(data, data + size, uint8_t(0)));
    CheckOption("--ui-tree", value);
    CheckLookup(tree, CheckOption("--click", value));
    return 0;
}
