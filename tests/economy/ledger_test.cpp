// One diamond balance, kept on disk as it changes: purchases survive the run after them, each
// player change is saved at once, and a crash at any save keeps every change whole.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>

#include "../gameplay/run_fixture.h"
#include "core/debug.h"
#include "core/saved_state.h"
#include "core/util.h"
#include "economy/button_daily_gift.h"
#include "economy/place_holder.h"
#include "economy/store_manager.h"
#include "economy/unlockable.h"
#include "economy/unlockable_with_coins.h"
#include "economy/upgrade_manager.h"
#include "platform/runtime/wall_clock.h"
#include "platform/storage/atomic_file.h"
#include "scoring/progression.h"
#include "shell/button_hide_decor.h"
#include "shell/button_sound_effect.h"
#include "shell/night_mode_icon_handler.h"
#include "shell/sound_manager.h"

namespace {

namespace fs = std::filesystem;
using Tobrelle::DailyGift::ButtonDailyGift;
using Tobrelle::Pogward::UpgradeManager;
using Tobrelle::Shop::StoreManager;
using Tobrelle::Shop::Unlockable;
using Tobrelle::Shop::UnlockableWithCoins;

// A crash at one save: the saves before it reach the disk, the chosen one does or does not,
// and nothing after it does (the process is gone).
struct Crash {
    static inline int armedAt = -1;  // the save that dies; -1: none
    static inline bool afterRename = false;
    static inline int saves = 0;
    static inline bool dead = false;
    static int Step(rt::FileStep step) {
        if (dead) return EIO;
        if (step == rt::FileStep::Create && saves++ == armedAt && !afterRename) dead = true;
        if (step == rt::FileStep::SyncFolder && saves - 1 == armedAt && afterRename) dead = true;
        return dead ? EIO : 0;
    }
    static void Arm(int at, bool after) {
        armedAt = at;
        afterRename = after;
        saves = 0;
        dead = false;
    }
};

class LedgerTest : public RunTest {
  protected:
    void SetUp() override {
        RunTest::SetUp();
        dir = fs::path(::testing::TempDir()) / ("pogward_ledger_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        clock = Application::kSimulatedEpoch + 86400;
        rt::WallClock::SetSource([this] { return clock; });
    }
    void TearDown() override {
        RunTest::TearDown();
        rt::SetFileStepHook(nullptr);
        rt::WallClock::SetSource(nullptr);
        fs::remove_all(dir);
    }
    // The title screen over the data folder, ready for a tap.
    void Boot(std::vector<PrefAssignment> prefs = {}) {
        AppConfig cfg;
        cfg.dataDir = dir.string();
        cfg.setPrefs = std::move(prefs);
        cfg.flags = {{"FORCE_ACTIVATE_DAILY_GIFT", true},
                     {"FORCE_ACTIVATE_WHEEL_OF_FORTUNE", true}};
        ReadyToStart(std::move(cfg));
        Debug::developmentBuild = false;  // upgrades cost what they cost
        app->StepSeconds(1.5);            // the shop has closed, the gift has counted down once
    }
    // The characters sold for diamonds.
    std::vector<UnlockableWithCoins*> ForSale() {
        std::vector<UnlockableWithCoins*> items;
        for (auto& u : StoreManager::instance->placeHolders[0]->listUnlockable)
            if (auto* c = dynamic_cast<UnlockableWithCoins*>(u.get())) items.push_back(c);
        return items;
    }
    // What a restart would read.
    rt::PreferenceStore OnDisk() {
        return rt::PreferenceStore(Application::PrefsPath(dir.string()),
                                   rt::PreferenceStore::Access::ReadOnly);
    }
    Unlockable* Item(const std::string& name) {
        rt::SceneObject* o = StoreManager::instance->gameObject()->FindDeep(name);
        return o ? o->GetComponent<Unlockable>() : nullptr;
    }
    void Buy(const std::string& name) {
        Item(name)->button->onClick.Invoke();
        app->Step();
    }
    void Upgrade() {
        UpgradeManager::instance->DoUpgrade();
        app->StepSeconds(3.5);  // the flight
    }
    // A few landings, then the ball is steered off the road; the scene reloads for the next
    // run.
    void PlayAndFall() {
        const size_t runs = ended().size();
        Tap();
        ASSERT_TRUE(gm()->gameIsStarted);
        // After a crash nothing more reaches the disk: the rest of the run does not matter.
        for (int i = 0; i < 3 && playing() && !Crash::dead; ++i) LandAt(0);
        if (playing() && !Crash::dead) SteerTo(targetX() + 20);
        ASSERT_TRUE(StepUntil([&] { return ended().size() > runs || Crash::dead; }, 60 * 10));
        if (Crash::dead) return;
        ASSERT_TRUE(StepUntil([&] { return gm() && gm()->SpawnStartPlatformsDONE; }, 60 * 10));
    }
    ButtonDailyGift* Gift() { return world().FindObjectOfType<ButtonDailyGift>(true); }
    void ClaimGift() {
        ButtonDailyGift* g = Gift();
        g->OnClickedOpenPanelReward();
        app->StepSeconds(0.5);
        g->OnClickedGetRewardWithoutRewardedVideo();
        app->StepSeconds(4);  // the ball's success hops
    }
    Progression* Bar() { return world().FindObjectOfType<Progression>(true); }
    // Opens the wheel of a full bar, lets it stop on `segment` (worth 10 x (segment + 1)) and
    // claims the prize.
    void SpinAndClaim(int segment) {
        Progression* bar = Bar();
        rt::SceneObject* screen = world().CreateObject("WheelOfFortuneScreen");
        screen->SetActive(false);
        bar->wheelOfFortuneTemplate = screen;
        bar->OnClickedOpenWheelOfFortune();
        bar->segmentValue = [](int i) { return 10.0f * float(i + 1); };
        bar->CollectReward(segment);
        bar->OnClickedButtonCongratulation();
        app->StepSeconds(4);
    }

    fs::path dir;
    int64_t clock = 0;
};

// The run controller once wrote its own copy of the balance back at the game over, undoing
// what the shop or the upgrade had taken.
TEST_F(LedgerTest, APurchaseIsNotRefundedByTheRunAfterIt) {
    Boot({{"_DIAMOND", 1000}});
    StoreManager::instance->OpenShop();
    app->Step();
    Buy("03 - Planet");  // 200
    StoreManager::instance->CloseShop();
    Upgrade();  // 100
    ASSERT_EQ(Util::GetDiamond(), 700);
    PlayAndFall();
    const int gained = ended().back().diamondsGained;
    EXPECT_GE(gained, 0);
    EXPECT_EQ(Util::GetDiamond(), 700 + gained);
    rt::PreferenceStore disk = OnDisk();
    EXPECT_EQ(disk.GetInt("_DIAMOND"), 700 + gained);
    EXPECT_EQ(disk.GetInt("03 - PlanetIS UNLOCK"), 1);
    EXPECT_EQ(disk.GetInt("UpgradeManager_level"), 1);
}

// What the player does in the title is on disk before the next frame, not at the next game
// over.
TEST_F(LedgerTest, EveryPlayerChangeIsOnDiskAtOnce) {
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* key;
        int want;  // -1: a string key, checked for "03 - Planet"
    };
    const Case cases[] = {
        {"purchase", [this] { Buy("03 - Planet"); }, "_DIAMOND", 800},
        {"unlock", [this] { Buy("03 - Planet"); }, "03 - PlanetIS UNLOCK", 1},
        {"selection", [this] { Buy("03 - Planet"); }, "SELECTED ITEM", -1},
        {"upgrade", [this] { Upgrade(); }, "UpgradeManager_level", 1},
        {"gift", [this] { ClaimGift(); }, "_DIAMOND", 1030},
        {"wheel", [this] { SpinAndClaim(2); }, "_DIAMOND", 1030},
        {"sound", [this] { world().FindObjectOfType<ButtonFX>()->OnClicked(); }, "ButtonFX", 0},
        {"vibration", [] { SoundManager::FlipVibration(); }, "VIBRATION", 0},
        {"night mode", [] { NightModeIconHandler::instance->OnClicked(); }, "NightModeEnabled", 1},
        {"decorations",
         [this] {
             auto* toggle = world().CreateObject("Toggle")->AddComponent<ButtonHideDecor>();
             toggle->OnClicked();
         },
         "ButtonHideDecor", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        Boot({{"_DIAMOND", 1000},
              {"UpgradeManager_level", 0},
              {"_Cumulated_Score", 600},
              {"SavedDate", rt::WallClock::Format(clock - 60)}});
        c.act();
        rt::PreferenceStore disk = OnDisk();
        if (c.want < 0)
            EXPECT_EQ(disk.GetString(c.key), "03 - Planet");
        else
            EXPECT_EQ(disk.GetInt(c.key, -5), c.want);
    }
}

// The model of what the player owns, as the store holds it.
struct Owned {
    int diamonds = 0, upgrades = 0, gifts = 0, wheelLevel = 1, plays = 0;
    bool sound = true, vibration = true, night = false;
    std::set<std::string> unlocked;
    std::string character;
    bool operator==(const Owned&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Owned& s) {
    o << "{diamonds " << s.diamonds << ", upgrades " << s.upgrades << ", gifts " << s.gifts
      << ", wheel " << s.wheelLevel << ", plays " << s.plays << ", sound " << s.sound
      << ", vibration " << s.vibration << ", night " << s.night << ", character " << s.character
      << ", unlocked";
    for (auto& n : s.unlocked) o << " '" << n << "'";
    return o << "}";
}

// Random sequences of purchases, upgrades, gifts, wheel prizes, settings and runs, each tried
// with a crash at every one of its saves (just before and just after the file is replaced)
// and then without: every restart finds the change whole or not at all, and nothing earlier
// is lost.
TEST_F(LedgerTest, ACrashAtAnySaveKeepsEveryChangeWhole) {
    auto read = [&] {
        Owned s;
        s.diamonds = Util::GetDiamond();
        s.upgrades = Saved::UpgradeManager_level.Get();
        s.gifts = Saved::ButtonDailyGift_NumOfClick.Get();
        s.wheelLevel = Saved::Progression_Level.Get();
        s.plays = Saved::numberOfPlay.Get();
        s.sound = Saved::ButtonFX.Get();
        s.vibration = Saved::VIBRATION.Get();
        s.night = Saved::NightModeEnabled.Get();
        for (UnlockableWithCoins* i : ForSale())
            if (Saved::ItemIsUnlock.Get(i->itemName())) s.unlocked.insert(i->itemName());
        s.character = Saved::SELECTED_ITEM.Get();
        return s;
    };
    Boot({{"_DIAMOND", 3000}, {"SavedDate", rt::WallClock::Format(clock - 60)}});
    Owned model = read();
    std::mt19937 random(11);
    rt::SetFileStepHook(&Crash::Step);
    int crashes = 0;
    for (int step = 0; step < 9; ++step) {
        const int kind = step < 6 ? step : int(random() % 6);
        for (int at = 0;; ++at)
            for (bool after : {false, true}) {
                SCOPED_TRACE("kind " + std::to_string(kind) + " save " + std::to_string(at) +
                             (after ? " after" : " before"));
                Owned want = model;
                std::function<void()> act;
                switch (kind) {
                    case 0:  // the first character still locked that the balance buys
                        for (UnlockableWithCoins* i : ForSale())
                            if (!model.unlocked.count(i->itemName()) &&
                                i->target <= model.diamonds) {
                                const std::string name = i->itemName();
                                want.diamonds -= i->target;
                                want.unlocked.insert(name);
                                want.character = name;
                                act = [this, name] { Buy(name); };
                                break;
                            }
                        break;
                    case 1:
                        want.diamonds -= UpgradeManager::instance->price();
                        ++want.upgrades;
                        act = [this] { Upgrade(); };
                        break;
                    case 2:
                        want.diamonds += 30 + 20 * model.gifts;
                        ++want.gifts;
                        act = [this] { ClaimGift(); };
                        break;
                    case 3: {
                        const int segment = int(random() % 8);
                        want.diamonds += 10 * (segment + 1);
                        ++want.wheelLevel;
                        // The bar is filled by play before this; only the claim is tried.
                        Util::ForceCumulatedScore(500 * model.wheelLevel + 1);
                        Prefs::Save();
                        act = [this, segment] { SpinAndClaim(segment); };
                        break;
                    }
                    case 4: {
                        const int which = int(random() % 3);
                        if (which == 0) want.sound = !want.sound;
                        if (which == 1) want.vibration = !want.vibration;
                        if (which == 2) want.night = !want.night;
                        act = [this, which] {
                            if (which == 0) world().FindObjectOfType<ButtonFX>()->OnClicked();
                            if (which == 1) SoundManager::FlipVibration();
                            if (which == 2) NightModeIconHandler::instance->OnClicked();
                        };
                        break;
                    }
                    default:
                        ++want.plays;
                        act = [this] { PlayAndFall(); };
                        break;
                }
                ASSERT_TRUE(act) << "nothing to do for kind " << kind;
                // A due gift for every claim: the clock moves on a full wait.
                clock += ButtonDailyGift::totalTime + 60;
                if (kind == 2) {
                    ASSERT_TRUE(StepUntil([&] { return Gift()->canClick; }, 600));
                }
                ASSERT_EQ(read(), model);
                Crash::Arm(at, after);
                act();
                const bool crashed = Crash::dead;
                if (kind == 5 && !crashed) want.diamonds += ended().back().diamondsGained;
                if (!crashed) {
                    Crash::Arm(-1, false);
                    EXPECT_EQ(read(), want) << "kind " << kind;
                    model = read();
                    goto next;
                }
                ++crashes;
                app.reset();
                Crash::Arm(-1, false);
                Boot();  // the next start, from what reached the disk
                const Owned found = read();
                if (kind == 5) {
                    // A run's diamonds come whole with its count, or not at all.
                    Owned whole = model;
                    whole.plays = want.plays;
                    whole.diamonds = found.diamonds;
                    EXPECT_TRUE(found == model ||
                                (found == whole && found.diamonds >= model.diamonds))
                        << "found " << found << "\nbefore " << model;
                } else {
                    EXPECT_TRUE(found == model || found == want)
                        << "kind " << kind << " save " << at << (after ? " after" : " before")
                        << "\nfound " << found << "\nbefore " << model << "\nafter " << want;
                }
                model = found;
            }
    next:;
    }
    EXPECT_GT(crashes, 10);
}

}  // namespace
