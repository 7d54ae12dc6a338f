/*
 * Exercises the object tree: lookups, changes of parent, the transforms that follow them, and
 * copying of whole trees. Placements are compared within a small tolerance, except in the last
 * test, which wants the exact values a freshly computed inverse gives. One fixture supplies a
 * moved, turned and scaled parent, so that keeping world placement and keeping local values give
 * clearly different results. The copy test uses a component that holds references inside and
 * outside its tree to show which of them a copy redirects.
 */
#include "platform/runtime/scene_object.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/runtime/world.h"
#include "probe.h"

namespace {

using rt_test::kFrame;
using rt_test::Log;
using rt_test::Probe;

// Compares axis by axis with an absolute tolerance. Angles are taken as plain numbers, so 0 and
// 360 would not match.
void ExpectNear(rt::Vec3 a, rt::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(SceneObject, LookupByNamePathAndType) {
    Log log;  // outlives the world, whose teardown still logs
    rt::World w;
    auto* root = w.CreateObject("root");
    auto* a = w.CreateObject("a", root);
    auto* hidden = w.CreateObject("hidden", a);
    hidden->AddComponent<Probe>(&log, "h");
    // From here on the lookups differ: Find by path and FindDeep by default still see an inactive
    // object, while World::FindObject and the component searches skip it unless told to include
    // it.
    hidden->SetActive(false);
    EXPECT_EQ(root->Find("a/hidden"), hidden);
    EXPECT_EQ(root->Find("a/nope"), nullptr);
    EXPECT_EQ(root->FindDeep("hidden"), hidden);
    EXPECT_EQ(root->FindDeep("hidden", false), nullptr);
    EXPECT_EQ(w.FindObject("hidden"), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), hidden->GetComponent<Probe>());
    // The search upwards begins at the object itself and accepts it although it is inactive.
    EXPECT_EQ(hidden->GetComponentInParent<Probe>(), hidden->GetComponent<Probe>());
    std::vector<Probe*> all;
    root->GetComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 1u);
    EXPECT_EQ(w.FindObjectOfType<Probe>(true), hidden->GetComponent<Probe>());
}

TEST(SceneObject, ReparentingRefusesCycles) {
    rt::World w;
    auto* a = w.CreateObject("a");
    auto* b = w.CreateObject("b", a);
    // b is already a's child, so this would close a loop; the call is refused and both links stay
    // as they were.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
}

// Transforms keep their parent's transform for the inline world placement: it must follow
// every way an object changes parent.
TEST(SceneObject, TransformsFollowEveryChangeOfParent) {
    rt::World w;
    auto* a = w.CreateObject("a");
    auto* b = w.CreateObject("b");
    auto* c = w.CreateObject("c", a);
    a->transform().SetLocalPosition({10, 0, 0});
    b->transform().SetLocalPosition({0, 5, 0});
    c->transform().SetLocalPosition({1, 1, 1});
    // Compares the pointer the transform keeps with the one reached through the owning object; for
    // a root both must be null.
    auto linked = [](rt::SceneObject* o) {
        return o->transform().parent() == (o->parent() ? &o->parent()->transform() : nullptr);
    };
    EXPECT_TRUE(linked(c));
    ExpectNear(c->transform().position(), {11, 1, 1});
    c->SetParent(b, false);
    EXPECT_TRUE(linked(c));
    // Passing false keeps the local (1,1,1), so b's (0,5,0) now gives (1,6,1) where a's (10,0,0)
    // gave (11,1,1).
    ExpectNear(c->transform().position(), {1, 6, 1});
    c->SetParent(nullptr, false);
    EXPECT_TRUE(linked(c));
    ExpectNear(c->transform().position(), {1, 1, 1});
    c->SetParent(a, false);
    auto* copy = w.Instantiate(a);
    auto* copied = copy->Find("c");
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(linked(copied));
    // The copied child has to hang on the copied parent; a link still leading to a would place it
    // by the wrong object.
    EXPECT_EQ(copied->transform().parent(), &copy->transform());
    w.DestroyImmediate(c);
    EXPECT_TRUE(linked(a));
}

// obj starts without a parent, so its world and local values agree until a test reparents it.
struct Placed : ::testing::Test {
    rt::World w;
    rt::SceneObject* parent = w.CreateObject("parent");
    rt::SceneObject* obj = w.CreateObject("obj");
    Placed() {
        parent->transform().SetLocalPosition({10, 0, 0});
        parent->transform().SetLocalEulerAngles({0, 90, 0});
        parent->transform().SetLocalScale({2, 2, 2});
        obj->transform().SetPosition({1, 2, 3});
        obj->transform().SetEulerAngles({0, 30, 0});
    }
};

TEST_F(Placed, ReparentingKeepsWorldPlacementWhenAsked) {
    obj->SetParent(parent, true);
    ExpectNear(obj->transform().position(), {1, 2, 3});
    ExpectNear(obj->transform().eulerAngles(), {0, 30, 0});
    ExpectNear(obj->transform().lossyScale(), {1, 1, 1});
    // The parent's scale of 2 is undone by 0.5, and its yaw of 90 by 30 - 90 = -60, which reads
    // back as 300.
    ExpectNear(obj->transform().localScale(), {0.5f, 0.5f, 0.5f});
    ExpectNear(obj->transform().localEulerAngles(), {0, 300, 0});
}

TEST_F(Placed, CopiesOfAChildKeepItsWorldPlacementUnlessToldOtherwise) {
    obj->SetParent(parent, true);
    auto* loose = w.Instantiate(obj);
    EXPECT_EQ(loose->parent(), nullptr);
    ExpectNear(loose->transform().position(), {1, 2, 3});
    ExpectNear(loose->transform().eulerAngles(), {0, 30, 0});
    ExpectNear(loose->transform().lossyScale(), {1, 1, 1});
    auto* other = w.CreateObject("other");
    other->transform().SetPosition({0, 100, 0});
    // With true the copy stays at (1,2,3) although its new parent is at height 100; with false,
    // below, the local values are copied and the world position follows from them.
    ExpectNear(w.Instantiate(obj, other, true)->transform().position(), {1, 2, 3});
    auto* local = w.Instantiate(obj, other, false);
    ExpectNear(local->transform().localPosition(), obj->transform().localPosition());
}

TEST_F(Placed, ReparentingOtherwiseKeepsLocalValues) {
    obj->SetParent(parent, false);
    ExpectNear(obj->transform().localPosition(), {1, 2, 3});
    // Yaw 90 turns +Z into +X: local (1,2,3) scaled by 2 lands at (10+6, 4, -2).
    ExpectNear(obj->transform().position(), {16, 4, -2});
    // Local yaw 30 on top of the parent's 90.
    ExpectNear(obj->transform().eulerAngles(), {0, 120, 0});
    ExpectNear(obj->transform().InverseTransformPoint(obj->transform().position()), {0, 0, 0});
}

// A template component that points at another object of its tree and outside it.
struct Linker : rt::Component {
    RT_COMPONENT(Linker)
    int value = 0;
    rt::Ref<rt::SceneObject> part;
    rt::Transform* partTransform = nullptr;
    rt::Ref<rt::SceneObject> outside;
    // Differs from the default value 0, so it shows whether Awake ran at all.
    int awakeValue = -1;
    bool partWasRemappedAtAwake = false;
    void Awake() override {
        awakeValue = value;
        // True only if the reference was redirected before Awake: the template's own part has the
        // template as its root, not the copy.
        partWasRemappedAtAwake = part && part->root() == gameObject()->root();
    }
    // Redirects the reference and the raw pointer that lead into the copied tree. outside is not
    // passed to the map, so the copy goes on pointing at the same object as the template.
    void OnCloned(const rt::CloneMap& map) override {
        map.Remap(part);
        map.Remap(partTransform);
    }
};

TEST(SceneObject, InstantiateCopiesTheTreeWithComponentValues) {
    Log log;  // outlives the world, whose teardown still logs
    rt::World w;
    auto* outside = w.CreateObject("outside");
    auto* tpl = w.CreateTemplate("bot");
    tpl->layer = 8;
    auto* arm = w.CreateObject("arm", tpl);
    arm->transform().SetLocalPosition({0, 1, 0});
    auto* off = w.CreateObject("off", tpl);
    off->SetActive(false);
    auto* probe = arm->AddComponent<Probe>(&log, "arm");
    auto* link = tpl->AddComponent<Linker>();
    link->value = 42;
    link->part = arm;
    link->partTransform = &arm->transform();
    link->outside = outside;
    // Set on the template so that the copy inherits it: the copied probe then logs Awake but no
    // OnEnable.
    probe->SetEnabled(false);
    w.Step(kFrame);
    EXPECT_TRUE(log.empty());  // templates never run
    EXPECT_EQ(w.FindObject("bot"), nullptr);

    auto* parent = w.CreateObject("parent");
    parent->transform().SetPosition({5, 0, 0});
    auto* copy = w.Instantiate(tpl, parent);
    ASSERT_NE(copy, tpl);
    EXPECT_FALSE(copy->isTemplate());
    EXPECT_EQ(copy->layer, 8);
    EXPECT_EQ(copy->childCount(), 2);
    // The parent's (5,0,0) plus the arm's local (0,1,0).
    ExpectNear(copy->Find("arm")->transform().position(), {5, 1, 0});
    EXPECT_FALSE(copy->Find("off")->activeSelf());
    auto* l = copy->GetComponent<Linker>();
    EXPECT_EQ(l->value, 42);
    // Values are copied before Awake runs, so it sees 42 and not the default 0.
    EXPECT_EQ(l->awakeValue, 42);
    EXPECT_TRUE(l->partWasRemappedAtAwake);
    EXPECT_EQ(l->part.get(), copy->Find("arm"));
    EXPECT_EQ(l->partTransform, &copy->Find("arm")->transform());
    EXPECT_EQ(l->outside.get(), outside);
    auto* p = copy->Find("arm")->GetComponent<Probe>();
    EXPECT_FALSE(p->enabled());  // the enabled flag is a value too
    EXPECT_EQ(log, (Log{"arm:Awake"}));

    // Destroys the template while the copy lives on, to show that the copy's references do not
    // lead back into it.
    w.DestroyImmediate(tpl);
    EXPECT_EQ(l->part.get(), copy->Find("arm"));  // the copy owes nothing to its template
}

}  // namespace

namespace {

// Setting a world position goes through the parent's inverse, kept between calls: after any
// change above, it must give the bits a fresh inverse gives.
TEST(TransformCache, WorldPositionsSetThroughAKeptInverseMatchAFreshOne) {
    rt::World w;
    rt::SceneObject* top = w.CreateObject("top");
    rt::SceneObject* mid = w.CreateObject("mid", top);
    rt::SceneObject* other = w.CreateObject("other");
    rt::SceneObject* obj = w.CreateObject("obj", mid);
    rt::Transform& t = obj->transform();
    // The steps run in order on the same tree and build on each other. The first changes nothing
    // and checks the starting state; the others alter the parent, its ancestors or the chain of
    // parents itself.
    const std::function<void()> changes[] = {
        [] {},
        [&] {
            mid->transform().SetLocalPosition({1, 6, -8});
        },
        [&] {
            mid->transform().SetLocalEulerAngles({30, 15, 0});
        },
        [&] {
            top->transform().SetLocalScale({2, 0.5f, 3});
        },
        [&] {
            top->transform().SetLocalRotation(rt::Quat::Euler({0, 40, 5}));
        },
        [&] {
            mid->transform().SetPosition({0.5f, 1, 2});
        },
        [&] { mid->SetParent(other, true); },
        [&] {
            // Reaches obj only through mid, which the step before hung under this object.
            other->transform().SetLocalPosition({-3, 2, 11});
        },
        [&] { obj->SetParent(top, false); },
        [&] {
            // obj is a direct child of top by now, so this moves its immediate parent.
            top->transform().Translate({0, 0, 3});
        },
    };
    // Two targets for each change: the second is set with nothing altered in between, so a kept
    // inverse can be reused.
    const rt::Vec3 targets[] = {{1, 2, 3}, {-4, 0.25f, 9}};
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        for (rt::Vec3 p : targets) {
            t.SetPosition(p);
            // Looks the parent up anew each time, because the steps above may have replaced it.
            const rt::Vec3 expected =
                obj->parent()->transform().localToWorld().Inverse().MultiplyPoint(p);
            // Exact equality on purpose: a tolerance would hide an inverse that is slightly out of
            // date or computed another way.
            EXPECT_EQ(t.localPosition().x, expected.x);
            EXPECT_EQ(t.localPosition().y, expected.y);
            EXPECT_EQ(t.localPosition().z, expected.z);
            ExpectNear(t.position(), p);
        }
    }
}

}  // namespace
