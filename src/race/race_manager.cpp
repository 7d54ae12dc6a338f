#include "race/race_manager.h"

#include "core/debug.h"
#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "core/util.h"
#include "platform/runtime/scene_object.h"
#include "race/race_links.h"
#include "shell/tb_localization_manager.h"

namespace Tobrelle::Pogward::Race {

using LM = ListenerManager;

namespace {
// Levels are shown forced (one level number per road) outside challenges.
bool ForcedLevels() {
    return Debug::FORCE_LEVELS && !RaceLinks::ChallengeRuns();
}
std::string EndlessLabel() {
    return TBLocalizationManager::TranslateNumber("LEVEL_X", "LEVEL {[XXX]}",
                                                  GlobalVariable::ENDLESS_LEVEL());
}
std::string RaceLabel() {
    return TBLocalizationManager::TranslateNumber("RACE_X", "RACE {[XXX]}",
                                                  GlobalVariable::RACE_LEVEL());
}
}  // namespace

RaceManager::RaceManager(const RaceManager& o)
    : rt::Component(o),
      progressionRace(o.progressionRace),
      raceProgression(o.raceProgression),
      textNumRace(o.textNumRace),
      textNumberOfRacers(o.textNumberOfRacers),
      textENDLESS(o.textENDLESS),
      textInGame(o.textInGame),
      canvasGroup(o.canvasGroup),
      allSkins(o.allSkins) {}

float RaceManager::distZEnd() {
    return GlobalVariable::distZEnd();
}

int RaceManager::BotsForLevel(int level) {
    return int(float(level) * 1.5f + 1.0f);
}

void RaceManager::Show(const rt::Ref<rt::Text>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

void RaceManager::Awake() {
    instance = this;
    Util::Shuffle(allSkins);
}

void RaceManager::OnDestroy() {
    Unsubscribe();
    if (instance == this) instance = nullptr;
}

void RaceManager::Start() {
    StartRoutine(StartUp());
}

void RaceManager::OnEnable() {
    Refresh();
}

rt::Routine RaceManager::StartUp() {
    while (!LM::instance) co_await rt::NextFrame();
    LM::onSelectChallenge->AddListener<&RaceManager::OnSelectChallenge>(this);
    LM::onCloseShop->AddListener<&RaceManager::Refresh>(this);
    OnClickedRacedMode(GlobalVariable::isRaceMode());
    Show(textInGame, false);
    LM::onRaceModeClicked->AddListener<&RaceManager::OnClickedRacedMode>(this);
    LM::onGameStart->AddListener<&RaceManager::OnGameStart>(this);
    LM::onSceneLoaded->AddListener<&RaceManager::OnSceneLoaded>(this);
    LM::onSceneLoading->AddListener<&RaceManager::OnSceneLoaded>(this);
    LM::onEndlessLevelChanged->AddListener<&RaceManager::OnEndlessLevelChanged>(this);
    subscribed_ = true;
    Refresh();
}

void RaceManager::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    LM::onSelectChallenge->RemoveListener<&RaceManager::OnSelectChallenge>(this);
    LM::onCloseShop->RemoveListener<&RaceManager::Refresh>(this);
    LM::onRaceModeClicked->RemoveListener<&RaceManager::OnClickedRacedMode>(this);
    LM::onGameStart->RemoveListener<&RaceManager::OnGameStart>(this);
    LM::onSceneLoaded->RemoveListener<&RaceManager::OnSceneLoaded>(this);
    LM::onSceneLoading->RemoveListener<&RaceManager::OnSceneLoaded>(this);
    LM::onEndlessLevelChanged->RemoveListener<&RaceManager::OnEndlessLevelChanged>(this);
}

void RaceManager::Refresh() {
    if (RaceLinks::ChallengeRuns()) {
        gameObject()->SetActive(false);
        return;
    }
    levelRace = Debug::FORCE_LEVELS ? 1 : GlobalVariable::RACE_LEVEL();
    numOfBotsToSpawn = BotsForLevel(levelRace);
    Show(textInGame, false);
    if (!Debug::isInit() || !textInGame) return;
    if (Debug::FORCE_LEVELS && textNumRace)
        textInGame->text = GlobalVariable::isRaceMode() ? textNumRace->text : EndlessLabel();
    else if (textNumRace)
        textInGame->text = textNumRace->text;
}

void RaceManager::OnClickedRacedMode(bool isRaceMode) {
    Show(textInGame, false);
    Show(textNumRace, isRaceMode);
    Show(textNumberOfRacers, isRaceMode);
    Show(textENDLESS, !isRaceMode);
    if (textENDLESS) textENDLESS->text = EndlessLabel();
    if (isRaceMode) {
        if (textNumRace) textNumRace->text = RaceLabel();
        if (textInGame) textInGame->text = RaceLabel();
    } else if (ForcedLevels() && textInGame) {
        textInGame->text = EndlessLabel();
    }
    if (textNumberOfRacers)
        textNumberOfRacers->text = TBLocalizationManager::TranslateNumber(
            "X_PLAYERS", "{[XXX]} players", numOfBotsToSpawn + 1);
    if (raceProgression) raceProgression->gameObject()->SetActive(isRaceMode || ForcedLevels());
}

void RaceManager::OnGameStart() {
    if (ForcedLevels()) Refresh();
    if (!textInGame) return;
    if (GlobalVariable::isRaceMode()) {
        Show(textInGame, true);
        if (textNumRace) textInGame->text = textNumRace->text;
    } else if (ForcedLevels()) {
        Show(textInGame, true);
        textInGame->text = EndlessLabel();
    } else {
        Show(textInGame, false);
    }
}

void RaceManager::OnSceneLoaded() {
    Refresh();
    OnClickedRacedMode(GlobalVariable::isRaceMode());
    Refresh();
}

void RaceManager::OnSelectChallenge(ChallengeLevel* challengeLevel) {
    gameObject()->SetActive(RaceLinks::TypeIsNone(challengeLevel));
}

void RaceManager::OnEndlessLevelChanged(int levelEndless) {
    if (ForcedLevels() && textInGame)
        textInGame->text =
            TBLocalizationManager::TranslateNumber("LEVEL_X", "LEVEL {[XXX]}", levelEndless);
}

const std::string& RaceManager::GetSkinPath() {
    if (!allSkins.empty()) {
        std::string first = std::move(allSkins.front());
        allSkins.erase(allSkins.begin());
        allSkins.push_back(std::move(first));
        skinPath = allSkins.back();
    }
    return skinPath;
}

}  // namespace Tobrelle::Pogward::Race
