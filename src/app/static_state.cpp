#include "app/static_state.h"

#include "core/debug.h"
#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "core/quivra_helper.h"
#include "core/tb_utils.h"
#include "core/util.h"
#include "economy/upgrade_manager.h"
#include "gameplay/game_manager.h"
#include "level/pool_manager.h"
#include "publisher/quivra_kit_ab_testing.h"

void ResetGameStatics() {
    ListenerManager::InitListeners();
    ListenerManager::instance = nullptr;
    Debug::instance = nullptr;
    Debug::ResetFlags();
    Debug::developmentBuild = Debug::kDevelopmentBuild;
    QuivraHelper::instance = nullptr;
    PoolManager::instance = nullptr;
    QuivraKitABTesting::instance = nullptr;
    GameManager::instance = nullptr;
    UpgradeManager::instance = nullptr;
    GlobalVariable::ResetStatics();
    TBUtils::ResetStatics();
    Util::Seed(1);
}
