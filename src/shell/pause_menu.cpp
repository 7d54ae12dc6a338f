#include "shell/pause_menu.h"

#include "gameplay/game_manager.h"
#include "platform/audio/audio_output.h"
#include "platform/input/input.h"
#include "platform/runtime/time.h"
#include "platform/runtime/world.h"
#include "platform/ui/button.h"
#include "shell/sound_manager.h"

void PauseMenu::Awake() {
    instance = this;
    Show(false);
}

void PauseMenu::OnEnable() {
    auto& in = rt::Input::Get();
    in.onPause.AddListener<&PauseMenu::OnPauseButton>(this);
    in.onTouchStart.AddListener<&PauseMenu::OnTouchStart>(this);
    world().onApplicationFocus.AddListener<&PauseMenu::OnFocus>(this);
    world().onApplicationPause.AddListener<&PauseMenu::OnApplicationPause>(this);
}

void PauseMenu::OnDisable() {
    auto& in = rt::Input::Get();
    in.onPause.RemoveListener<&PauseMenu::OnPauseButton>(this);
    in.onTouchStart.RemoveListener<&PauseMenu::OnTouchStart>(this);
    world().onApplicationFocus.RemoveListener<&PauseMenu::OnFocus>(this);
    world().onApplicationPause.RemoveListener<&PauseMenu::OnApplicationPause>(this);
}

void PauseMenu::OnDestroy() {
    // A reload while paused must not leave the next run's clock standing.
    if (paused_) rt::Time::SetPaused(false);
    if (instance == this) instance = nullptr;
}

bool PauseMenu::CanPause() {
    const GameManager* gm = GameManager::instance;
    return gm && gm->gameIsStarted && !gm->isGameOver && !gm->fallInProgress &&
           rt::Time::timeScale() > 0;
}

void PauseMenu::Pause() {
    if (waitingForTap_) {  // paused again before the finger came: the panel again
        waitingForTap_ = false;
        ShowHint(false);
        Show(true);
        return;
    }
    if (paused_ || !CanPause()) return;
    paused_ = true;
    rt::Time::SetPaused(true);
    // A drag in progress ends here, so the ball does not lurch when play goes on.
    rt::Input::Get().ReleaseAllFingers();
    ShowSoundState();
    Show(true);
}

void PauseMenu::Resume() {
    if (!paused_ || waitingForTap_) return;
    Show(false);
    if (tapToResume) {
        waitingForTap_ = true;
        ShowHint(true);
        return;
    }
    Unpause();
}

void PauseMenu::Unpause() {
    paused_ = waitingForTap_ = false;
    ShowHint(false);
    rt::Time::SetPaused(false);
    Show(false);
}

void PauseMenu::OnTouchStart(const rt::Gesture&) {
    if (waitingForTap_) Unpause();
}

void PauseMenu::ShowHint(bool shown) {
    if (rt::SceneObject* h = resumeHint.get()) h->SetActive(shown);
}

bool PauseMenu::SoundAvailable() {
    const rt::AudioOutput* out = rt::AudioOutput::Current();
    return !out || out->isOpen();
}

void PauseMenu::ToggleSound() {
    if (!SoundAvailable()) return;  // the switch would change nothing a player can hear
    SoundManager::SetActivate(!SoundManager::isActivate());
    ShowSoundState();
}

void PauseMenu::QuitToTitle() {
    if (paused_) Unpause();
    if (GameManager* gm = GameManager::instance) gm->QuitRun();
}

void PauseMenu::OnPauseButton() {
    if (paused_ && !waitingForTap_)
        Resume();
    else
        Pause();
}

void PauseMenu::OnFocus(bool focused) {
    if (!focused) Pause();
}

void PauseMenu::OnApplicationPause(bool pausedByOs) {
    if (pausedByOs) Pause();
}

void PauseMenu::Show(bool shown) {
    if (!canvasGroup) return;
    // Alpha alone would leave an unseen menu that still takes touches, so the three change
    // together.
    canvasGroup->alpha = shown ? 1.0f : 0.0f;
    canvasGroup->interactable = shown;
    canvasGroup->blocksTouches = shown;
}

void PauseMenu::ShowSoundState() {
    if (!soundLabel) return;
    const bool available = SoundAvailable();
    soundLabel->text = !available                   ? soundUnavailableText
                       : SoundManager::isActivate() ? soundOnText
                                                    : soundOffText;
    if (rt::Button* b = soundLabel->gameObject()->GetComponentInParent<rt::Button>())
        b->interactable = available;
}
