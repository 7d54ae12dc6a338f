/*
 * Each class keeps the wanted value as public data and copies it in its copy constructor, so a
 * clone applies the same value to its own element. The Awake and Start ones act once, while the
 * image colour is applied again at each enable.
 */
#pragma once
// Small fixes an interface element applies to itself: its mask on or off, a stored position,
// an underlined label, a forced image colour, a fixed text.
#include <string>

#include "platform/math/vec.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

class ActivateMask : public rt::Component {
  public:
    RT_COMPONENT(ActivateMask)
    ActivateMask() = default;
    ActivateMask(const ActivateMask& o) : rt::Component(o), enabledMe(o.enabledMe) {}
    // Start writes this either way, so false switches off a mask that was on.
    bool enabledMe = true;

  protected:
    void Start() override;
};

class ForceRectransformPosition : public rt::Component {
  public:
    RT_COMPONENT(ForceRectransformPosition)
    ForceRectransformPosition() = default;
    ForceRectransformPosition(const ForceRectransformPosition& o)
        : rt::Component(o), x(o.x), y(o.y), z(o.z) {}
    // Unless these are filled in, Awake moves the element to anchored position 0, 0.
    float x = 0, y = 0, z = 0;
    // Takes the values from where the element stands now; a clone made afterwards copies them and
    // moves there in its Awake.
    void SaveCurrentPosition();

  protected:
    void Awake() override;
};

class ForceTextUnderline : public rt::Component {
  public:
    RT_COMPONENT(ForceTextUnderline)
    ForceTextUnderline() = default;
    ForceTextUnderline(const ForceTextUnderline& o) : rt::Component(o), text(o.text) {}
    rt::Ref<rt::Text> text;  // its own label when not set
    void OnCloned(const rt::CloneMap& m) override { m.Remap(text); }

  protected:
    void Awake() override;
};

class ForceUiImageColor : public rt::Component {
  public:
    RT_COMPONENT(ForceUiImageColor)
    ForceUiImageColor() = default;
    ForceUiImageColor(const ForceUiImageColor& o)
        : rt::Component(o), color(o.color), image(o.image) {}
    rt::Color color = rt::Color::White();
    rt::Ref<rt::Image> image;  // its own image when not set
    void OnCloned(const rt::CloneMap& m) override { m.Remap(image); }

  protected:
    // Runs at each enable as well as in Start, so a colour written while the element was off is
    // overridden when it comes back.
    void OnEnable() override { Apply(); }
    void Start() override { Apply(); }

  private:
    void Apply();
};

class SetText : public rt::Component {
  public:
    RT_COMPONENT(SetText)
    SetText() = default;
    SetText(const SetText& o) : rt::Component(o), iOSText(o.iOSText), AndroidText(o.AndroidText) {}
    std::string iOSText = "Open Leaderboard";
    std::string AndroidText = "Open Leaderboard";

  protected:
    void Awake() override;
};
