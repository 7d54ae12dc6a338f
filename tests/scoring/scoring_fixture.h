#pragma once
// A full game scene with the letter row: stored game and letter counts and the build flags
// of the scoring variants given before start-up, and a driver that steers
// like the perfect autoplayer (on targets and letters, away from spikes).
#include <vector>

#include "../gameplay/run_fixture.h"
#include "app/autoplay.h"
#include "core/debug.h"
#include "core/saved_state.h"
#include "scoring/bonus_manager.h"

class ScoringTest : public RunTest {
  protected:
    BonusManager* bm() { return BonusManager::instance; }
    // Build flags switched for the worlds this test starts.
    std::vector<std::pair<std::string, bool>> flags;
    // Ready for the first tap with the letter plan of this load made.
    void Ready(int startCount, int bonusCount, std::vector<PrefAssignment> more = {}) {
        AppConfig cfg;
        cfg.flags = flags;
        cfg.setPrefs = {{"startCount", startCount}, {"BONUS COUNT", bonusCount}};
        for (auto& p : more) cfg.setPrefs.push_back(p);
        ReadyToStart(std::move(cfg));
        ASSERT_TRUE(StepUntil([&] { return bm() && Saved::startCount.Get() == startCount + 1; }));
    }
    // The platform ahead on the road that carries a letter, if any.
    static Platform* LetterAhead() {
        for (Platform* p : GlobalVariable::listPlatform)
            for (Platform* q : {p, p->racePlatformLinked.get()})
                if (q && q->letterShowing()) return q;
        return nullptr;
    }
    // One touchdown where the perfect autoplayer would aim.
    void Hop() {
        if (!playing() || !target()) return;
        SteerTo(aim.AimX(target()));
        ASSERT_TRUE(StepToNextJump());
    }
    // Hops until `done` holds or the run stops; false when it stopped first.
    template <class Pred>
    bool HopUntil(Pred done, int maxHops = 200) {
        for (int i = 0; i < maxHops && playing(); ++i) {
            if (done()) return true;
            Hop();
        }
        return done();
    }
    static const char* Letter(rt::Text* t) { return t ? t->text.c_str() : ""; }
    std::vector<rt::Text*> Row() {
        return {bm()->b.get(), bm()->o.get(), bm()->n.get(), bm()->u.get(), bm()->s.get()};
    }

    Autoplayer aim{AutoplayMode::Perfect, ContinueChoice::Decline, 1, 540, 960};
};
