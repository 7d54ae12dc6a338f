/*
 * Checks the order within a frame, with component updates first, then systems in the order they
 * were added, then late updates, and what happens when systems or objects go away midway. Each log
 * is declared before its world and the systems after it, so they unregister while both still
 * exist.
 */
#include "platform/runtime/world.h"

#include <gtest/gtest.h>

#include "probe.h"

namespace {

using rt_test::kFrame;
using rt_test::Log;
using rt_test::Probe;

struct Recorder : rt::System {
    rt::World* world = nullptr;
    Log* log = nullptr;
    std::string name;
    Recorder* removeOnTick = nullptr;
    Recorder(rt::World* w, Log* l, std::string n) : world(w), log(l), name(std::move(n)) {
        world->AddSystem(this);
    }
    // Also runs for a system that another one has already removed, as b is below, so a second
    // removal has to be harmless.
    ~Recorder() override { world->RemoveSystem(this); }
    void Tick(rt::FramePhase p) override {
        if (p == rt::FramePhase::Update) log->push_back(name + ":Tick");
        // The exchange clears the pointer first, so the removal happens once.
        if (removeOnTick) world->RemoveSystem(std::exchange(removeOnTick, nullptr));
    }
    void OnObjectDestroyed(rt::SceneObject* o) override {
        log->push_back(name + ":gone " + o->name);
    }
};

struct Phases : rt::Component {
    RT_COMPONENT(Phases)
    Log* log = nullptr;
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }
};

TEST(World, SystemsTickAfterUpdateAndHearOfDestroyedObjects) {
    Log log;
    rt::World w;
    Recorder a(&w, &log, "a"), b(&w, &log, "b"), c(&w, &log, "c");
    w.CreateObject("x")->AddComponent<Phases>()->log = &log;
    w.Step(kFrame);
    EXPECT_EQ(log, (Log{"Update", "a:Tick", "b:Tick", "c:Tick", "LateUpdate"}));

    log.clear();
    a.removeOnTick = &b;  // removal during a tick skips nobody else
    w.Step(kFrame);
    EXPECT_EQ(log, (Log{"Update", "a:Tick", "c:Tick", "LateUpdate"}));

    log.clear();
    w.DestroyImmediate(w.FindObject("x"));
    EXPECT_EQ(log, (Log{"a:gone x", "c:gone x"}));
}

struct SelfDestroyer : rt::Component {
    RT_COMPONENT(SelfDestroyer)
    void OnDestroy() override { world().DestroyImmediate(gameObject()); }
};

TEST(World, AComponentWhoseOnDestroyTakesItsObjectAlong) {
    Log log;
    rt::World w;
    auto* o = w.CreateObject("o");
    o->AddComponent<Probe>(&log, "p");
    // Destruction waits for the end of the step; OnDestroy then destroys the whole object while
    // its component is already being destroyed.
    w.Destroy(o->AddComponent<SelfDestroyer>());
    w.Step(kFrame);
    EXPECT_EQ(w.FindObject("o"), nullptr);
    EXPECT_EQ(log.back(), "p:OnDestroy");
    EXPECT_EQ(w.objectCount(), 0u);
}

}  // namespace
