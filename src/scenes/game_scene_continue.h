#pragma once
// The continue popup: a dimmed screen with a card holding the countdown digit inside a
// filling ring, the button that plays a rewarded video and the decline control. Starts
// hidden (alpha 0, no touches); the continue offer drives it through these parts.
namespace rt {
class World;
class Canvas;
class CanvasGroup;
class RectTransform;
class Image;
class Text;
class Button;
}  // namespace rt

struct ContinuePopupParts {
    rt::Canvas* canvas = nullptr;                          // the popup's input receiver
    rt::CanvasGroup* canvasGroup = nullptr;                // the popup's own group
    rt::CanvasGroup* canvasGroupButtonContinue = nullptr;  // wraps the video button
    rt::RectTransform* buttonShowRewardedVideo = nullptr;  // pulses on every tick, rests at 0.9
    rt::Button* watchButton = nullptr;
    rt::Button* noThanksButton = nullptr;
    rt::Image* imageFill = nullptr;  // ring gauge, fill amount 0 to 1
    rt::Text* countDown = nullptr;
};

namespace GameScene {
ContinuePopupParts BuildContinuePopup(rt::World& w);
}
