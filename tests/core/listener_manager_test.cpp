#include "core/listener_manager.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "app/game_fixture.h"
#include "core/do_block_touch.h"
#include "core/util.h"
#include "platform/runtime/world.h"

namespace {

int g_heard = 0;
template <class... A>
void Heard(A...) {
    ++g_heard;
}
// Deduces the argument types from the event and raises it with value-initialised ones, so a
// pointer arrives as null and a number as zero. Argument types therefore need a default
// constructor.
template <class... A>
void ListenAndRaise(rt::Event<A...>& e) {
    e.AddListener(&Heard<A...>);
    e.Invoke(std::decay_t<A>{}...);
}

TEST(ListenerManagerEvents, EveryEventCanBeHeardAndInitDropsListeners) {
    g_heard = 0;
    int fields = 0;
#define RAISE(field, Class, ...)             \
    ListenAndRaise(*ListenerManager::field); \
    ++fields;
    LISTENER_MANAGER_EVENTS(RAISE)
#undef RAISE
    EXPECT_GT(fields, 0);
    EXPECT_EQ(g_heard, fields);

    ListenerManager::InitListeners();
    EXPECT_EQ(ListenerManager::onPerfect->ListenerCount(), 0u);
    EXPECT_EQ(ListenerManager::onKnotWheelOfFortune->ListenerCount(), 0u);
}

std::vector<int> g_order;
void First() {
    g_order.push_back(1);
}
void Second() {
    g_order.push_back(2);
}
void AddsSecond() {
    g_order.push_back(3);
    ListenerManager::onClick->AddListener(&Second);
}
void RemovesItself() {
    g_order.push_back(4);
    ListenerManager::onClick->RemoveListener(&RemovesItself);
}

// The first raise runs the list as it stood: Second, added meanwhile, stays silent, and the
// self-removal does not make the last First be skipped. The next raise has First twice and then
// Second, giving 1, 1, 2.
TEST(ListenerManagerEvents, ChangesDuringARaiseCountFromTheNextRaise) {
    ListenerManager::InitListeners();
    g_order.clear();
    auto& e = *ListenerManager::onClick;
    e.AddListener(&First);
    e.AddListener(&AddsSecond);
    e.AddListener(&RemovesItself);
    e.AddListener(&First);  // twice: runs twice
    e.Invoke();
    EXPECT_EQ(g_order, (std::vector<int>{1, 3, 4, 1}));
    g_order.clear();
    e.RemoveListener(&AddsSecond);
    e.RemoveListener(&AddsSecond);  // not registered any more: nothing happens
    e.Invoke();
    EXPECT_EQ(g_order, (std::vector<int>{1, 1, 2}));
    // The events are static and would carry these listeners into the next test.
    ListenerManager::InitListeners();
}

// A game-scene component that listens and, depending on the case, removes itself or not.
struct SceneListener : rt::Component {
    RT_COMPONENT(SceneListener)
    static inline int heard = 0;
    bool removeOnDestroy = false;
    void Awake() override {
        ListenerManager::onGameStart->AddListener<&SceneListener::OnGameStart>(this);
    }
    // One object unregisters properly and the other leaves its entry behind, so both ways of dying
    // are covered.
    void OnDestroy() override {
        if (removeOnDestroy)
            ListenerManager::onGameStart->RemoveListener<&SceneListener::OnGameStart>(this);
    }
    void OnGameStart() { ++heard; }
};

struct Survivor : rt::Component {
    RT_COMPONENT(Survivor)
    static inline int heard = 0;
    void OnGameStart() { ++heard; }
};

class ListenerManagerReload : public GameTest {};

TEST_F(ListenerManagerReload, DestroyedSceneListenersNeverRunSurvivorsDo) {
    AppConfig cfg;
    // The scene is built anew on each load, which adds two fresh listeners every time.
    cfg.gameScene = [](rt::World& w) {
        w.CreateObject("keeps")->AddComponent<SceneListener>();
        w.CreateObject("removes")->AddComponent<SceneListener>()->removeOnDestroy = true;
    };
    StartToGameScene(cfg);
    static int loads;
    loads = 0;
    ListenerManager::onSceneLoaded->AddListener(+[] { ++loads; });
    rt::SceneObject* keeper = world().CreateObject("survivor");
    // Without this the reload would destroy the object along with the scene, and nothing would be
    // left to prove that live listeners are kept.
    keeper->DontDestroyOnLoad();
    Survivor* s = keeper->AddComponent<Survivor>();
    ListenerManager::onGameStart->AddListener<&Survivor::OnGameStart>(s);

    SceneListener::heard = Survivor::heard = 0;
    ListenerManager::onGameStart->Invoke();
    EXPECT_EQ(SceneListener::heard, 2);
    EXPECT_EQ(Survivor::heard, 1);

    for (int reload = 1; reload <= 3; ++reload) {
        Util::ReloadLevel();
        app->StepSeconds(0.1);
        EXPECT_EQ(loads, reload);
    }
    SceneListener::heard = Survivor::heard = 0;
    ListenerManager::onGameStart->Invoke();
    // Only the two listeners of the newest scene (and the survivor), never the destroyed ones.
    EXPECT_EQ(SceneListener::heard, 2);
    EXPECT_EQ(Survivor::heard, 1);
    EXPECT_EQ(ListenerManager::onGameStart->ListenerCount(), 3u);
    // Two listeners of the current scene and the survivor make three. Had the entries of the three
    // destroyed "keeps" objects stayed, six would be stored.
    EXPECT_EQ(ListenerManager::onGameStart->StoredCount(), 3u);  // the dead were dropped
}

TEST_F(ListenerManagerReload, DoBlockTouchBlocksEveryFrameAndReleasesWhenSwitchedOff) {
    StartToGameScene();
    static std::vector<bool> seen;
    seen.clear();
    struct Rec {
        static void On(bool b) { seen.push_back(b); }
    };
    app->StepSeconds(3.5);  // let the first cover finish
    ListenerManager::doBlockTouch->AddListener(&Rec::On);
    rt::SceneObject* overlay = world().CreateObject("overlay");
    overlay->AddComponent<DoBlockTouch>();
    app->StepSeconds(0.05);  // 3 frames
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true}));
    overlay->SetActive(false);
    EXPECT_EQ(seen.back(), false);
    app->StepSeconds(0.05);
    // Three times true and one false: switching off releases the touch at once, and later frames
    // add nothing.
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
