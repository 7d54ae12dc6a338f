#pragma once
// What the race reads from the rest of the game, wired by the owners of those parts when the
// scenes are built: the road's platforms, the ball, the challenge in force and the run's end.
// Every link may be missing; the race then takes the quiet path (no side platform, no boost,
// no challenge, nothing to end).
#include "platform/runtime/transform.h"

class Platform;
class ChallengeLevel;

struct RaceLinks {
    // The side platform laid beside a main-road platform, or null.
    static inline Platform* (*linkedPlatform)(Platform* p) = nullptr;
    // The platform's perfect target is showing.
    static inline bool (*perfectTargetShowing)(Platform* p) = nullptr;
    // Plays the perfect target's effect (a bot took its boost from it).
    static inline void (*playPerfectEffect)(Platform* p) = nullptr;
    // The platform carries the finish flag.
    static inline bool (*flagShowing)(Platform* p) = nullptr;
    // A counting challenge is selected: the race stays hidden and out of the way.
    static inline bool (*challengeRuns)() = nullptr;
    // The challenge level's type is NONE (a null level counts as NONE).
    static inline bool (*levelTypeIsNone)(ChallengeLevel* level) = nullptr;
    // The run controller's GameOver(withFallAnimation).
    static inline void (*gameOver)(bool withFallAnimation) = nullptr;
    // The ball's steering body and its visible sphere.
    static inline rt::Transform* (*playerRoot)() = nullptr;
    static inline rt::Transform* (*playerSphere)() = nullptr;

    static Platform* Linked(Platform* p) {
        return p && linkedPlatform ? linkedPlatform(p) : nullptr;
    }
    static bool PerfectShowing(Platform* p) {
        return p && perfectTargetShowing && perfectTargetShowing(p);
    }
    static bool FlagShowing(Platform* p) { return p && flagShowing && flagShowing(p); }
    static bool ChallengeRuns() { return challengeRuns && challengeRuns(); }
    static bool TypeIsNone(ChallengeLevel* level) {
        return !level || !levelTypeIsNone || levelTypeIsNone(level);
    }
    static rt::Transform* Root() { return playerRoot ? playerRoot() : nullptr; }
    static rt::Transform* Sphere() {
        if (playerSphere)
            if (rt::Transform* s = playerSphere()) return s;
        return Root();
    }

    static void ResetStatics() {
        linkedPlatform = nullptr;
        perfectTargetShowing = nullptr;
        playPerfectEffect = nullptr;
        flagShowing = nullptr;
        challengeRuns = nullptr;
        levelTypeIsNone = nullptr;
        gameOver = nullptr;
        playerRoot = nullptr;
        playerSphere = nullptr;
    }
};
