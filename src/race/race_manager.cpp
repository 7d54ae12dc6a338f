#include "race/race_manager.h"

#include <algorithm>

#include "core/debug.h"
#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "core/util.h"
#include "gameplay/run_view.h"
#include "platform/runtime/scene_object.h"
#include "platform/tween/shortcuts.h"
#include "race/race_endings.h"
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
      textRank(o.textRank),
      textResult(o.textResult),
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
    resultPop_.Kill();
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

// The bar shows how far the road's end is; a challenge's road has none.
void RaceManager::ShowBar(bool isRaceMode) {
    if (raceProgression)
        raceProgression->gameObject()->SetActive(!RaceLinks::ChallengeRuns() &&
                                                 (isRaceMode || ForcedLevels()));
}

void RaceManager::Refresh() {
    ShowBar(GlobalVariable::isRaceMode());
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
    // The rank shows from the race's start; nothing of a race stays up outside one.
    Show(textRank, false);
    Show(textResult, false);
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
    ShowBar(isRaceMode);
}

void RaceManager::OnGameStart() {
    if (ForcedLevels()) Refresh();
    if (!textInGame) return;
    if (GlobalVariable::isRaceMode()) {
        Show(textInGame, true);
        Show(textRank, true);
        if (textNumRace) textInGame->text = textNumRace->text;
        ShowRaceScore();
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
    ShowBar(GlobalVariable::isRaceMode());
}

void RaceManager::OnEndlessLevelChanged(int levelEndless) {
    if (ForcedLevels() && textInGame)
        textInGame->text =
            TBLocalizationManager::TranslateNumber("LEVEL_X", "LEVEL {[XXX]}", levelEndless);
}

// A race scores nothing per landing: its score is what it pays at the end, shown from the
// start instead of a 0 that never moves.
void RaceManager::ShowRaceScore() {
    if (RunMenu* m = RunView::menu) m->SetPointText(std::to_string(RaceEndings::RaceScore()));
}

void RaceManager::ShowResult(const std::string& text) {
    if (textNumRace) textNumRace->text = text;
    // A passed level ends through the same touchdown as a race; its own "LEVEL n PASSED" says
    // it, and a race banner over it would be a second, overlapping outcome.
    if (!GlobalVariable::isRaceMode()) return;
    rt::Text* t = textResult.get();
    if (!t) return;
    Show(textRank, false);  // the outcome says it all, in the rank's place
    rt::Transform* tr = t->transform();
    if (!t->gameObject()->activeSelf() || t->text != text) {
        t->text = text;
        t->gameObject()->SetActive(true);
        resultPop_.Kill();
        tr->SetLocalScale({kResultPopFrom, kResultPopFrom, 1});
    }
    // The end of a race stops every tween right after writing its outcome: the pop starts
    // again (the victory hops write it every frame) until it has grown the label in. It runs
    // on real time, the game clock being frozen.
    if (tr->localScale().x < 1 && !resultPop_.IsActive())
        resultPop_ = rt::DOScale(tr, 1.0f, 0.35f).SetEase(rt::Ease::OutBack).SetRealClock();
}

const std::string& RaceManager::GetSkinPathAvoiding(const std::vector<std::string>& taken) {
    auto free = [&](const std::string& p, size_t upTo) {
        return std::find(taken.begin(), taken.begin() + std::ptrdiff_t(upTo), p) ==
               taken.begin() + std::ptrdiff_t(upTo);
    };
    // Every model taken: repeat one, but still never the one the player wears (first in line).
    for (size_t upTo : {taken.size(), std::min<size_t>(taken.size(), 1)})
        for (size_t i = 0; i < allSkins.size(); ++i)
            if (free(GetSkinPath(), upTo)) return skinPath;
    return GetSkinPath();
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
