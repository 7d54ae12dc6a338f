#pragma once
// The pause panel of a run. Escape, a controller's Start or B, and the window losing focus or
// being minimised pause a run in play: the game clock stops (the time scale the game set is
// kept), the panel offers resume, sound and quit to title. Back or Start again resumes (Back
// reaches it through the back-button router, which closes popups first).
// Quitting ends the run as a game over does, so its score and diamonds are kept.
// On a touch screen (tapToResume) Resume only hides the panel and shows "Tap to resume": the
// clock starts again when a finger comes down, so play never goes on under a finger that is
// not there yet; that finger then steers.
#include <string>

#include "platform/input/gesture.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

class PauseMenu : public rt::Component {
  public:
    RT_COMPONENT(PauseMenu)
    PauseMenu() = default;
    PauseMenu(const PauseMenu& o)
        : rt::Component(o),
          canvasGroup(o.canvasGroup),
          soundLabel(o.soundLabel),
          soundOnText(o.soundOnText),
          soundOffText(o.soundOffText),
          resumeHint(o.resumeHint),
          soundUnavailableText(o.soundUnavailableText) {}

    static inline PauseMenu* instance = nullptr;

    rt::Ref<rt::CanvasGroup> canvasGroup;
    rt::Ref<rt::Text> soundLabel;
    std::string soundOnText = "Sound: on", soundOffText = "Sound: off";  // in the player's language
    rt::Ref<rt::SceneObject> resumeHint;     // shown while a resume waits for a finger
    static inline bool tapToResume = false;  // set where the screen is a touch screen
    std::string soundUnavailableText = "Sound unavailable";  // no audio device could be opened

    bool isPaused() const { return paused_; }
    bool waitsForTap() const { return waitingForTap_; }
    // A run is in play: started, not over, not frozen by the game (shake, continue offer).
    static bool CanPause();
    // Sound can be heard when switched on: an audio device is open (a run without any output,
    // as headless, has nobody listening and keeps the switch).
    static bool SoundAvailable();

    void Pause();
    void Resume();
    void ToggleSound();
    void QuitToTitle();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void OnPauseButton();
    void OnFocus(bool focused);
    void OnApplicationPause(bool paused);
    void OnTouchStart(const rt::Gesture&);
    void ShowHint(bool shown);
    void Unpause();
    void Show(bool shown);
    void ShowSoundState();
    bool paused_ = false;
    bool waitingForTap_ = false;
};
