/*
 * Drives a world's scene manager frame by frame and checks when a requested load takes effect, in
 * what order the old scene goes and the new one wakes, and what survives. The fixture registers
 * two scenes and makes a bus object that outlasts loads. Probes and the load notice write to one
 * log, so teardown, build and notice can be compared as a single sequence. Scene 1 subscribes to
 * the bus as it wakes, so the bus has to exist before that scene is loaded.
 */
#include "platform/runtime/scene_manager.h"

#include <gtest/gtest.h>

#include "platform/runtime/fixed_step.h"
#include "platform/runtime/world.h"
#include "probe.h"

namespace {

using rt_test::Log;
using rt_test::Probe;

// A bus that survives loads, and scene components that subscribe to it when they wake.
struct Bus : rt::Component {
    RT_COMPONENT(Bus)
    static inline Bus* instance = nullptr;
    rt::Event<> ping;
    void Awake() override { instance = this; }
};

struct Subscriber : rt::Component {
    RT_COMPONENT(Subscriber)
    int pings = 0;
    // Optional counter outside the component, so the count is still there after a reload destroys
    // the subscriber.
    int* total = nullptr;
    // Nothing here unsubscribes: the reload test below checks that listeners of destroyed
    // subscribers drop out of the bus's list.
    void Awake() override { Bus::instance->ping.AddListener<&Subscriber::On>(this); }
    void On() {
        ++pings;
        if (total) ++*total;
    }
};

struct Scenes : ::testing::Test {
    Log log;  // outlives the world, whose teardown still logs
    int pingsHeard = 0;
    rt::World w;
    rt::FixedStepDriver driver{w};
    rt::SceneObject* survivor = nullptr;
    Scenes() {
        survivor = w.CreateObject("bus");
        // No build is in progress, so Awake runs during this call and the static pointer is set
        // before any scene can load.
        survivor->AddComponent<Bus>();
        survivor->AddComponent<Probe>(&log, "bus");
        survivor->DontDestroyOnLoad();
        w.scenes().Register(0, "Loading", [this](rt::World& world) {
            world.CreateObject("loading")->AddComponent<Probe>(&log, "loading");
        });
        w.scenes().Register(1, "Game", [this](rt::World& world) {
            auto* o = world.CreateObject("game");
            o->AddComponent<Probe>(&log, "game");
            o->AddComponent<Subscriber>()->total = &pingsHeard;
            // With "game" and the surviving bus this makes three objects, the bound the reload
            // test checks.
            world.CreateObject("child", o);
        });
        w.scenes().sceneLoaded.AddListener<&Scenes::OnLoaded>(this);
    }
    // Notes which scene objects can be found at the moment of the notice, so "loaded 1 game" shows
    // both that the new scene exists and that "loading" is gone.
    void OnLoaded(int index) {
        log.push_back("loaded " + std::to_string(index) + (w.FindObject("game") ? " game" : "") +
                      (w.FindObject("loading") ? " loading" : ""));
    }
};

TEST_F(Scenes, LoadReplacesTheSceneAtTheEndOfTheFrameKeepingSurvivors) {
    w.scenes().LoadScene(0);
    // LoadScene only files the request; the object appears once the frame has ended.
    EXPECT_EQ(w.FindObject("loading"), nullptr);
    driver.RunFrames(1);
    ASSERT_NE(w.FindObject("loading"), nullptr);
    EXPECT_EQ(w.scenes().activeSceneIndex(), 0);
    // The loading probe was made at the end of the last frame and has not started yet, which is
    // why its Start opens the next log.
    log.clear();

    w.scenes().LoadScene(1);
    driver.RunFrames(1);
    // Old scene torn down, new one built (awake and enabled), then the notice.
    EXPECT_EQ(log, (Log{"loading:Start", "bus:Update", "loading:Update", "loading:OnDisable",
                        "loading:OnDestroy", "game:Awake", "game:OnEnable", "loaded 1 game"}));
    EXPECT_EQ(w.FindObject("bus"), survivor);
    EXPECT_EQ(w.scenes().activeSceneName(), "Game");
    EXPECT_EQ(w.FindObject("game")->sceneIndex(), 1);
}

TEST_F(Scenes, HeldActivationWaitsAtNinetyPercent) {
    w.scenes().LoadScene(0);
    driver.RunFrames(1);
    auto op = w.scenes().LoadSceneAsync(1);
    // Set before any frame runs, so the load cannot activate first.
    op->allowSceneActivation = false;
    driver.RunFrames(30);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(w.FindObject("loading"), nullptr);
    // Only scene 0 has been counted; a held load does not count until it activates.
    EXPECT_EQ(w.scenes().loadCount(), 1);

    op->allowSceneActivation = true;
    driver.RunFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(log.back(), "loaded 1 game");
    EXPECT_EQ(w.FindObject("loading"), nullptr);
}

TEST_F(Scenes, UnknownScenesAreIgnored) {
    w.scenes().LoadScene(7);
    // An unregistered index still yields an operation, and it finishes, so code waiting on isDone
    // does not wait forever.
    auto op = w.scenes().LoadSceneAsync(7);
    driver.RunFrames(2);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(w.scenes().activeSceneIndex(), -1);
    EXPECT_EQ(w.FindObject("bus"), survivor);
}

TEST_F(Scenes, ThousandsOfReloadsKeepListenerListsSmall) {
    for (int i = 0; i < 2000; ++i) {
        w.scenes().LoadScene(1);
        driver.RunFrames(1);
        if (i % 500 == 0) Bus::instance->ping.Invoke();
    }
    EXPECT_EQ(w.scenes().loadCount(), 2000);
    // One subscriber is live, so the bound leaves room for a single leftover entry.
    EXPECT_LE(Bus::instance->ping.StoredCount(), 2u);
    EXPECT_LE(w.objectCount(), 3u);
    // The loop pinged at i = 0, 500, 1000 and 1500, and those calls were counted too.
    pingsHeard = 0;
    Bus::instance->ping.Invoke();
    EXPECT_EQ(pingsHeard, 1);  // only the live scene's subscriber
    EXPECT_EQ(w.scenes().sceneLoaded.ListenerCount(), 1u);
}

}  // namespace

namespace {

// Reads, when it wakes, a sibling added after it and a field its builder set afterwards.
struct Reader : rt::Component {
    RT_COMPONENT(Reader)
    int config = 0;
    // Neither the default 0 nor the configured 5, so an Awake that never ran would show.
    int configAtAwake = -1;
    bool sawSibling = false;
    void Awake() override {
        configAtAwake = config;
        sawSibling = gameObject()->GetComponent<Probe>() != nullptr;
    }
};

TEST_F(Scenes, SceneObjectsWakeOnceTheWholeSceneIsBuilt) {
    w.scenes().Register(2, "Built", [this](rt::World& world) {
        auto* o = world.CreateObject("reader");
        auto* r = o->AddComponent<Reader>();
        o->AddComponent<Probe>(&log, "sibling");
        world.CreateObject("kid", o)->AddComponent<Probe>(&log, "kid");
        // Set after AddComponent: an Awake run inside that call would have read 0, and the probes
        // would have logged ahead of "built".
        r->config = 5;
        log.push_back("built");
    });
    log.clear();
    w.scenes().LoadScene(2);
    w.scenes().EndOfFrame();  // the switch itself, without a frame's updates
    auto* r = w.FindObject("reader")->GetComponent<Reader>();
    EXPECT_EQ(r->configAtAwake, 5);
    EXPECT_TRUE(r->sawSibling);
    EXPECT_EQ(log, (Log{"built", "sibling:Awake", "sibling:OnEnable", "kid:Awake", "kid:OnEnable",
                        "loaded 2"}));
    // Outside a build, components wake at once as before.
    EXPECT_FALSE(w.building());
    w.CreateObject("late")->AddComponent<Probe>(&log, "late");
    EXPECT_EQ(log.back(), "late:OnEnable");
}

}  // namespace
