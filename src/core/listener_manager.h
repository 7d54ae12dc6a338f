#pragma once
// The game's event bus: one static event object per kind of happening, raised synchronously
// and heard in the order listeners were added. The component lives on a survivor of the
// loading scene; the events are static so every scene finds them.
#include <memory>
#include <string>

#include "core/event_payloads.h"
#include "platform/runtime/component.h"
#include "platform/runtime/event.h"

// Every event of the game, in field order: X(field, EventClass, payload...).
#define LISTENER_MANAGER_EVENTS(X)                                                  \
    X(onEndlessLevelChanged, OnEndlessLevelChanged, int)                            \
    X(onRaceModeClicked, OnRaceModeClicked, bool)                                   \
    X(onContinueSuccess, OnContinueSuccess)                                         \
    X(onClick, OnClick)                                                             \
    X(doUpdateSmoothCamera, DoUpdateSmoothCamera)                                   \
    X(onAnimFadeInStart, OnAnimFadeInStart)                                         \
    X(onAnimFadeInEnd, OnAnimFadeInEnd)                                             \
    X(onAnimFadeOutStart, OnAnimFadeOutStart)                                       \
    X(onAnimFadeOutEnd, OnAnimFadeOutEnd)                                           \
    X(onSpawnPlatform, OnSpawnPlatform, Platform*)                                  \
    X(onDespawPlatform, OnDespawPlatform, Platform*)                                \
    X(onSelectChallenge, OnSelectChallenge, ChallengeLevel*)                        \
    X(onClickedChallengeCameraType, OnClickedChallengeCameraType, CHALLENGE_CAMERA) \
    X(doBlockTouch, DOBlockTouch, bool)                                             \
    X(onOpenShop, OnOpenShop)                                                       \
    X(onCloseShop, OnCloseShop)                                                     \
    X(onClickDailyGiftStart, OnClickDailyGiftStart)                                 \
    X(onClickDailyGiftEnd, OnClickDailyGiftEnd)                                     \
    X(onSceneLoaded, OnSceneLoaded)                                                 \
    X(onSceneLoading, OnSceneLoading)                                               \
    X(onCollectBonus, OnCollectBonus)                                               \
    X(onFeverModeStart, OnFeverModeStart)                                           \
    X(onFeverModeEnd, OnFeverModeEnd)                                               \
    X(onFeverCountdown, OnFeverCountdown, float)                                    \
    X(onUpdateWorldBuilder, OnUpdateWorldBuilder, int)                              \
    X(onUpdateWorldBuilderDone, OnUpdateWorldBuilderDone, int)                      \
    X(onNightMode, OnNightMode, bool)                                               \
    X(onGameStart, OnGameStart)                                                     \
    X(onGameOver, OnGameOver)                                                       \
    X(onPlayerMove, OnPlayerMove, rt::Vec3)                                         \
    X(onPlayerBounce, OnPlayerBounce)                                               \
    X(onPlatformScale, OnPlatformScale, float)                                      \
    X(onUpdateCurrentCharacter, OnUpdateCurrentKnife, const std::string&)           \
    X(onUpdateCurrentPlatform, OnUpdateCurrentPlatform, const std::string&)         \
    X(onUpdateCurrentCamera, OnUpdateCurrentCamera, const std::string&)             \
    X(onPerfectSuccess, OnPerfectSuccess, PerfectSuccessType)                       \
    X(onPerfect, OnPerfect, rt::Vec3)                                               \
    X(onResetPerfect, OnResetPerfect, rt::Vec3)                                     \
    X(onIdleBounce, OnIdleBounce, rt::Vec3)                                         \
    X(onDiamiond, OnDiamond, int, bool)                                             \
    X(onAdd1Diamond, OnAdd1Diamond)                                                 \
    X(onAddPoint, OnAddPoint, int)                                                  \
    X(onPerfectScale, OnPerfectScale, bool)                                         \
    X(onKnotWheelOfFortune, OnKnotWheelOfFortune)

class ListenerManager : public rt::Component {
  public:
    RT_COMPONENT(ListenerManager)

#define LM_DECLARE_CLASS(field, Class, ...) \
    class Class : public rt::Event<__VA_ARGS__> {};
    LISTENER_MANAGER_EVENTS(LM_DECLARE_CLASS)
#undef LM_DECLARE_CLASS

    // The events always exist (empty until someone listens), so a raise before the bus
    // object is created reaches nobody instead of crashing.
#define LM_DECLARE_FIELD(field, Class, ...) \
    static inline std::unique_ptr<Class> field = std::make_unique<Class>();
    LISTENER_MANAGER_EVENTS(LM_DECLARE_FIELD)
#undef LM_DECLARE_FIELD

    static inline ListenerManager* instance = nullptr;

    // Fresh, empty event objects for every field; every earlier listener is dropped.
    static void InitListeners();
    // The runtime's scene-loaded notification.
    void OnLevelFinishedLoading(int sceneIndex);

  protected:
    // Takes the bus role only when no other living instance holds it. The events are rebuilt
    // before the scene notification is hooked, so a finished load raises onSceneLoaded on the new
    // objects, and only listeners added after this point hear it.
    // GlobalVariable::StartPerfectManager subscribes once per isInit and so belongs after this
    // call.
    void Awake() override;
    // Clears instance only if it points to this object, so a duplicate that removes itself does
    // not unseat the first bus. The static events stay in place, and raising them remains valid
    // without a bus object.
    void OnDestroy() override;
};
