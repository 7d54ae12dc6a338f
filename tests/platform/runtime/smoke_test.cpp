/*
 * Checks that an object made in a new world is active.
 */
#include <gtest/gtest.h>

#include "platform/runtime/world.h"

TEST(WorldSmoke, Builds) {
    rt::World w;
    auto* o = w.CreateObject("a");
    EXPECT_TRUE(o->activeInHierarchy());
}
