#pragma once
// A game world with the pools built, its road laid by the run controller, and the ball walked
// along it so platforms leave behind it and new ones are laid; the road log is read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_fixture.h"
#include "core/listener_manager.h"
#include "gameplay/game_manager.h"
#include "level/road_log.h"

struct RoadRow {
    int n = 0, index = 0;
    bool side = false;
    float x = 0, y = 0, z = 0;
    bool letter = false, growth = false, target = false;
    float targetX = 0;
    bool diamond = false;
    float diamondX = 0;
    bool sliding = false, moving = false;
    float amplitude = 0, period = 0, endX = 0;
    bool spike = false;
    float spikeX = 0;
    bool flag = false;
};

inline std::vector<RoadRow> ReadRoadLog(const std::string& path, std::string* header = nullptr) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    if (header) *header = line;
    std::vector<RoadRow> rows;
    while (std::getline(in, line)) {
        std::stringstream ss(line);
        std::vector<std::string> f;
        std::string cell;
        while (std::getline(ss, cell, ',')) f.push_back(cell);
        if (f.size() != 20) continue;
        RoadRow r;
        r.n = std::stoi(f[0]), r.index = std::stoi(f[1]), r.side = f[2] == "side";
        r.x = std::stof(f[3]), r.y = std::stof(f[4]), r.z = std::stof(f[5]);
        r.letter = f[6] == "1", r.growth = f[7] == "1", r.target = f[8] == "1";
        r.targetX = std::stof(f[9]), r.diamond = f[10] == "1", r.diamondX = std::stof(f[11]);
        r.sliding = f[12] == "1", r.moving = f[13] == "1", r.amplitude = std::stof(f[14]);
        r.period = std::stof(f[15]), r.endX = std::stof(f[16]), r.spike = f[17] == "1";
        r.spikeX = std::stof(f[18]), r.flag = f[19] == "1";
        rows.push_back(r);
    }
    return rows;
}

class RoadTest : public GameTest {
  protected:
    // Lays a road of 10 x level + 20 platforms and walks the ball to its end, in strides of
    // `stride`, each noticed twice unless `once` (long roads walk faster that way).
    std::vector<RoadRow> LayRoad(uint64_t seed, int level, bool race, float stride = 2.5f,
                                 bool once = false) {
        AppConfig cfg;
        cfg.seed = seed;
        cfg.setPrefs.push_back({race ? "RACE_LEVEL" : "ENDLESS_LEVEL", level});
        cfg.setPrefs.push_back({"IS_RACE_MODE", race ? 1 : 0});
        StartToGameScene(cfg);
        // One file per test process: ctest runs the road tests side by side.
        path = ::testing::TempDir() + "road_" + std::to_string(getpid()) + "_" +
               std::to_string(seed) + ".csv";
        EXPECT_TRUE(RoadLog::Open(path));
        GameManager* gm = GameManager::instance;
        EXPECT_NE(gm, nullptr);
        ListenerManager::onDespawPlatform->AddListener<&GameManager::OnDespawnPlatform>(gm);
        ListenerManager::onDiamiond->AddListener<&RoadTest::OnDiamond>(this);
        gm->SpawnStartPlatforms();
        const float end = 5.0f * float(10 * level + 20) + 30;
        int strides = 0;
        for (float z = 0; z < end; z += stride) {
            ListenerManager::onPlayerMove->Invoke({0, 0, z});
            if (!once) ListenerManager::onPlayerMove->Invoke({0, 0, z});  // changes nothing
            if (onStride) onStride(z);
            // A frame now and then clears finished tweens and routines, as play does.
            if (++strides % 16 == 0) app->Step();
        }
        RoadLog::Close();
        return ReadRoadLog(path, &header);
    }
    void OnDiamond(int amount, bool taken) {
        if (amount == -1 && !taken) ++diamondsPassed;
    }
    void TearDown() override {
        RoadLog::Close();
        std::remove(path.c_str());
        GameTest::TearDown();
    }

    std::string path, header;
    int diamondsPassed = 0;
    // Called after the ball's every stride, with its Z.
    std::function<void(float)> onStride;
};
