// Laying the road: the first platform under the ball, the main road 5 units apart in Z, the
// side platforms beside it, and one more at the front for every platform that leaves.
#include <algorithm>

#include "challenges/challenge.h"
#include "core/debug.h"
#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "core/util.h"
#include "gameplay/game_manager.h"
#include "level/formula_helper.h"
#include "level/pickups.h"
#include "level/platform.h"
#include "level/pool_manager.h"
#include "level/road_log.h"
#include "publisher/event_manager.h"

// A counting challenge's road has no flag: only its rule, a fall or a spike ends that run.
bool GameManager::RoadIsFinite() {
    return Challenge::RoadHasFinish();
}

void GameManager::InitNumOfPlatforMultipleEndlessMode() {
    waitCountMultiplePatformEndlessMode = GlobalVariable::waitCountMultiplePatformEndlessMode();
    LIMIT_waitCountMultiplePatformEndlessMode =
        GlobalVariable::LIMIT_waitCountMultiplePatformEndlessMode();
}

// A pooled platform, switched on, with no link, no spike and the road's material.
Platform* GameManager::TakePlatform() {
    if (!PoolManager::instance) return nullptr;
    Platform* p = PoolManager::instance->GetPlatform(this);
    if (!p) return nullptr;
    p->racePlatformLinked = nullptr;
    p->onSideRoad = false;
    p->lastSpawnPlatform = lastSpawnPlatform;
    p->activateSpkike = false;
    p->gameObject()->SetActive(true);
    if (p->spike) {
        p->spike->gameObject()->SetActive(false);
        if (p->spike->m_collider) p->spike->m_collider->SetEnabled(false);
    }
    p->SetMaterial(plateformMaterial);
    return p;
}

void GameManager::SpawnStartPlatforms() {
    InitNumOfPlatforMultipleEndlessMode();
    SpawnStartPlatformsDONE = false;
    EventManager::OnGameStart();
    positionY = 0;
    GlobalVariable::listPlatform.clear();
    GlobalVariable::platformCount = 0;
    if (formulaHelper) formulaHelper->spawnPlatformCount = 0;
    lastSpawnPlatform = nullptr;
    lastSpawnPlatformRace = nullptr;

    SpawnPlatform_First();
    if (!GlobalVariable::listPlatform.empty()) {
        lastRemovedPlatform = GlobalVariable::listPlatform.front();
        GlobalVariable::listPlatform.pop_front();
    }
    if (formulaHelper) formulaHelper->spawnPlatformCount -= 1;
    for (int i = 0; i < GlobalVariable::numberOfPlatformToSpawnedAtStart; ++i) SpawnPlatform();
    ListenerManager::onPlatformScale->Invoke(GlobalVariable::maxSCalePlatform);
    SpawnStartPlatformsDONE = true;
}

// Queues the taken platform as the road's next one, places it and lets it choose its
// features; returns its road index.
int GameManager::PlaceNextPlatform() {
    GlobalVariable::listPlatform.push_back(tempPlatform);
    const int i = ++formulaHelper->spawnPlatformCount;
    const float x =
        formulaHelper->GetPosXmax(nullptr, tempPlatform, positionY, GlobalVariable::platformCount);
    tempPlatform->transform()->SetPosition({x, positionY, 5.0f * float(i)});
    positionY += formulaHelper->GetPositionYMove(GlobalVariable::platformCount, positionY);
    GlobalVariable::platformCount += 1;
    tempPlatform->Init();
    return i;
}

Platform* GameManager::SpawnPlatform_First() {
    tempPlatform = TakePlatform();
    if (!tempPlatform || !formulaHelper) return nullptr;
    PlaceNextPlatform();
    tempPlatform->transform()->SetPosition(rt::Vec3::Zero());
    lastSpawnPlatform = tempPlatform;
    RoadLog::Write(*tempPlatform, 0, false);
    return tempPlatform;
}

Platform* GameManager::SpawnPlatform() {
    if (!formulaHelper) return nullptr;
    const int n = GlobalVariable::GetNumberOfPlatformRaceMode();
    if (RoadIsFinite() && formulaHelper->spawnPlatformCount == n) return nullptr;
    tempPlatform = TakePlatform();
    if (!tempPlatform) return nullptr;
    const int i = PlaceNextPlatform();
    lastSpawnPlatform = tempPlatform;
    Platform* laid = tempPlatform;

    const bool finish = RoadIsFinite() && i == n;
    bool side = false;
    if (GlobalVariable::isRaceMode()) {
        if (finish)
            laid->ActivateFlag();
        else
            side = true;
    } else if (finish) {
        laid->ActivateFlag();
    } else if (Debug::FORCE_MULTIPLE_ROAD_ENDLESS_MODE) {
        waitCountMultiplePatformEndlessMode -= 1;
        side = LIMIT_waitCountMultiplePatformEndlessMode >= waitCountMultiplePatformEndlessMode;
    }
    RoadLog::Write(*laid, i, false);
    if (side) SpawnPlatformMultiple();
    if (!GlobalVariable::isRaceMode() && !finish && waitCountMultiplePatformEndlessMode <= 0)
        InitNumOfPlatforMultipleEndlessMode();
    return laid;
}

Platform* GameManager::SpawnPlatformMultiple() {
    Platform* road = lastSpawnPlatform;
    tempPlatformRace = TakePlatform();
    if (!tempPlatformRace || !road) return nullptr;
    Platform* p = tempPlatformRace;
    p->lastSpawnPlatform = p;
    p->onSideRoad = true;
    // Full-width discs 4 apart touch and read as one shape: a clear gap of sky stays between
    // them, however wide a growth makes them later.
    const float offset =
        std::max(Util::GetRandomNumber(4.0f, 6.0f), GlobalVariable::maxSCalePlatform + kSideGap);
    // The side road changes sides every 20 platforms.
    const float dir = GlobalVariable::platformCount % 40 < 20 ? 1.0f : -1.0f;
    p->transform()->SetPosition(road->transform()->position() + rt::Vec3{dir * offset, 0, 0});
    p->Init();
    lastSpawnPlatformRace = p;
    road->racePlatformLinked = p;
    RoadLog::Write(*p, formulaHelper ? formulaHelper->spawnPlatformCount : 0, true);
    return p;
}

// Only a main-road platform leaving is replaced: a side platform leaving too would lay a second
// main platform (with its own side platform), and the road ahead would grow without end.
void GameManager::OnDespawnPlatform(Platform* platform) {
    if (isGameOver || (platform && platform->onSideRoad)) return;
    SpawnPlatform();
}
