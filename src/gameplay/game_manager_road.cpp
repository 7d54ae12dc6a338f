// Laying the road: the first platform under the ball, 20 ahead, one more per platform that
// leaves behind, side platforms in cycles, and the flag at the end of a level.
#include "core/debug.h"
#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "core/util.h"
#include "gameplay/game_manager.h"
#include "gameplay/road_content.h"
#include "level/platform.h"
#include "level/pool_manager.h"
#include "platform/runtime/scene_object.h"
#include "publisher/event_manager.h"

// Lays the road ahead of the ball. SpawnStartPlatforms resets the shared counters and must run
// before anything else; afterwards each despawn asks SpawnPlatform for one more platform, until a
// finite road has its full length. Main platforms join listPlatform, the queue of jump targets,
// while side platforms are only linked to their main platform. spawnPlatformCount gives a platform
// its road index and Z, and positionY carries the height from one to the next.
bool GameManager::finiteRoad() const {
    return GlobalVariable::isRaceMode() || Debug::FORCE_LEVELS;
}

void GameManager::InitNumOfPlatforMultipleEndlessMode() {
    waitCountMultiplePatformEndlessMode = GlobalVariable::waitCountMultiplePatformEndlessMode();
    LIMIT_waitCountMultiplePatformEndlessMode =
        GlobalVariable::LIMIT_waitCountMultiplePatformEndlessMode();
}

void GameManager::SpawnStartPlatforms() {
    InitNumOfPlatforMultipleEndlessMode();
    // PlayerMove and OnSwipe do nothing while this is false, so the ball can't move on a half-laid
    // road.
    SpawnStartPlatformsDONE = false;
    // An exception from the event call is swallowed so that the road is still laid.
    try {
        EventManager::OnGameStart();
    } catch (...) {
    }
    positionY = 0;
    GlobalVariable::listPlatform.clear();
    GlobalVariable::platformCount = 0;
    RoadContent& content = road();
    content.spawnPlatformCount() = 0;
    lastSpawnPlatform = nullptr;
    lastSpawnPlatformRace = nullptr;
    bounceCount = 0;
    posZTarget = 0;
    if (Platform* first = SpawnPlatform_First()) {
        // The ball already stands on this platform; left in the queue, it would be the first jump
        // target.
        if (!GlobalVariable::listPlatform.empty()) GlobalVariable::listPlatform.pop_front();
        lastRemovedPlatform = first;
    }
    // Takes the start platform out of the count, so the next one gets index 1 and lies one spacing
    // ahead. platformCount is not rolled back.
    content.spawnPlatformCount() -= 1;
    for (int i = 0; i < GlobalVariable::numberOfPlatformToSpawnedAtStart; ++i) SpawnPlatform();
    ListenerManager::onPlatformScale->Invoke(GlobalVariable::maxSCalePlatform);
    SpawnStartPlatformsDONE = true;
}

Platform* GameManager::SpawnPlatform_First() {
    PoolManager* pm = PoolManager::instance;
    if (!pm) return nullptr;
    tempPlatform = pm->GetPlatform(this);
    if (!tempPlatform) return nullptr;
    RoadContent& content = road();
    content.Prepare(tempPlatform, lastSpawnPlatform);
    content.Link(tempPlatform, nullptr);
    tempPlatform->gameObject()->SetActive(true);
    GlobalVariable::listPlatform.push_back(tempPlatform);
    const int i = ++content.spawnPlatformCount();
    const float x = content.GetPosXmax(tempPlatform, positionY, GlobalVariable::platformCount);
    tempPlatform->transform()->SetPosition({x, positionY, kPlatformSpacing * float(i)});
    positionY += content.GetPositionYMove(GlobalVariable::platformCount, positionY);
    ++GlobalVariable::platformCount;
    content.Init(tempPlatform);
    // Moved to the origin only after Init; until then it sits at the place its index gave it.
    tempPlatform->transform()->SetPosition({});
    lastSpawnPlatform = tempPlatform;
    return tempPlatform;
}

Platform* GameManager::SpawnPlatform() {
    RoadContent& content = road();
    const int n = GlobalVariable::GetNumberOfPlatformRaceMode();
    // Stops a finite road at its last platform, so later despawns add nothing.
    if (finiteRoad() && content.spawnPlatformCount() >= n) return nullptr;
    PoolManager* pm = PoolManager::instance;
    if (!pm) return nullptr;
    tempPlatform = pm->GetPlatform(this);
    if (!tempPlatform) return nullptr;
    content.Prepare(tempPlatform, lastSpawnPlatform);
    content.Link(tempPlatform, nullptr);
    tempPlatform->gameObject()->SetActive(true);
    GlobalVariable::listPlatform.push_back(tempPlatform);
    const int i = ++content.spawnPlatformCount();
    const float x = content.GetPosXmax(tempPlatform, positionY, GlobalVariable::platformCount);
    tempPlatform->transform()->SetPosition({x, positionY, kPlatformSpacing * float(i)});
    // The height change applies to the next platform; this one has already been placed.
    positionY += content.GetPositionYMove(GlobalVariable::platformCount, positionY);
    ++GlobalVariable::platformCount;
    content.Init(tempPlatform);
    lastSpawnPlatform = tempPlatform;

    if (GlobalVariable::isRaceMode()) {
        if (i == n)
            content.ActivateFlag(tempPlatform);
        else
            SpawnPlatformMultiple();
    } else if (finiteRoad() && i == n) {
        content.ActivateFlag(tempPlatform);
    } else if (Debug::FORCE_MULTIPLE_ROAD_ENDLESS_MODE) {
        // Side platforms come in cycles. With a count of 10 and a limit of 3, the first six
        // platforms get none, the next four (count 3, 2, 1 and 0) get one each, and the count is
        // then reloaded.
        --waitCountMultiplePatformEndlessMode;
        if (LIMIT_waitCountMultiplePatformEndlessMode >= waitCountMultiplePatformEndlessMode)
            SpawnPlatformMultiple();
        if (waitCountMultiplePatformEndlessMode <= 0) InitNumOfPlatforMultipleEndlessMode();
    }
    return lastSpawnPlatform;
}

// Places a platform 4 to 6 units beside the newest main one, at the same height and Z. It neither
// joins the queue nor raises the road count, so a finite road's length is measured in main
// platforms alone.
void GameManager::SpawnPlatformMultiple() {
    PoolManager* pm = PoolManager::instance;
    if (!pm || !lastSpawnPlatform) return;
    tempPlatformRace = pm->GetPlatform(this);
    if (!tempPlatformRace) return;
    RoadContent& content = road();
    content.Prepare(tempPlatformRace, tempPlatformRace);
    content.Link(tempPlatformRace, nullptr);
    tempPlatformRace->gameObject()->SetActive(true);
    const float side = Util::GetRandomNumber(4.0f, 6.0f);
    // Changes sides every 20 platforms: counts 0 to 19 go to positive X, 20 to 39 to negative X,
    // and 40 starts over.
    const float dir = (GlobalVariable::platformCount % 40) < 20 ? 1.0f : -1.0f;
    tempPlatformRace->transform()->SetPosition(lastSpawnPlatform->transform()->position() +
                                               rt::Vec3{dir * side, 0, 0});
    content.Init(tempPlatformRace);
    lastSpawnPlatformRace = tempPlatformRace;
    content.Link(lastSpawnPlatform, tempPlatformRace);
}

void GameManager::OnDespawnPlatform(Platform*) {
    if (isGameOver) return;
    SpawnPlatform();
}
