/*
 * Builds a small race scene and gives the race tests the steps to run it. StartRace starts the app
 * with that scene, then points the race's hooks at static fields, so a test that sets a flag or a
 * link changes what the race code sees. InitRace and the platform helpers need the controllers
 * that StartRace creates, so they come after it. The static pointers do not own their objects and
 * are cleared around each test.
 */
#pragma once
// A game scene with only what a race needs: the ball, a camera, the run controller with its
// race field, the race controller with its labels, and road platforms laid by hand.
#include <map>
#include <string>
#include <vector>

#include "app/game_fixture.h"
#include "core/debug.h"
#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "gameplay/game_manager.h"
#include "level/platform.h"
#include "level/pool_manager.h"
#include "platform/render/camera.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/time.h"
#include "race/bot.h"
#include "race/race_field.h"
#include "race/race_links.h"
#include "race/race_manager.h"

// Static because the hooks and the scene callback are plain lambdas without captures. That also
// means the values outlive a test unless Clear resets them.
struct RaceScene {
    static inline rt::SceneObject* ball = nullptr;
    static inline rt::SceneObject* camera = nullptr;
    static inline std::map<Platform*, Platform*> linked;
    static inline std::map<Platform*, bool> perfect;
    static inline Platform* flag = nullptr;
    static inline int gameOverCalls = 0;
    static inline bool lastGameOverFall = false;

    static void Wire() {
        RaceLinks::playerRoot = [] { return ball ? &ball->transform() : nullptr; };
        RaceLinks::linkedPlatform = [](Platform* p) -> Platform* {
            auto it = linked.find(p);
            return it == linked.end() ? nullptr : it->second;
        };
        // Looking up an unlisted platform adds it to the map as false, so tests list just the ones
        // that show a target.
        RaceLinks::perfectTargetShowing = [](Platform* p) { return perfect[p]; };
        RaceLinks::flagShowing = [](Platform* p) { return p == flag; };
        RaceLinks::gameOver = [](bool fall) {
            ++gameOverCalls;
            lastGameOverFall = fall;
        };
    }
    static void Clear() {
        ball = camera = nullptr;
        linked.clear();
        perfect.clear();
        flag = nullptr;
        gameOverCalls = 0;
        RaceLinks::ResetStatics();
    }
    static void Build(rt::World& w) {
        ball = w.CreateObject("Player");
        camera = w.CreateObject("Main Camera");
        camera->AddComponent<rt::Camera>();
        w.CreateObject("GameManager")->AddComponent<GameManager>();
        rt::SceneObject* menu = w.CreateObject("RaceManager");
        // The object stays inactive until its labels and skins are assigned, so they are in place
        // by the time it is activated.
        menu->SetActive(false);
        RaceManager* rm = menu->AddComponent<RaceManager>();
        auto label = [&](const char* name) {
            return w.CreateObject(name, menu)->AddComponent<rt::Text>();
        };
        rm->textNumRace = label("TextNumRace");
        rm->textNumberOfRacers = label("TextNumberOfRacers");
        rm->textENDLESS = label("TextEndless");
        rm->textInGame = label("TextInGame");
        rm->allSkins = {"_Characters/00 - Character", "_Characters/01 - Wizard",
                        "_Characters/02 - Bear"};
        menu->SetActive(true);
    }
};

class RaceTest : public GameTest {
  protected:
    void SetUp() override { RaceScene::Clear(); }
    void TearDown() override {
        // The base tears down first, while the hooks are still wired; the pointers and hooks are
        // dropped afterwards.
        GameTest::TearDown();
        RaceScene::Clear();
    }
    void StartRace(std::vector<PrefAssignment> prefs = {{"IS_RACE_MODE", 1}}) {
        AppConfig cfg;
        cfg.setPrefs = std::move(prefs);
        cfg.gameScene = [](rt::World& w) { RaceScene::Build(w); };
        StartToGameScene(std::move(cfg));
        // The hooks are set once the game scene is up, so they replace whatever starting the app
        // put there. The step after them is the first frame run with them.
        RaceScene::Wire();
        app->Step();
    }
    GameManager* gm() { return GameManager::instance; }
    RaceField* field() { return RaceField::For(gm()); }
    RaceManager* rm() { return RaceManager::instance; }
    // Places the field and waits until every bot is out (one a frame).
    void InitRace(int bots = -1) {
        // A negative count keeps the number the race controller worked out from the level.
        if (bots >= 0) rm()->numOfBotsToSpawn = bots;
        field()->InitRace(gm(), gm()->isGameOver);
        const int n = rm()->numOfBotsToSpawn;
        // The ball counts as a racer too: with 9 bots this waits for numOfRacer to reach 10.
        ASSERT_TRUE(StepUntil([&] { return field()->numOfRacer == n + 1; }, 60));
    }
    std::vector<Bot*> ActiveBots() {
        std::vector<Bot*> out;
        for (Bot* b : PoolManager::instance->bots)
            if (b->gameObject()->activeSelf()) out.push_back(b);
        return out;
    }
    // Looks a bot up by its place in the spawn order, not by its row: index 3 starts on row 10.
    // Returns null when no active bot has that index.
    Bot* BotWithIndex(int i) {
        for (Bot* b : ActiveBots())
            if (b->REAL_startPosition == i) return b;
        return nullptr;
    }
    // A main-road platform at row r, in the road queue.
    Platform* Lay(int row, float x = 0, float y = 0) {
        Platform* p = PoolManager::instance->GetPlatform(gm());
        p->gameObject()->SetActive(true);
        // Row 3 lies at z 15. The row's spacing must match the 5 units the bots use.
        p->transform()->SetPosition({x, y, 5.0f * float(row)});
        // The queue keeps the order of the Lay calls, not the order of the rows.
        GlobalVariable::listPlatform.push_back(p);
        return p;
    }
    // Also puts x and y back to 0.
    void SetBallZ(float z) { RaceScene::ball->transform().SetPosition({0, 0, z}); }
    void StepSeconds(double s) { app->StepSeconds(s); }
};
