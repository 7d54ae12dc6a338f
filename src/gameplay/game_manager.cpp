// The run controller's creation, start-up sequence, first touch and mode switches.
#include "gameplay/game_manager.h"

#include <algorithm>
#include <exception>

#include "challenges/challenge.h"
#include "core/debug.h"
#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "core/tb_utils.h"
#include "core/util.h"
#include "economy/store_manager.h"
#include "gameplay/player.h"
#include "gameplay/road_content.h"
#include "gameplay/run_view.h"
#include "level/formula_helper.h"
#include "level/platform.h"
#include "level/pool_manager.h"
#include "platform/input/input.h"
#include "platform/physics/layers.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/time.h"
#include "platform/services/device_info.h"
#include "platform/services/services.h"
#include "publisher/event_manager.h"
#include "publisher/quivra_kit.h"
#include "race/race_field.h"
#include "race/race_links.h"

namespace {
template <class F>
void Swallow(F&& f) {
    try {
        f();
    } catch (...) {
    }
}
}  // namespace

RoadContent& GameManager::road() const {
    return RoadContent::Current();
}

bool GameManager::CountingChallenge() {
    return Challenge::IsCountingChallenge();
}

// The challenge screen or the shop: touches belong to them while either is open.
bool GameManager::ChallengeScreenOpen() {
    if (StoreManager::instance && StoreManager::instance->IsOpen()) return true;
    return Challenge::instance && Challenge::instance->IsOpen();
}

void GameManager::Awake() {
    instance = this;
    // The race reads the ball through this run controller and ends a lost race with it.
    RaceLinks::playerRoot = [] { return instance ? instance->playerParent : nullptr; };
    RaceLinks::playerSphere = [] { return instance ? instance->playerSphere : nullptr; };
    RaceLinks::gameOver = [](bool fall) {
        if (!instance) return;
        instance->pendingEnding_ = RunEnding::RaceLost;
        instance->GameOver(fall);
    };
    // The challenge's rules end the run through this controller.
    Challenge::runSuccessChallenge = +[](bool isAlreadySolved) {
        if (auto* gm = GameManager::instance) gm->SuccessChallenge(isAlreadySolved);
    };
    Challenge::runGameOverChallenge = +[] {
        if (auto* gm = GameManager::instance) gm->GameOverChallenge();
    };
    Player* player = Player::instance;
    if (!player) return;
    playerParent = player->transform();
    playerSphere = player->sphere();
    playerShadow = player->shadow();
    characterTransform = player->character();
    playerParent->SetPosition({});
    if (playerSphere) playerSphere->SetPosition({});
    GlobalVariable::Reset();
    // A new order of the bots' looks for each run, drawn right after the perfect words.
    if (PoolManager::instance) Util::Shuffle(PoolManager::instance->bots);
    positionY = 0;
    if (layerENEMY == -1) layerENEMY = rt::Layers::NameToLayer("ENEMY");
    if (layerDIAMOND == -1) layerDIAMOND = rt::Layers::NameToLayer("DIAMOND");
    Subscribe();
    UnsubscribeTouch();
    if (!formulaHelper) formulaHelper = gameObject()->GetComponent<FormulaHelper>();
    diamondsAtStart_ = Util::GetDiamond();
    levelAtStart_ = GlobalVariable::isRaceMode() ? GlobalVariable::RACE_LEVEL()
                                                 : GlobalVariable::ENDLESS_LEVEL();
}

int GameManager::diamond() {
    return Util::GetDiamond();
}

void GameManager::Start() {
    if (!playerParent) return;
    // The sphere may have been swapped for the one kept from the last load.
    if (Player::instance) {
        playerSphere = Player::instance->sphere();
        characterTransform = Player::instance->character();
    }
    startUp_ = StartRoutine(StartUpSequence());
}

void GameManager::OnDisable() {
    DODestroyStuff();
}

void GameManager::OnDestroy() {
    DODestroyStuff();
    if (instance == this) instance = nullptr;
}

void GameManager::Subscribe() {
    using LM = ListenerManager;
    LM::onRaceModeClicked->AddListener<&GameManager::OnRaceModeClicked>(this);
    LM::onAddPoint->AddListener<&GameManager::AddPoint>(this);
    LM::onPerfectSuccess->AddListener<&GameManager::OnSpritePerfectSuccess>(this);
    LM::onPerfectScale->AddListener<&GameManager::OnParticleEffectScale>(this);
    LM::onPerfect->AddListener<&GameManager::OnPerfect>(this);
    LM::onUpdateWorldBuilder->AddListener<&GameManager::OnUpgradeWorldBuilder>(this);
    LM::onUpdateWorldBuilderDone->AddListener<&GameManager::OnUpgradeWorldBuilderDone>(this);
    LM::doBlockTouch->AddListener<&GameManager::DOBlockTouch>(this);
    LM::onDespawPlatform->AddListener<&GameManager::OnDespawnPlatform>(this);
    LM::onAdd1Diamond->AddListener<&GameManager::Add1Diamond>(this);
    LM::onSelectChallenge->AddListener<&GameManager::OnSelectChallenge>(this);
    LM::onAnimFadeInEnd->AddListener<&GameManager::OnAnimFadeInEnd>(this);
    LM::onAnimFadeOutStart->AddListener<&GameManager::OnAnimFadeOutStart>(this);
    LM::onAnimFadeOutEnd->AddListener<&GameManager::OnAnimFadeOutEnd>(this);
    LM::onPlayerBounce->AddListener<&GameManager::OnPlayerBounced>(this);
    LM::onFeverModeStart->AddListener<&GameManager::OnFeverModeStart>(this);
}

void GameManager::Unsusbcribe() {
    using LM = ListenerManager;
    if (!LM::onAddPoint) return;
    LM::onRaceModeClicked->RemoveListener<&GameManager::OnRaceModeClicked>(this);
    LM::onAddPoint->RemoveListener<&GameManager::AddPoint>(this);
    LM::onPerfectSuccess->RemoveListener<&GameManager::OnSpritePerfectSuccess>(this);
    LM::onPerfectScale->RemoveListener<&GameManager::OnParticleEffectScale>(this);
    LM::onPerfect->RemoveListener<&GameManager::OnPerfect>(this);
    LM::onUpdateWorldBuilder->RemoveListener<&GameManager::OnUpgradeWorldBuilder>(this);
    LM::onUpdateWorldBuilderDone->RemoveListener<&GameManager::OnUpgradeWorldBuilderDone>(this);
    LM::doBlockTouch->RemoveListener<&GameManager::DOBlockTouch>(this);
    LM::onDespawPlatform->RemoveListener<&GameManager::OnDespawnPlatform>(this);
    LM::onAdd1Diamond->RemoveListener<&GameManager::Add1Diamond>(this);
    LM::onSelectChallenge->RemoveListener<&GameManager::OnSelectChallenge>(this);
    LM::onAnimFadeInEnd->RemoveListener<&GameManager::OnAnimFadeInEnd>(this);
    LM::onAnimFadeOutStart->RemoveListener<&GameManager::OnAnimFadeOutStart>(this);
    LM::onAnimFadeOutEnd->RemoveListener<&GameManager::OnAnimFadeOutEnd>(this);
    LM::onPlayerBounce->RemoveListener<&GameManager::OnPlayerBounced>(this);
    LM::onFeverModeStart->RemoveListener<&GameManager::OnFeverModeStart>(this);
}

void GameManager::DODestroyStuff() {
    Swallow([&] {
        UnsubscribeTouch();
        Unsusbcribe();
        if (Challenge* c = Challenge::instance) c->RemoveAllListener();
    });
}

// Screen size in inches and the steering gain that follows from it: a wider screen means a
// longer drag for the same sideways distance, so the gain grows with the width (within 2 to 4).
void GameManager::ScreenInch() {
    rt::DeviceInfo fallback;
    const rt::DeviceInfo* d = rt::Services::Get().device;
    if (!d) d = &fallback;
    const float dpi = d->dpi > 1 ? d->dpi : 160.0f;
    height = float(d->screenHeight) / dpi;
    width = float(d->screenWidth) / dpi;
    // The gain follows the width of the portrait play area. A phone is that play area; a
    // landscape window shows the same road at its height, so its extra width must not make
    // the drag stronger (a 1920x1080 window would otherwise double the gain of 540x960).
    const float playWidth = std::min(float(d->screenWidth), float(d->screenHeight) * 9.0f / 16.0f);
    ratioWidth = std::clamp(playWidth / dpi / 2.3f, 2.0f, 4.0f);
    if (GlobalVariable::isRaceMode()) ratioWidth *= 1.2f;
}

void GameManager::RateUsIncrement() {
    const int count = SaturatingAdd(Saved::rateus_playcount.Get(), 1);
    Saved::rateus_playcount.Set(count);
    const int shown = Saved::numberOfShowRateUs.Get();
    // In 64 bits: a stored count near the top must not wrap the threshold.
    if (int64_t(numberOfPlayToShowRatingWindows) *
            (1 + int64_t(shown) * numberOfPlayToShowRatingWindows_multiplicator) <
        count) {
        Saved::numberOfShowRateUs.Add(1);
        Saved::rateus_playcount.Set(0);
    }
}

rt::Routine GameManager::StartUpSequence() {
    TBUtils::SetFrameRate();
    isOldDevice = TBUtils::isOldDevice();
    ScreenInch();
    positionY = 0;
    co_await rt::NextFrame();

    ScreenInch();
    isGameOver = false;
    if (!Saved::NEVER_SHOW_AGAIN.Get()) {
        if (Saved::FIRST_START_SESSION.Get())
            Saved::FIRST_START_SESSION.Set(false);
        else
            RateUsIncrement();
    }
    if (!RunView::menu) co_await rt::NextFrame();

    co_await rt::NextFrame();
    while (!canContinueAfterFade) co_await rt::NextFrame();

    if (RunCamera* cam = RunView::camera) {
        cam->DOAnimInit([this] { AnimationCameraStart_OnUpdate(); },
                        [this] { AnimationCameraStart_OnComplete(); });
    } else {
        AnimationCameraStart_OnUpdate();
        AnimationCameraStart_OnComplete();
    }
    co_await rt::NextFrame();
    while (!canContinueStart) co_await rt::NextFrame();

    SetRainDrops(false);
    InitRace();
    if (Player::instance) Player::instance->Reset();
    if (RunMenu* m = RunView::menu) {
        m->SetPointText("0");
        m->SetPointVisible(false);
        m->SetDiamondText(Util::GetDiamond());
    }
    startUpRoadLaid_ = true;
    SpawnStartPlatforms();
    UpdateUpgradeManagerPosition();
    ResetUpgradePositions();
    co_await rt::NextFrame();

    // A tap as soon as the road is there starts the run before the title has come in; the
    // title must then stay away, not grow back over the run.
    if (!gameIsStarted)
        if (RunMenu* m = RunView::menu) m->PrepareScale();
    co_await rt::NextFrame();

    while (RateUsManager::isShowing()) co_await rt::NextFrame();

    // A challenge kept over the load reopens its screen, and the title comes when that closes;
    // one launched before this point (from the command line) has closed it already.
    if (!(CountingChallenge() && ChallengeScreenOpen()) && !gameIsStarted)
        if (RunMenu* m = RunView::menu) m->DOStart();
    co_await rt::NextFrame();

    while (waitForAnimFadeOutEnd) co_await rt::NextFrame();
    for (int i = 0; i < 3; ++i) co_await rt::NextFrame();

    if (!Debug::FORCE_ACTIVATE_GAME_OVER_MENU && !waitForAnimFadeOutEnd)
        Swallow([] {
            if (RunMenu* m = RunView::menu) m->ShowCrossPromo();
        });
    ListenerManager::onAnimFadeOutEnd->RemoveListener<&GameManager::OnAnimFadeOutEnd>(this);
}

void GameManager::OnAnimFadeOutEnd() {
    waitForAnimFadeOutEnd = false;
    ListenerManager::onAnimFadeOutEnd->RemoveListener<&GameManager::OnAnimFadeOutEnd>(this);
}

void GameManager::AnimationCameraStart_OnUpdate() {
    UnsubscribeTouch();
    UpdateUpgradeManagerPosition();
}

void GameManager::AnimationCameraStart_OnComplete() {
    // A road laid by an early mode announcement is replaced by the start-up's own a frame
    // later: a touch in between would start a run on a road about to be swept away.
    SpawnStartPlatformsDONE = false;
    SubscribeTouch();
    canContinueStart = true;
}

void GameManager::OnTouchStart(const rt::Gesture&) {
    if (gameIsStarted) return;
    // A touch before the road is laid has nothing to start yet.
    if (!SpawnStartPlatformsDONE || BlockTouch || ChallengeScreenOpen()) return;
    if (RunCamera* cam = RunView::camera) {
        ratioScreenToWorldX = cam->WorldUnitsPerPixel(zDist);
    } else {
        // No camera: the default view (70 degrees vertical) over the device's screen.
        rt::DeviceInfo fallback;
        const rt::DeviceInfo* d = rt::Services::Get().device;
        if (!d) d = &fallback;
        const float h = float(std::max(1, d->screenHeight));
        ratioScreenToWorldX = 2.0f * zDist * 0.7002075f / h;  // tan(35 degrees)
    }
    rt::DeviceInfo fallback;
    const rt::DeviceInfo* d = rt::Services::Get().device;
    screenWidthToWorldX = ratioScreenToWorldX * float((d ? d : &fallback)->screenWidth);
    // Keys and sticks steer in world units: tell them what a drag pixel is worth here.
    const float unitsPerPixel =
        ratioScreenToWorldX * (Debug::FORCE_ACTIVATE_TOUCHV3 ? 1.0f : 1.5f) * ratioWidth;
    if (unitsPerPixel > 0) rt::Input::Get().SetDragPixelsPerUnit(1.0f / unitsPerPixel);
    rt::Input::Get().onTouchStart.RemoveListener<&GameManager::OnTouchStart>(this);
    startRealTime_ = rt::Time::realtimeSinceStartup();
    // What the title screen bought or was given belongs to no run.
    diamondsAtStart_ = Util::GetDiamond();
    PlayerMove();
    gameIsStarted = true;
    ListenerManager::onAnimFadeOutEnd->RemoveListener<&GameManager::OnAnimFadeOutEnd>(this);
    waitForAnimFadeOutEnd = true;
    ListenerManager::onGameStart->Invoke();
    road().TweenBounceSpeed();
    Swallow([] { QuivraKit::OnGameStarted(); });
    Swallow([] { EventManager::OnGameStart(); });
}

void GameManager::OnRaceModeClicked(bool isRaceMode) {
    if (!isRaceMode)
        if (RunMenu* m = RunView::menu) m->SetPointText("0");
    ScreenInch();
    UpdateUpgradeManagerPosition();
    // The mode announced while the scene settles is the one the start-up lays its road in:
    // laying it here too would lay (and report) the start road twice.
    if (!startUpRoadLaid_) return;
    if (PoolManager* pm = PoolManager::instance) {
        for (Platform* p : pm->platforms)
            if (p) p->gameObject()->SetActive(false);
        Util::Shuffle(pm->bots);
    }
    SpawnStartPlatforms();
    InitRace();
}

void GameManager::OnSelectChallenge(ChallengeLevel* level) {
    // As for the mode: a selection made before the start-up's road shapes that road.
    if (!startUpRoadLaid_) {
        Challenge::ApplyGameSpeed(level);
        return;
    }
    positionY = 0;
    UpdateUpgradeManagerPosition();
    if (PoolManager* pm = PoolManager::instance)
        for (Platform* p : pm->platforms)
            if (p) p->gameObject()->SetActive(false);
    SpawnStartPlatforms();
    Challenge::ApplyGameSpeed(level);
}

void GameManager::InitRace() {
    RaceField::For(this)->InitRace(this, isGameOver);
}

void GameManager::Update() {
    if (!playerParent || !playerSphere) return;
    // The shadow stays under the sphere; its height is set at every jump.
    if (playerShadow) {
        rt::Vec3 s = playerShadow->position();
        rt::Vec3 b = playerSphere->position();
        playerShadow->SetPosition({b.x, s.y, b.z});
    }
    UpdateUpgradeManagerPosition();
}
