#pragma once
// The game's sound effects: seven sources on one object that survives scene loads, each played
// from its start when its bus event fires. Switching sound off mutes every source and drops
// the subscriptions; the choice is stored, so it holds across restarts.
#include "core/event_payloads.h"
#include "platform/audio/audio_source.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"

namespace rt {
class World;
}

class SoundManager : public rt::Component {
  public:
    RT_COMPONENT(SoundManager)
    SoundManager() = default;
    SoundManager(const SoundManager& o)
        : rt::Component(o),
          playerBounce(o.playerBounce),
          click(o.click),
          diamond(o.diamond),
          gameOver(o.gameOver),
          perfectScale(o.perfectScale),
          perfectSprite(o.perfectSprite),
          knotWheelOfFortune(o.knotWheelOfFortune) {}

    static inline SoundManager* instance = nullptr;

    // Volumes while sound is on.
    static constexpr float kPlayerBounceVolume = 1, kClickVolume = 0.2f, kDiamondVolume = 0.3f,
                           kGameOverVolume = 1, kPerfectScaleVolume = 1,
                           kPerfectSpriteVolume = 0.5f, kKnotVolume = 1;
    // How long the bounce sound stays unsubscribed after a perfect sound (real seconds).
    static constexpr float kBounceMuteAfterPerfect = 0.1f;
    // Start-up is silent this long (game seconds).
    static constexpr float kSilentStart = 1.0f;

    rt::Ref<rt::AudioSource> playerBounce, click, diamond, gameOver, perfectScale, perfectSprite,
        knotWheelOfFortune;

    // The surviving object with its seven sources, clips in place.
    static SoundManager* Create(rt::World& w);

    // Sound effects on ("ButtonFX" reads 1).
    static bool isActivate();
    // Stores the choice, saves the store, and applies it at once when the manager exists.
    static void SetActivate(bool on);

    // Haptic feedback on ("VIBRATION" reads 1). The haptics switch follows the stored setting
    // from start-up on, so it holds across restarts whether or not a toggle is on screen.
    static bool isVibrationActivate();
    static void ApplyHapticsSwitch();
    // The haptics toggle's press: flips "VIBRATION" (not saved here) and the switch.
    static void FlipVibration();

    void SetVolumeOn();
    void SetVolumeOff();
    void AddListener();
    void RemoveListener();

    void OnPlayerBounce();
    void OnClick();
    void OnAdd1Diamond();
    void OnGameOver();
    void OnPerfectScale(bool success);
    void OnPerfectSprite(PerfectSuccessType type);
    // A shop item bought: the rising chime of a growth, a small celebration.
    void OnPurchase();

    // What this manager played last and how many sounds in all (a device may be absent).
    const rt::AudioSource* lastPlayed() const { return lastPlayed_; }
    int playCount() const { return playCount_; }

    // True once the silent start is over and the stored setting is applied.
    bool started() const { return started_; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    rt::Routine StartUp();
    void SetVolumes(bool on);
    void PlayFromStart(rt::AudioSource* s);
    void PlayInsteadOfBounce(rt::AudioSource* s);

    // Real time at which the bounce sound is subscribed again; negative: nothing pending.
    double bounceBackAt_ = -1;
    // A touch-down's bounce sound waits for the end of the frame: the landing it starts may
    // still turn out a perfect, whose sound replaces it.
    bool bounceQueued_ = false;
    bool started_ = false;
    bool listening_ = false;  // subscribed: sound is on and the silent start is over
    const rt::AudioSource* lastPlayed_ = nullptr;
    int playCount_ = 0;
};
