/*
 * Walks the layer name table through defaults, lookups, refused names and masks, resetting the
 * shared names before and after.
 */
#include "platform/physics/layers.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(LayersTest, NamesAndNumbers) {
    Layers::ResetNames();
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("ENEMY"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_TRUE(Layers::SetName(9, "ENEMY"));
    EXPECT_FALSE(Layers::SetName(10, "ENEMY"));  // names are unique
    EXPECT_FALSE(Layers::SetName(32, "X"));
    EXPECT_FALSE(Layers::SetName(-1, "X"));
    EXPECT_EQ(Layers::LayerToName(9), "ENEMY");
    EXPECT_EQ(Layers::LayerToName(40), "");
    // Bit 9 gives 0x200 and bit 0 gives 1; the unknown name adds nothing.
    EXPECT_EQ(Layers::GetMask({"ENEMY", "Default", "unknown"}), 0x201u);
    EXPECT_EQ(LayerBit(-1), 0u);
    // Bit 12 is 0x1000 and bit 8 is 0x100.
    EXPECT_EQ(LayerBit(12) | LayerBit(8), 0x1100u);
    Layers::ResetNames();
    EXPECT_EQ(Layers::NameToLayer("ENEMY"), -1);
}

}  // namespace
}  // namespace rt
