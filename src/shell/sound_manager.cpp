#include "shell/sound_manager.h"

#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "platform/audio/clip_synth.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/time.h"
#include "platform/runtime/world.h"
#include "platform/services/haptics.h"
#include "platform/services/services.h"

SoundManager* SoundManager::Create(rt::World& w) {
    rt::SceneObject* o = w.CreateObject("SoundManager");
    o->SetActive(false);  // the sources are in place before the manager wakes
    o->DontDestroyOnLoad();
    SoundManager* m = o->AddComponent<SoundManager>();
    auto source = [&](const char* clip) {
        // Each source gets a child object of its own, named after its clip.
        rt::AudioSource* s = w.CreateObject(clip, o)->AddComponent<rt::AudioSource>();
        s->SetClip(clip);
        return s;
    };
    m->playerBounce = source("playerBounce");
    m->click = source("click");
    m->diamond = source("diamond");
    m->gameOver = source("gameOver");
    m->perfectScale = source("perfectScale");
    m->perfectSprite = source("perfectSprite");
    m->knotWheelOfFortune = source("knotWheelOfFortune");
    o->SetActive(true);
    return m;
}

bool SoundManager::isActivate() {
    return Saved::ButtonFX.Get();
}

void SoundManager::SetActivate(bool on) {
    Saved::ButtonFX.Set(on);
    // With no manager yet, the choice is only stored; StartUp reads it when one comes up.
    if (instance) {
        if (on)
            instance->SetVolumeOn();
        else
            instance->SetVolumeOff();
    }
    Prefs::Save();
}

bool SoundManager::isVibrationActivate() {
    return Saved::VIBRATION.Get();
}

void SoundManager::ApplyHapticsSwitch() {
    // The haptics service may be absent; the stored setting then stands without effect.
    if (rt::Haptics* h = rt::Services::Get().haptics) h->SetEnabled(isVibrationActivate());
}

void SoundManager::FlipVibration() {
    Saved::VIBRATION.Set(!isVibrationActivate());
    Prefs::Save();
    ApplyHapticsSwitch();
}

void SoundManager::Awake() {
    instance = this;
    ApplyHapticsSwitch();
}

void SoundManager::Start() {
    StartRoutine(StartUp());
}

// The wait comes first because SetVolumeOff already reaches for the listener manager's events. The
// setting is read after the silence, so a choice made during that second counts.
rt::Routine SoundManager::StartUp() {
    while (!ListenerManager::instance) co_await rt::NextFrame();
    SetVolumeOff();
    co_await rt::WaitSeconds(kSilentStart);
    if (isActivate())
        SetVolumeOn();
    else
        SetVolumeOff();
    started_ = true;
}

void SoundManager::SetVolumes(bool on) {
    auto set = [on](rt::AudioSource* s, float v) {
        if (s) s->volume = on ? v : 0;
    };
    set(playerBounce.get(), kPlayerBounceVolume);
    set(click.get(), kClickVolume);
    set(diamond.get(), kDiamondVolume);
    set(gameOver.get(), kGameOverVolume);
    set(perfectScale.get(), kPerfectScaleVolume);
    set(perfectSprite.get(), kPerfectSpriteVolume);
    set(knotWheelOfFortune.get(), kKnotVolume);
}

void SoundManager::SetVolumeOn() {
    SetVolumes(true);
    AddListener();
}

void SoundManager::SetVolumeOff() {
    SetVolumes(false);
    RemoveListener();
}

void SoundManager::AddListener() {
    RemoveListener();  // never twice
    ListenerManager::onPlayerBounce->AddListener<&SoundManager::OnPlayerBounce>(this);
    ListenerManager::onClick->AddListener<&SoundManager::OnClick>(this);
    ListenerManager::onAdd1Diamond->AddListener<&SoundManager::OnAdd1Diamond>(this);
    ListenerManager::onGameOver->AddListener<&SoundManager::OnGameOver>(this);
    ListenerManager::onPerfectScale->AddListener<&SoundManager::OnPerfectScale>(this);
    ListenerManager::onPerfectSuccess->AddListener<&SoundManager::OnPerfectSprite>(this);
    listening_ = true;
}

void SoundManager::RemoveListener() {
    ListenerManager::onPlayerBounce->RemoveListener<&SoundManager::OnPlayerBounce>(this);
    ListenerManager::onClick->RemoveListener<&SoundManager::OnClick>(this);
    ListenerManager::onAdd1Diamond->RemoveListener<&SoundManager::OnAdd1Diamond>(this);
    ListenerManager::onGameOver->RemoveListener<&SoundManager::OnGameOver>(this);
    ListenerManager::onPerfectScale->RemoveListener<&SoundManager::OnPerfectScale>(this);
    ListenerManager::onPerfectSuccess->RemoveListener<&SoundManager::OnPerfectSprite>(this);
    // A pending re-subscribe of the bounce sound would undo switching off.
    bounceBackAt_ = -1;
    bounceQueued_ = false;
    listening_ = false;
}

void SoundManager::PlayFromStart(rt::AudioSource* s) {
    // Without a source nothing counts as played: lastPlayed_ and playCount_ stay as they were.
    if (!s) return;
    s->Play();
    lastPlayed_ = s;
    ++playCount_;
}

void SoundManager::OnPlayerBounce() {
    bounceQueued_ = true;
}
void SoundManager::OnPurchase() {
    PlayFromStart(perfectScale.get());
}
void SoundManager::OnClick() {
    PlayFromStart(click.get());
}
// Also asked for directly by payouts: then it plays only while the sound is on.
void SoundManager::OnAdd1Diamond() {
    if (listening_) PlayFromStart(diamond.get());
}
void SoundManager::OnGameOver() {
    PlayFromStart(gameOver.get());
}

void SoundManager::OnPerfectScale(bool success) {
    // A failed perfect plays nothing and leaves the bounce sound subscribed.
    if (success) PlayInsteadOfBounce(perfectScale.get());
}

void SoundManager::OnPerfectSprite(PerfectSuccessType type) {
    if (type == PerfectSuccessType::SUCCESS) PlayInsteadOfBounce(perfectSprite.get());
}

// The touch-down that made the perfect raised the bounce just before its landing was judged:
// the perfect sound replaces that queued bounce, and a bounce raised within a moment after.
// A timer rather than a routine, so a perfect allocates nothing.
void SoundManager::PlayInsteadOfBounce(rt::AudioSource* s) {
    bounceQueued_ = false;
    ListenerManager::onPlayerBounce->RemoveListener<&SoundManager::OnPlayerBounce>(this);
    PlayFromStart(s);
    bounceBackAt_ = rt::Time::realtimeSinceStartup() + kBounceMuteAfterPerfect;
}

void SoundManager::Update() {
    if (bounceBackAt_ < 0 || rt::Time::realtimeSinceStartup() < bounceBackAt_) return;
    bounceBackAt_ = -1;
    // Removing first keeps a second perfect within the window from subscribing twice.
    ListenerManager::onPlayerBounce->RemoveListener<&SoundManager::OnPlayerBounce>(this);
    ListenerManager::onPlayerBounce->AddListener<&SoundManager::OnPlayerBounce>(this);
}

// After the frame's tweens: a touch-down and the landing it starts are both done by now.
void SoundManager::LateUpdate() {
    if (!bounceQueued_) return;
    bounceQueued_ = false;
    PlayFromStart(playerBounce.get());
}

void SoundManager::OnDestroy() {
    // The subscriptions hold this object's address, so they must go before it does.
    RemoveListener();
    // A newer manager that took the pointer in its Awake keeps it.
    if (instance == this) instance = nullptr;
}
