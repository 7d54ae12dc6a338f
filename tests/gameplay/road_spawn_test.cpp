#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "core/global_variable.h"
#include "gameplay/road_spawn_fixture.h"
#include "level/platform.h"
#include "level/pool_manager.h"

namespace {

struct RoadCase {
    uint64_t seed;
    int level;
    bool race;
};
void PrintTo(const RoadCase& c, std::ostream* os) {
    *os << (c.race ? "Race" : "Endless") << "Level" << c.level << "Seed" << c.seed;
}

class RoadInvariants : public RoadTest, public ::testing::WithParamInterface<RoadCase> {};

std::vector<RoadRow> MainRoad(const std::vector<RoadRow>& rows) {
    std::vector<RoadRow> main;
    for (auto& r : rows)
        if (!r.side) main.push_back(r);
    return main;
}

// The spacing and placement rules every laid road keeps, up to and including its flag.
void CheckRoadRules(const std::vector<RoadRow>& rows, const RoadCase& c, int diamondsPassed) {
    const auto main = MainRoad(rows);
    const int length = 10 * c.level + 20;
    ASSERT_EQ(int(main.size()), length + 1);  // the first platform and platforms 1 to N
    EXPECT_TRUE(main.back().flag);
    EXPECT_EQ(main.back().index, length);
    EXPECT_FLOAT_EQ(main.back().z, 5.0f * float(length));

    int spikes = 0, moving = 0, diamonds = 0, climbs = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
        const RoadRow& r = rows[k];
        SCOPED_TRACE("row " + std::to_string(k) + " n " + std::to_string(r.n));
        // At most one of growth pickup, perfect target, diamond.
        EXPECT_LE(int(r.growth) + int(r.target) + int(r.diamond), 1);
        if (!c.race && r.n <= 50) {
            EXPECT_FALSE(r.moving);
        }
        if (r.spike) {
            ++spikes;
            EXPECT_GE(r.n, 31);
            EXPECT_FALSE(r.moving || r.growth || r.diamond || r.target);
            // Off the centre: at least a fifth of 1.4, scaled by the width (at least 1.16/3.84).
            EXPECT_GE(std::fabs(r.spikeX), 0.28f * 1.16f / 3.840428f - 1e-4f);
        }
        if (r.moving) {
            ++moving;
            EXPECT_TRUE(r.amplitude == 2.5f || r.amplitude == 2.0f || r.amplitude == 1.5f ||
                        r.amplitude == 1.0f);
        }
        if (r.diamond) ++diamonds;
    }
    for (size_t k = 1; k < main.size(); ++k) {
        const RoadRow &prev = main[k - 1], &cur = main[k];
        SCOPED_TRACE("main " + std::to_string(cur.index));
        EXPECT_FALSE(prev.spike && cur.spike) << "two road spikes in a row";
        const float allowed = std::min(3.0f + float(cur.n - 1) / 16.666666f, 6.5f);
        EXPECT_LE(std::fabs(cur.x - prev.x), allowed + 1e-4f);
        if (cur.moving) {
            EXPECT_LE(std::fabs(cur.endX - prev.x), 6.5f + 1e-4f);
        }
        if (k < 20) {
            EXPECT_LE(std::fabs(cur.x), float(std::min<size_t>(k, 6)) + 3.1f);
        }
        if (cur.y != prev.y) ++climbs;
        if (cur.n <= 41) {
            EXPECT_FLOAT_EQ(cur.y, 0);
        }
    }
    // The first twenty platforms' growth: the one paced on n = 20 always carries it.
    for (auto& r : main)
        if (r.n == 20) {
            EXPECT_TRUE(r.growth);
        }
    EXPECT_GT(spikes, 0);
    EXPECT_GT(moving, 0);
    EXPECT_GT(climbs, 0);
    EXPECT_EQ(diamondsPassed, diamonds) << "each passed diamond is reported exactly once";
}

TEST_P(RoadInvariants, FeaturesKeepTheirSpacingAndPlacement) {
    const RoadCase c = GetParam();
    const auto rows = LayRoad(c.seed, c.level, c.race);
    CheckRoadRules(rows, c, diamondsPassed);
}

INSTANTIATE_TEST_SUITE_P(LongRoads, RoadInvariants,
                         ::testing::Values(RoadCase{1, 40, false}, RoadCase{7, 40, false},
                                           RoadCase{123, 40, false}, RoadCase{5, 30, true}),
                         [](const auto& i) { return ::testing::PrintToString(i.param); });

// Each side platform stands beside the road platform laid just before it, clear of its disc
// by a gap of sky even when both are at full width, on the side that changes every 20
// platforms. Returns, for each road platform, whether it carries one.
std::vector<bool> CheckSidePlatforms(const std::vector<RoadRow>& rows) {
    std::vector<bool> carries;
    for (size_t k = 0; k < rows.size(); ++k) {
        if (!rows[k].side) {
            carries.push_back(false);
            continue;
        }
        EXPECT_GT(k, 0u);
        if (k == 0) continue;
        const RoadRow& road = rows[k - 1];
        EXPECT_FALSE(road.side);
        EXPECT_FALSE(road.flag);
        if (!carries.empty()) carries.back() = true;
        const float dx = rows[k].x - road.x;
        // Beside the road platform as it stood when laid (a slide may have shifted it).
        if (!road.moving) {
            EXPECT_GE(std::fabs(dx), GlobalVariable::maxSCalePlatform + 0.9f - 1e-4f);
            EXPECT_LE(std::fabs(dx), 6.0f + 1e-4f);
            EXPECT_EQ(dx > 0, (road.n % 40) < 20) << road.n;
        }
    }
    return carries;
}

TEST_F(RoadTest, SideRoadsFollowTheirCycleAndChangeSidesEveryTwentyPlatforms) {
    const auto carries = CheckSidePlatforms(LayRoad(3, 12, true));
    const long sides = std::count(carries.begin(), carries.end(), true);
    EXPECT_EQ(sides, 10 * 12 + 20 - 1);  // a race: every road platform but the flag
}

// The endless road carries its side road in stretches: a wait of 30 to 59 platforms whose last
// 11 to 30 carry one, then a new wait. Stretches may meet, but none is shorter than 11 unless
// the flag cuts it.
TEST_F(RoadTest, TheEndlessSideRoadComesInStretchesOfElevenOrMore) {
    const auto carries = CheckSidePlatforms(LayRoad(5, 30, false));
    int stretches = 0, bare = 0;
    for (size_t k = 0; k < carries.size();) {
        if (!carries[k]) {
            ++bare, ++k;
            continue;
        }
        size_t end = k;
        while (end < carries.size() && carries[end]) ++end;
        ++stretches;
        if (end + 1 < carries.size()) {
            EXPECT_GE(end - k, 11u) << "stretch from road platform " << k;
        }
        k = end;
    }
    EXPECT_GE(stretches, 3);
    EXPECT_GE(bare, 20);  // the road is not one long stretch
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(RoadTest, ALevel198RoadOf2000PlatformsKeepsItsRulesToTheFlagAndRepeatsExactly) {
    const RoadCase c{198, 198, false};
    const auto rows = LayRoad(c.seed, c.level, c.race, 5.0f, true);
    EXPECT_EQ(header.rfind("n,index,road,x,y,z,letter,growth,target", 0), 0u);
    EXPECT_EQ(MainRoad(rows).size(), 2001u);
    CheckRoadRules(rows, c, diamondsPassed);
    const std::string first = ReadFile(path);
    LayRoad(c.seed, c.level, c.race, 5.0f, true);  // a second world from the same seed
    const std::string second = ReadFile(path);
    EXPECT_GT(first.size(), 100000u);
    EXPECT_TRUE(first == second) << "the two road logs differ";
}

// Side platforms leaving lay nothing: the road ahead keeps its start length however long it
// is walked, and the pool never grows past it.
TEST_F(RoadTest, TheRoadAheadKeepsItsStartLengthInRacesAndEndlessRuns) {
    for (const bool race : {false, true}) {
        SCOPED_TRACE(race ? "race" : "endless");
        float farthest = 0, worstLead = 0;
        onStride = [&](float ballZ) {
            if (!GlobalVariable::listPlatform.empty())
                farthest = GlobalVariable::listPlatform.back()->transform()->position().z;
            worstLead = std::max(worstLead, farthest - ballZ);
        };
        const auto rows = LayRoad(3, 40, race);
        EXPECT_EQ(MainRoad(rows).size(), 421u);
        // 20 ahead at the start; a main platform leaves 20 behind the ball and one is laid.
        EXPECT_LE(worstLead, 100.0f + 20.0f + 2.5f);
        EXPECT_GE(worstLead, 100.0f);
        ASSERT_NE(PoolManager::instance, nullptr);
        EXPECT_LE(PoolManager::instance->platforms.size(), 100u);
        onStride = nullptr;
        TearDown();
    }
}

TEST_F(RoadTest, LevelOneEndsOnTheFlagAndFurtherDespawnsLayNothing) {
    const auto rows = LayRoad(1, 1, false);
    const auto main = MainRoad(rows);
    ASSERT_EQ(main.size(), 31u);
    EXPECT_FLOAT_EQ(main[0].z, 5);  // logged before it is moved under the ball
    EXPECT_FLOAT_EQ(main.back().z, 150);
    EXPECT_TRUE(main.back().flag);
    for (size_t k = 1; k + 1 < main.size(); ++k) EXPECT_FALSE(main[k].flag);
}

}  // namespace
