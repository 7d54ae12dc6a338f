#pragma once
// The challenge screens of the game scene: the controller on the menu canvas, the screen
// (camera kinds, the scrolling grid of 80 challenges, the description popup), the title
// screen's open button and the background colouring. Works headless too.
namespace rt {
class World;
class SceneObject;
}  // namespace rt
class Challenge;
class ButtonOpenChallenge;
class CanvasBackground;
class CreateChallengeGrid;
class DescriptionChallenge;

namespace GameScene {

struct ChallengeScreens {
    Challenge* challenge = nullptr;
    ButtonOpenChallenge* openButton = nullptr;
    CreateChallengeGrid* grid = nullptr;
    DescriptionChallenge* description = nullptr;
    CanvasBackground* background = nullptr;
};

// menuCanvas: the menu canvas's root object; titleParent: where the open button goes (the
// title screen's group). The background picture follows the main camera when there is one,
// so build the camera first.
ChallengeScreens BuildChallengeScreens(rt::World& w, rt::SceneObject* menuCanvas,
                                       rt::SceneObject* titleParent);

}  // namespace GameScene
