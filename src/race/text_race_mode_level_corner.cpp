/*
 * Keeps a corner label in step with the race level by rewriting it on mode, game and scene events
 * while race mode is on.
 */
#include "race/text_race_mode_level_corner.h"

#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "shell/tb_localization_manager.h"

using LM = ListenerManager;

void TextRaceModeLevelCorner::Start() {
    StartRoutine(StartUp());
}

// Waits frame by frame for the listener manager, then subscribes.
rt::Routine TextRaceModeLevelCorner::StartUp() {
    while (!LM::instance) co_await rt::NextFrame();
    LM::onRaceModeClicked->AddListener<&TextRaceModeLevelCorner::OnRaceModeClicked>(this);
    LM::onGameStart->AddListener<&TextRaceModeLevelCorner::Refresh>(this);
    LM::onSceneLoaded->AddListener<&TextRaceModeLevelCorner::Refresh>(this);
    LM::onSceneLoading->AddListener<&TextRaceModeLevelCorner::Refresh>(this);
    // Fills the label at once, since events fired before the subscription were missed.
    Refresh();
}

void TextRaceModeLevelCorner::Refresh() {
    if (!GlobalVariable::isRaceMode() || !textCorner) return;
    textCorner->text = TBLocalizationManager::TranslateNumber("RACE_X", "RACE {[XXX]}",
                                                              GlobalVariable::RACE_LEVEL());
}
