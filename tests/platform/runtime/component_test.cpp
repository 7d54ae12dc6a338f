#include "platform/runtime/component.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/runtime/world.h"
#include "probe.h"

namespace {

using rt_test::kFrame;
using rt_test::Log;
using rt_test::Probe;

TEST(Lifecycle, AwakeAndEnableAtOnceStartOnceBeforeTheFirstUpdate) {
    Log log;  // outlives the world, whose teardown still logs
    rt::World w;
    auto* p = w.CreateObject("a")->AddComponent<Probe>(&log, "a");
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable"}));
    w.Step(kFrame);
    w.Step(kFrame);
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update"}));
    EXPECT_EQ(p->lateUpdates, 2);
    p->SetEnabled(false);
    p->SetEnabled(true);
    w.Step(kFrame);
    EXPECT_EQ(p->starts, 1);
    EXPECT_EQ(p->updates, 3);
}

TEST(Lifecycle, DisabledOrInactiveComponentsWaitForTheirTurn) {
    Log log;  // outlives the world, whose teardown still logs
    rt::World w;
    auto* o = w.CreateObject("a");
    o->SetActive(false);
    auto* p = o->AddComponent<Probe>(&log, "a");
    w.Step(kFrame);
    EXPECT_TRUE(log.empty());
    o->SetActive(true);
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable"}));
    p->SetEnabled(false);
    w.Step(kFrame);  // disabled before its Start: no Start, no Update
    EXPECT_EQ(p->starts, 0);
    p->SetEnabled(true);
    w.Step(kFrame);
    EXPECT_EQ(p->starts, 1);
    EXPECT_EQ(p->updates, 1);
}

// a -> b -> c, a -> d; e is switched off under b.
struct Tree {
    Log log;  // outlives the world, whose teardown still logs
    rt::World w;
    rt::SceneObject *a, *b, *c, *d, *e;
    Tree() {
        a = w.CreateObject("a");
        b = w.CreateObject("b", a);
        c = w.CreateObject("c", b);
        d = w.CreateObject("d", a);
        e = w.CreateObject("e", b);
        e->SetActive(false);
        for (auto* o : {a, b, c, d, e}) o->AddComponent<Probe>(&log, o->name);
        log.clear();
    }
};

TEST(Lifecycle, ActivationCascadesInTreeOrder) {
    Tree t;
    t.a->SetActive(false);
    EXPECT_EQ(t.log, (Log{"a:OnDisable", "b:OnDisable", "c:OnDisable", "d:OnDisable"}));
    EXPECT_FALSE(t.c->activeInHierarchy());
    EXPECT_TRUE(t.c->activeSelf());
    t.log.clear();
    t.a->SetActive(true);
    EXPECT_EQ(t.log, (Log{"a:OnEnable", "b:OnEnable", "c:OnEnable", "d:OnEnable"}));
    t.log.clear();
    t.e->SetActive(true);  // first time active: wakes up now
    EXPECT_EQ(t.log, (Log{"e:Awake", "e:OnEnable"}));
}

struct SwitchOffOnEnable : rt::Component {
    RT_COMPONENT(SwitchOffOnEnable)
    void OnEnable() override { gameObject()->SetActive(false); }
};

TEST(Lifecycle, ObjectSwitchedOffByItsOwnOnEnableLeavesChildrenAlone) {
    Log log;  // outlives the world, whose teardown still logs
    rt::World w;
    auto* a = w.CreateObject("a");
    a->SetActive(false);
    auto* child = w.CreateObject("child", a);
    child->AddComponent<Probe>(&log, "child");
    a->AddComponent<SwitchOffOnEnable>();
    a->SetActive(true);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(log.empty());
}

TEST(Lifecycle, ReparentingUnderAnInactiveObjectDisables) {
    Tree t;
    t.e->SetActive(true);
    auto* lone = t.w.CreateObject("lone");
    auto* p = lone->AddComponent<Probe>(&t.log, "lone");
    t.e->SetActive(false);
    t.log.clear();
    lone->SetParent(t.e);
    EXPECT_EQ(t.log, (Log{"lone:OnDisable"}));
    EXPECT_FALSE(p->isActiveAndEnabled());
}

struct DestroyInUpdate : rt::Component {
    RT_COMPONENT(DestroyInUpdate)
    rt::SceneObject* victim = nullptr;
    bool victimAliveAfterCall = false;
    void Update() override {
        if (!victim) return;
        world().Destroy(victim);
        victimAliveAfterCall = rt::Ref<rt::SceneObject>(victim) != nullptr;
        victim = nullptr;
    }
};

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    Tree t;
    auto* killer = t.w.CreateObject("killer")->AddComponent<DestroyInUpdate>();
    killer->victim = t.b;
    rt::Ref<rt::SceneObject> b(t.b), c(t.c);
    rt::Ref<Probe> cp(t.c->GetComponent<Probe>());
    t.w.Step(kFrame);
    EXPECT_TRUE(killer->victimAliveAfterCall);
    // Still updated in the frame that asked for it.
    EXPECT_EQ(std::count(t.log.begin(), t.log.end(), "c:Update"), 1);
    EXPECT_FALSE(b);
    EXPECT_FALSE(c);
    EXPECT_FALSE(cp);
    EXPECT_EQ(t.a->childCount(), 1);
    // Disabled (tree order) before destroyed; the inactive e never woke so gets no OnDestroy.
    Log tail(t.log.end() - 4, t.log.end());
    EXPECT_EQ(tail, (Log{"b:OnDisable", "c:OnDisable", "b:OnDestroy", "c:OnDestroy"}));
}

TEST(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    Log log;  // outlives the world, whose teardown still logs
    rt::World w;
    auto* o = w.CreateObject("a");
    auto* p = o->AddComponent<Probe>(&log, "a");
    w.Destroy(p);
    EXPECT_EQ(o->GetComponent<Probe>(), p);
    w.Step(kFrame);
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(log.back(), "a:OnDestroy");
    EXPECT_EQ(w.FindObject("a"), o);
}

struct Spawner : rt::Component {
    RT_COMPONENT(Spawner)
    bool destroyAtOnce = false;
    void Update() override {
        auto* o = world().CreateObject("spawned");
        o->AddComponent<Spawner>();  // queued for Start
        if (destroyAtOnce)
            world().DestroyImmediate(o);
        else
            world().Destroy(o);
        SetEnabled(false);
    }
};

// Freshness is told by the creation serial: the allocator may hand a new object the address
// of one just freed, never its serial.
TEST(Lifecycle, EveryObjectAndCopyGetsANewSerial) {
    rt::World w;
    auto* first = w.CreateObject("a");
    const uint64_t firstSerial = first->serial();
    w.DestroyImmediate(first);
    auto* second = w.CreateObject("a");
    EXPECT_GT(second->serial(), firstSerial);
    auto* c = second->AddComponent<Spawner>();
    EXPECT_GT(c->serial(), second->serial());
    EXPECT_GT(c->Clone()->serial(), c->serial());
}

TEST(Lifecycle, ComponentsGoneBeforeTheirStartAreNeverStarted) {
    for (bool atOnce : {false, true}) {
        rt::World w;
        w.CreateObject("s")->AddComponent<Spawner>()->destroyAtOnce = atOnce;
        w.Step(kFrame);
        w.Step(kFrame);  // the start queue must not touch the freed component
        EXPECT_EQ(w.FindObject("spawned"), nullptr);
    }
}

}  // namespace
