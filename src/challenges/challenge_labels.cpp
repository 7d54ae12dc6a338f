/*
 * Stores each text before looking for the menu, so the getters return the last value even without
 * one; a menu created later is not filled in from here.
 */
#include "challenges/challenge_labels.h"

#include "shell/canvas_menu_manager.h"

using Tobrelle::Menu::CanvasMenuManager;

void ChallengeLabels::SetChallengeType(const std::string& text) {
    challengeType_ = text;
    if (auto* menu = CanvasMenuManager::instance)
        if (menu->challengeType) menu->challengeType->text = text;
}

void ChallengeLabels::SetChallengeTarget(const std::string& text) {
    challengeTarget_ = text;
    if (auto* menu = CanvasMenuManager::instance)
        if (menu->challengeTarget) menu->challengeTarget->text = text;
}
