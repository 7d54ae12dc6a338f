// Every stored integer at the edges of its range, each followed by a whole run: nothing
// wraps (the sanitizer build aborts on any signed overflow), out-of-range values are brought
// back into range, and the game plays on.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "app/game_fixture.h"
#include "app/session.h"
#include "core/saved_state.h"
#include "gameplay/run_result.h"
#include "platform/ui/text.h"

namespace {

// Every integer key of the store but the levels.
const char* const kCounters[] = {
    "_DIAMOND",
    "_BESTSCORE",
    "_LASTSCORE",
    "_Cumulated_Score",
    "numberOfPlay",
    "rateus_playcount",
    "numberOfShowRateUs",
    "GAME OVER COUNT PROGRESSION",
    "BONUS COUNT",
    "startCount",
    "Progression_Level",
    "UpgradeManager_level",
    "ButtonDailyGift_NumOfClick",
    "QuivraKit_GameCount",
    "FIRST_START_SESSION",
    "NEVER SHOW AGAIN",
    "ButtonFX",
    "VIBRATION",
    "ButtonHideDecor",
    "NightModeEnabled",
};
const char* const kLevels[] = {"ENDLESS_LEVEL", "RACE_LEVEL"};

struct Edge {
    const char* name;
    int value;
};
const Edge kEdges[] = {{"Min", INT_MIN},
                       {"MinusOne", -1},
                       {"Zero", 0},
                       {"Max", INT_MAX},
                       {"OnePastTheLongestRoad", Saved::kMaxLevel + 1}};

void PrintTo(const Edge& e, std::ostream* os) {
    *os << e.name << " (" << e.value << ")";
}

class StoredRangeTest : public GameTest, public ::testing::WithParamInterface<Edge> {
  protected:
    // Stores `value` under every counter (and the levels given), plays one run to its end and
    // returns it.
    RunResult PlayOne(int value, int level, bool race, AutoplayMode mode) {
        AppConfig cfg;
        for (const char* k : kCounters) cfg.setPrefs.push_back({k, value});
        for (const char* k : kLevels) cfg.setPrefs.push_back({k, level});
        cfg.setPrefs.push_back({"IS_RACE_MODE", race ? 1 : 0});
        static std::vector<RunResult> runs;
        runs.clear();
        auto hear = +[](const RunResult& r) { runs.push_back(r); };
        RunResults::onRunEnded.AddListener(hear);
        RunOptions o;
        o.runs = 1;
        o.autoplay = mode;
        o.continueChoice = ContinueChoice::Decline;
        Session session(o);
        fullGameScene = true;
        Start(cfg);
        session.Attach(*app, 5);
        titleLevel.clear();
        EXPECT_TRUE(app->StepUntil([&] {
            rt::SceneObject* label = scene() == 1 ? world().FindObject("Level") : nullptr;
            if (label) titleLevel = label->GetComponent<rt::Text>()->text;
            return label != nullptr;
        }));
        EXPECT_TRUE(app->StepUntil([&] { return session.Done(); }, 60 * 120));
        RunResults::onRunEnded.RemoveListener(hear);
        EXPECT_EQ(runs.size(), 1u);
        return runs.empty() ? RunResult{} : runs[0];
    }
    // The stored value itself (not a read through its accessor) is in range.
    static void ExpectStoredInRange(const char* key, int min, int max) {
        const int v = Prefs::GetInt(key, min);
        EXPECT_GE(v, min) << key;
        EXPECT_LE(v, max) << key;
    }
    // What a run writes back: balances and counters, never wrapped.
    static void ExpectRunWritesInRange() {
        for (const char* key : {"_DIAMOND", "_BESTSCORE", "_LASTSCORE", "numberOfPlay",
                                "rateus_playcount", "numberOfShowRateUs"})
            ExpectStoredInRange(key, 0, INT_MAX);
    }
    std::string titleLevel;  // the title screen's level label
};

// Level 1 played perfectly to its flag: diamonds, the level and every counter move on.
TEST_P(StoredRangeTest, CountersAtTheEdgeSurviveAPassedLevel) {
    const int v = GetParam().value;
    const RunResult r = PlayOne(v, 1, false, AutoplayMode::Perfect);
    EXPECT_EQ(r.ending, RunEnding::LevelPassed);
    ExpectRunWritesInRange();
    EXPECT_EQ(Saved::ENDLESS_LEVEL.Get(), 2);
    // A full balance stays full instead of wrapping to nothing.
    if (v == INT_MAX) {
        EXPECT_EQ(Saved::DIAMOND.Get(), INT_MAX);
        EXPECT_EQ(Saved::numberOfPlay.Get(), INT_MAX);
    }
    EXPECT_GE(r.diamondsGained, 0);
}

// Levels at the edge, in both modes: the level is brought into range, the title shows it, and
// the run plays until the ball falls.
TEST_P(StoredRangeTest, LevelsAtTheEdgeAreBroughtIntoRangeAndPlayed) {
    const int v = GetParam().value;
    for (bool race : {false, true}) {
        SCOPED_TRACE(race ? "race" : "endless");
        const RunResult r = PlayOne(v, v, race, AutoplayMode::Random);
        EXPECT_EQ(r.mode, race ? "race" : "endless");
        EXPECT_GE(r.level, 1);
        EXPECT_LE(r.level, Saved::kMaxLevel);
        ExpectStoredInRange(race ? "RACE_LEVEL" : "ENDLESS_LEVEL", 1, Saved::kMaxLevel);
        ExpectRunWritesInRange();
        EXPECT_EQ(titleLevel.find('-'), std::string::npos) << titleLevel;
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, StoredRangeTest, ::testing::ValuesIn(kEdges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
