#pragma once
// The game's random helpers (one shared, seedable generator so headless runs repeat), its
// shuffle, the diamond balance and the stored scores, and the reload of the game scene.
#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace rt {
struct AsyncOperation;
}

class Util {
  public:
    // Shared by every random draw of the game. Seeded with 1 unless told otherwise.
    static inline std::mt19937_64 random{1};
    static void Seed(uint64_t seed) { random.seed(seed); }

    static double GetRandomNumber(double min, double max);
    static float GetRandomNumber(float min, float max);
    // Draws a from the first range and b from the second, then picks one of them at even odds.
    static float GetRandomNumber(float min1, float max1, float min2, float max2);
    // Uniform integer with min <= n < max (min when the range is empty).
    static int GetRandomInt(int min, int max);

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        size_t n = list.size();
        while (n > 1) {
            size_t k = size_t(GetRandomInt(0, int(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }

    // The diamond balance: one stored value that every earning and spending goes through and
    // saves at once (inside a Prefs::Batch, with the rest of the change). Nothing keeps a copy.
    static int GetDiamond();
    static void SetDiamond(int n);
    // Adds n (held below INT_MAX) and returns the new balance.
    static int EarnDiamonds(int n);
    // Takes n when the balance holds it; otherwise changes nothing and returns false.
    static bool SpendDiamonds(int n);
    // A diamond picked up in play: written now, saved with the run's end, so that play does
    // not write the disk at every pickup.
    static int PickUpDiamond();
    static int GetLastScore();
    static int GetBestScore();
    static void SetLastScore(int score);
    static void SetBestScore(int score);
    static int GetCumulatedScore();
    static void SetCumulatedScore(int last);
    static void ForceCumulatedScore(int n);
    static void ResetCumulatedScore();

    // Starts reloading the active scene in the background; the caller may hold its activation.
    static std::shared_ptr<rt::AsyncOperation> ReloadLevel();
};
