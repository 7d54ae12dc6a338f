#pragma once
// The race screens on the menu canvas: the mode button of the title screen, the labels
// "RACE n", "n players" and "LEVEL n", the progress bar with its marker, the corner label
// and the ball's own rank label, with the race controller that drives them.
namespace rt {
class World;
class SceneObject;
class Text;
}  // namespace rt
namespace Tobrelle::Pogward::Race {
class RaceManager;
class ButtonSwitchMode;
class ProgressionRace;
}  // namespace Tobrelle::Pogward::Race
class TextRaceModeLevelCorner;

namespace GameScene {

struct RaceScreens {
    Tobrelle::Pogward::Race::RaceManager* raceManager = nullptr;
    Tobrelle::Pogward::Race::ButtonSwitchMode* modeButton = nullptr;
    Tobrelle::Pogward::Race::ProgressionRace* progression = nullptr;
    TextRaceModeLevelCorner* corner = nullptr;
    rt::Text* playerRank = nullptr;  // hand to RaceField::playerRankLabel
};

// root: the menu canvas; title: the title screen's group (the mode button scales in with it).
RaceScreens BuildRaceScreens(rt::World& w, rt::SceneObject* root, rt::SceneObject* title);
// The note that says why the challenges button is dimmed in race mode, built over that button
// (after it, so that it is on top).
void BuildChallengesLockedHint(rt::World& w, rt::SceneObject* title);

}  // namespace GameScene
