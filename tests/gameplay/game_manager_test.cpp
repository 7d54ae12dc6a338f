#include <gtest/gtest.h>

#include "core/listener_manager.h"
#include "run_fixture.h"

namespace {
int gameStarts = 0;
void CountStart() {
    ++gameStarts;
}
}  // namespace

TEST_F(RunTest, FirstTouchStartsTheRunOnce) {
    ReadyToStart();
    gameStarts = 0;
    ListenerManager::onGameStart->AddListener(&CountStart);
    EXPECT_FALSE(gm()->gameIsStarted);
    Tap();
    EXPECT_TRUE(gm()->gameIsStarted);
    Tap();
    app->StepSeconds(0.2);
    EXPECT_EQ(gameStarts, 1);
    EXPECT_EQ(app->kit().gamesStarted, 1);
}
