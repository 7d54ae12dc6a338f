/*
 * Checks when renderers share a material and when one gets its own. Calling material() gives a
 * renderer a private copy, which sharedMaterial() then returns too; setting a shared material
 * drops that copy. Most tests colour one side and look at the other to see whether the change
 * carries over.
 */
#include "platform/render/mesh_renderer.h"

#include <gtest/gtest.h>

#include "platform/render/mesh_shapes.h"
#include "platform/runtime/world.h"

namespace rt {
namespace {

struct TwoRenderers : ::testing::Test {
    World world;
    // Members are initialised in the order they are declared, so world and shared must stay above
    // the renderers built from them.
    MaterialPtr shared = Material::Make(Color(1, 0, 0));
    MeshRenderer* a = world.CreateObject("a")->AddComponent<MeshRenderer>(shapes::Box(), shared);
    MeshRenderer* b = world.CreateObject("b")->AddComponent<MeshRenderer>(shapes::Box(), shared);
};

TEST_F(TwoRenderers, ChangingTheSharedMaterialChangesEveryUser) {
    a->sharedMaterial()->color = Color(0, 1, 0);
    EXPECT_EQ(b->sharedMaterial()->color, Color(0, 1, 0));
    EXPECT_FALSE(a->hasOwnMaterial());
}

TEST_F(TwoRenderers, OwnMaterialIsACopyKeptByThatRendererOnly) {
    Material* own = a->material();
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(own->color, Color(1, 0, 0));  // starts as the shared one
    own->color = Color(0, 0, 1);
    EXPECT_EQ(b->sharedMaterial()->color, Color(1, 0, 0));
    EXPECT_EQ(shared->color, Color(1, 0, 0));
    // Asked again: the same copy, and it is what the renderer now draws with.
    EXPECT_EQ(a->material(), own);
    EXPECT_EQ(a->sharedMaterial().get(), own);
    // Later changes to the shared material no longer reach it.
    shared->color = Color(1, 1, 1);
    EXPECT_EQ(a->material()->color, Color(0, 0, 1));
    EXPECT_EQ(b->sharedMaterial()->color, Color(1, 1, 1));
}

TEST_F(TwoRenderers, SettingASharedMaterialDropsTheOwnCopy) {
    a->material()->color = Color(0, 0, 1);
    // Passing the very material it was copied from still ends the private copy, and the blue set
    // on it is lost.
    a->SetSharedMaterial(shared);
    EXPECT_FALSE(a->hasOwnMaterial());
    EXPECT_EQ(a->sharedMaterial(), shared);
}

TEST_F(TwoRenderers, ACopiedObjectSharesUntilItAsksForItsOwn) {
    a->material()->color = Color(0, 0, 1);
    SceneObject* copy = world.Instantiate(a->gameObject());
    auto* c = copy->GetComponent<MeshRenderer>();
    ASSERT_NE(c, nullptr);
    // The new renderer starts on the private copy of a, not on the material called shared. Its own
    // call to material() must therefore copy again, or the yellow would reach a as well.
    EXPECT_EQ(c->sharedMaterial(), a->sharedMaterial());
    c->material()->color = Color(1, 1, 0);
    EXPECT_EQ(a->material()->color, Color(0, 0, 1));
}

TEST(MaterialFallback, OwnMaterialWithoutASharedOneIsADefault) {
    World world;
    auto* r = world.CreateObject("r")->AddComponent<MeshRenderer>();
    ASSERT_NE(r->material(), nullptr);
    // With nothing to copy, a white material is made, so callers get no null.
    EXPECT_EQ(r->material()->color, Color::White());
}

}  // namespace
}  // namespace rt
