#pragma once
// The night-mode toggle on its menu button: flips the stored setting, swaps the moon and sun
// icons, gives the fog (and the sky behind it) the night colour or the background's day
// colour, and announces the change on the bus (onNightMode).
#include "platform/math/vec.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/graphic.h"

class NightModeIconHandler : public rt::Component {
  public:
    RT_COMPONENT(NightModeIconHandler)
    NightModeIconHandler() = default;
    NightModeIconHandler(const NightModeIconHandler& o)
        : rt::Component(o),
          spriteNight(o.spriteNight),
          spriteSun(o.spriteSun),
          image(o.image),
          colorNight(o.colorNight) {}

    static inline NightModeIconHandler* instance = nullptr;

    // Icons are glyphs of the icon font.
    uint32_t spriteNight = 0, spriteSun = 0;
    rt::Ref<rt::Image> image;
    rt::Color colorNight = rt::Color::Black();

    static bool NightModeEnabled();
    static void NightModeEnabled(bool on);
    // The day colour of the fog: the background's current colour.
    static rt::Color colorSun();

    void OnClicked();
    void SetColorFog();
    void OnSceneLoaded();

    void OnCloned(const rt::CloneMap& m) override { m.Remap(image); }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    rt::Routine FollowTheBackground();
    void ApplyFog();
    // After a level change the background recolours the fog for the day: night wins again.
    void OnEndlessLevelChanged(int) { ApplyFog(); }
};
