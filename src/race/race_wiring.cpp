/*
 * Points the race's links at captureless lambdas that read a platform or the current challenge
 * afresh on each call, so later changes of state show without wiring again.
 */
#include "race/race_wiring.h"

#include "challenges/challenge.h"
#include "challenges/challenge_level.h"
#include "level/pickups.h"
#include "level/platform.h"
#include "platform/runtime/scene_object.h"
#include "race/race_links.h"

void RaceWiring::LinkRoadAndChallenges() {
    RaceLinks::linkedPlatform = [](Platform* p) { return p->racePlatformLinked.get(); };
    RaceLinks::perfectTargetShowing = [](Platform* p) { return p->targetShowing(); };
    // RaceLinks has no null-checking wrapper for this link, so its caller must pass a real
    // platform.
    RaceLinks::playPerfectEffect = [](Platform* p) {
        if (SpritePerfect* s = p->spritePerfect.get()) s->DOSpritePerfectEffect();
    };
    RaceLinks::flagShowing = [](Platform* p) {
        return p->showsFlag || (p->flag && p->flag->activeSelf());
    };
    RaceLinks::challengeRuns = [] {
        const Challenge* c = Challenge::instance;
        return c && c->m_currentChallengeLevel && !c->m_currentChallengeLevel->isNull();
    };
    // A null level never arrives through RaceLinks::TypeIsNone, which answers true before calling.
    RaceLinks::levelTypeIsNone = [](ChallengeLevel* l) {
        return l->challengeType == CHALLENGE_TYPE::NONE;
    };
}
