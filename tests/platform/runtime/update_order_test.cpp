// Which components Update and LateUpdate in a frame, and in what order, when enabling,
// disabling, activation, creation and destruction happen between frames and during the pass.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "probe.h"

namespace {

using rt_test::kFrame;
using rt_test::Log;

// Logs "tag:U" / "tag:L" and runs the action it holds for that phase, once.
struct Actor : rt::Component {
    RT_COMPONENT(Actor)
    Log* log = nullptr;
    std::string tag;
    std::function<void()> onUpdate, onLateUpdate;
    void Update() override {
        log->push_back(tag + ":U");
        if (auto f = std::exchange(onUpdate, nullptr)) f();
    }
    void LateUpdate() override {
        log->push_back(tag + ":L");
        if (auto f = std::exchange(onLateUpdate, nullptr)) f();
    }
};

// Only Update: absent from the LateUpdate list.
struct UpdateOnly : rt::Component {
    RT_COMPONENT(UpdateOnly)
    Log* log = nullptr;
    void Update() override { log->push_back("u:U"); }
};

struct Scene {
    rt::World w;
    Log log;
    std::map<std::string, Actor*> a;
    // One object each, made in the order given (registration order).
    explicit Scene(std::initializer_list<const char*> tags) {
        for (const char* t : tags) Add(t);
    }
    Actor* Add(const std::string& t, rt::SceneObject* on = nullptr) {
        rt::SceneObject* o = on ? on : w.CreateObject(t);
        auto* c = o->AddComponent<Actor>();
        c->log = &log;
        c->tag = t;
        return a[t] = c;
    }
    Log Frame() {
        log.clear();
        w.Step(kFrame);
        return log;
    }
};

TEST(UpdateOrder, LiveComponentsRunInRegistrationOrderWhateverOrderTheyWereEnabledIn) {
    Scene s{"a", "b", "c", "d", "e"};
    s.a["b"]->SetEnabled(false);
    s.a["d"]->gameObject()->SetActive(false);
    EXPECT_EQ(s.Frame(), (Log{"a:U", "c:U", "e:U", "a:L", "c:L", "e:L"}));
    // Back in their places, not at the end; c off and on again keeps its place too.
    s.a["d"]->gameObject()->SetActive(true);
    s.a["c"]->SetEnabled(false);
    s.a["b"]->SetEnabled(true);
    s.a["c"]->SetEnabled(true);
    EXPECT_EQ(s.Frame(),
              (Log{"a:U", "b:U", "c:U", "d:U", "e:U", "a:L", "b:L", "c:L", "d:L", "e:L"}));
    // Disabled before its first frame: starts (and runs) only once enabled.
    auto* f = s.Add("f");
    f->SetEnabled(false);
    s.a["a"]->gameObject()->SetActive(false);
    EXPECT_EQ(s.Frame(), (Log{"b:U", "c:U", "d:U", "e:U", "b:L", "c:L", "d:L", "e:L"}));
    f->SetEnabled(true);
    s.a["a"]->gameObject()->SetActive(true);
    EXPECT_EQ(s.Frame(), (Log{"a:U", "b:U", "c:U", "d:U", "e:U", "f:U", "a:L", "b:L", "c:L", "d:L",
                              "e:L", "f:L"}));
}

TEST(UpdateOrder, ChangesDuringThePassReachOnlyThoseNotYetVisited) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> setUp;  // before the frame before
        std::function<void(Scene&)> act;    // during a's Update
        Log frame, next;
    };
    const Log all{"a:U", "b:U", "c:U", "d:U", "a:L", "b:L", "c:L", "d:L"};
    const std::vector<Case> cases = {
        {"a later one disabled does not run",
         nullptr,
         [](Scene& s) { s.a["c"]->SetEnabled(false); },
         {"a:U", "b:U", "d:U", "a:L", "b:L", "d:L"},
         {"a:U", "b:U", "d:U", "a:L", "b:L", "d:L"}},
        {"a later one's object switched off does not run",
         nullptr,
         [](Scene& s) { s.a["c"]->gameObject()->SetActive(false); },
         {"a:U", "b:U", "d:U", "a:L", "b:L", "d:L"},
         {"a:U", "b:U", "d:U", "a:L", "b:L", "d:L"}},
        {"a later started one enabled again runs in its place",
         [](Scene& s) {
             s.Frame();
             s.a["c"]->SetEnabled(false);
         },
         [](Scene& s) { s.a["c"]->SetEnabled(true); }, all, all},
        {"a later started one's object switched on again runs in its place",
         [](Scene& s) {
             s.Frame();
             s.a["c"]->gameObject()->SetActive(false);
         },
         [](Scene& s) { s.a["c"]->gameObject()->SetActive(true); }, all, all},
        {"a later one switched off and on again runs once", nullptr,
         [](Scene& s) {
             s.a["c"]->SetEnabled(false);
             s.a["c"]->SetEnabled(true);
             s.a["d"]->gameObject()->SetActive(false);
             s.a["d"]->gameObject()->SetActive(true);
         },
         all, all},
        {"one enabled for the first time waits for its Start, Late pass included",
         [](Scene& s) { s.a["c"]->SetEnabled(false); },  // before its first frame
         [](Scene& s) { s.a["c"]->SetEnabled(true); },
         {"a:U", "b:U", "d:U", "a:L", "b:L", "d:L"},
         all},
        {"the one running switches itself off and on: not run again", nullptr,
         [](Scene& s) {
             s.a["a"]->SetEnabled(false);
             s.a["a"]->SetEnabled(true);
         },
         all, all},
        {"a later one destroyed at once does not run",
         nullptr,
         [](Scene& s) { s.w.DestroyImmediate(s.a["c"]->gameObject()); },
         {"a:U", "b:U", "d:U", "a:L", "b:L", "d:L"},
         {"a:U", "b:U", "d:U", "a:L", "b:L", "d:L"}},
        {"a later one destroyed at the end of the frame runs this frame",
         nullptr,
         [](Scene& s) { s.w.Destroy(s.a["c"]); },
         all,
         {"a:U", "b:U", "d:U", "a:L", "b:L", "d:L"}},
        {"one made during the pass waits for the next frame",
         nullptr,
         [](Scene& s) { s.Add("e", s.a["b"]->gameObject()); },
         all,
         {"a:U", "b:U", "c:U", "d:U", "e:U", "a:L", "b:L", "c:L", "d:L", "e:L"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s{"a", "b", "c", "d"};
        if (c.setUp) c.setUp(s);
        s.Frame();
        s.a["a"]->onUpdate = [&] { c.act(s); };
        EXPECT_EQ(s.Frame(), c.frame);
        EXPECT_EQ(s.Frame(), c.next);
    }
}

TEST(UpdateOrder, EarlierOnesChangedLaterInThePass) {
    Scene s{"a", "b", "c", "d"};
    s.Frame();
    s.a["b"]->SetEnabled(false);
    s.Frame();
    // d brings b back after b's turn in Update: b skips Update but is in time for LateUpdate.
    s.a["d"]->onUpdate = [&] { s.a["b"]->SetEnabled(true); };
    EXPECT_EQ(s.Frame(), (Log{"a:U", "c:U", "d:U", "a:L", "b:L", "c:L", "d:L"}));
    // c switches a off in Update (a already ran): a misses LateUpdate.
    s.a["c"]->onUpdate = [&] { s.a["a"]->SetEnabled(false); };
    EXPECT_EQ(s.Frame(), (Log{"a:U", "b:U", "c:U", "d:U", "b:L", "c:L", "d:L"}));
    // In the Late pass: d re-enables a (already passed) and c disables d (not yet reached).
    s.a["b"]->onLateUpdate = [&] { s.a["a"]->SetEnabled(true); };
    s.a["c"]->onLateUpdate = [&] { s.a["d"]->SetEnabled(false); };
    EXPECT_EQ(s.Frame(), (Log{"b:U", "c:U", "d:U", "b:L", "c:L"}));
    EXPECT_EQ(s.Frame(), (Log{"a:U", "b:U", "c:U", "a:L", "b:L", "c:L"}));
}

TEST(UpdateOrder, PhasesKeepTheirOwnListsAndCopiesRunAfterTheirOriginals) {
    Scene s{"a"};
    auto* u = s.w.CreateObject("u")->AddComponent<UpdateOnly>();
    u->log = &s.log;
    s.Add("b");
    EXPECT_EQ(s.Frame(), (Log{"a:U", "u:U", "b:U", "a:L", "b:L"}));
    // A copy registers after everything there is; the template itself never runs.
    rt::SceneObject* tpl = s.w.CreateTemplate("t");
    s.Add("t", tpl);
    rt::SceneObject* copy = s.w.Instantiate(tpl);
    static_cast<Actor*>(copy->GetComponent<Actor>())->tag = "t2";
    u->SetEnabled(false);
    u->SetEnabled(true);
    EXPECT_EQ(s.Frame(), (Log{"a:U", "u:U", "b:U", "t2:U", "a:L", "b:L", "t2:L"}));
    // Many come and go (the lists compact): the survivors keep their order.
    std::vector<rt::SceneObject*> extra;
    for (int i = 0; i < 300; ++i) extra.push_back(s.w.Instantiate(tpl));
    s.Add("c");
    for (auto* o : extra) s.w.Destroy(o);
    s.Frame();
    EXPECT_EQ(s.Frame(), (Log{"a:U", "u:U", "b:U", "t2:U", "c:U", "a:L", "b:L", "t2:L", "c:L"}));
}

}  // namespace
