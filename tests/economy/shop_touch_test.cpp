// While the shop is open, taps on the screen belong to it: the run does not start.
#include <gtest/gtest.h>

#include "../gameplay/run_fixture.h"
#include "economy/store_manager.h"

namespace {

class ShopTouchTest : public RunTest {};

TEST_F(ShopTouchTest, NoFirstTapWhileTheShopIsOpen) {
    ReadyToStart();
    ASSERT_TRUE(
        StepUntil([] { return StoreManager::instance && !StoreManager::instance->IsOpen(); }));
    app->StepSeconds(0.2);
    StoreManager::instance->OpenShop();
    app->Step();
    Tap();
    app->StepSeconds(0.2);
    EXPECT_FALSE(gm()->gameIsStarted);
    StoreManager::instance->CloseShop();
    app->StepSeconds(0.5);
    Tap();
    app->StepSeconds(0.2);
    EXPECT_TRUE(gm()->gameIsStarted);
}

}  // namespace
