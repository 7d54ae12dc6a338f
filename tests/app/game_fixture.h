#pragma once
// A fresh game world per test, on the fixed clock, with analytics captured in memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "level/pool_manager.h"
#include "platform/services/analytics.h"
#include "platform/services/log.h"
#include "scenes/game_scene.h"
#include "shell/do_hide_when_load_done.h"

struct CapturedEvent {
    std::string name;
    rt::AnalyticsParams values;
    std::vector<std::string> keys() const {
        std::vector<std::string> k;
        for (auto& [key, v] : values) k.push_back(key);
        return k;
    }
};

class CaptureSink : public rt::AnalyticsSink {
  public:
    void CustomEvent(const std::string& name, const rt::AnalyticsParams& values) override {
        events.push_back({name, values});
    }
    std::vector<CapturedEvent> events;
};

class GameTest : public ::testing::Test {
  protected:
    void Start(AppConfig cfg = {}) {
        rt::log::SetQuiet(true);
        cfg.analytics = &analytics;
        // Without the run the controller stays inert; run tests ask for it.
        if (!fullGameScene && !cfg.gameScene) cfg.gameScene = &GameScene::BuildWithoutRun;
        app.reset();  // one world at a time
        app = std::make_unique<Application>(std::move(cfg));
    }
    void TearDown() override { app.reset(); }

    rt::World& world() { return app->world(); }
    double now() { return world().clock().realTime; }
    int scene() { return world().scenes().activeSceneIndex(); }
    bool StepUntil(auto pred, int maxFrames = 2000) { return app->StepUntil(pred, maxFrames); }
    // Until the loading scene has built the pools and handed over to the game scene.
    void StartToGameScene(AppConfig cfg = {}) {
        Start(std::move(cfg));
        ASSERT_TRUE(StepUntil([&] {
            return scene() == 1 && PoolManager::instance && PoolManager::instance->startUpDone();
        }));
    }

    // Until the black first-start cover has faded: it takes every touch while it shows.
    void PastTheFirstCover() {
        ASSERT_TRUE(StepUntil([&] {
            auto* cover = world().FindObjectOfType<DoHideWhenLoadDone>();
            return !cover || cover->listening();
        }));
    }

    bool fullGameScene = false;
    CaptureSink analytics;
    std::unique_ptr<Application> app;
};
