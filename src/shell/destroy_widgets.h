#pragma once
// Elements that leave the menu by themselves: ones this platform never shows (DestroyIfAndroid
// and three leftover marks, gone at creation) and one that goes when the game-over panel is
// built in.
#include "platform/runtime/component.h"

// Removes its object at start: on this platform the element is not shown.
class DestroyIfAndroid : public rt::Component {
  public:
    RT_COMPONENT(DestroyIfAndroid)

  protected:
    void Start() override;
};

class DestroyIfGameOverMenuEnabled : public rt::Component {
  public:
    RT_COMPONENT(DestroyIfGameOverMenuEnabled)

  protected:
    void Start() override;

  private:
    rt::Routine WaitForTheCohort();
};

// Each removes its own object as soon as it is created.
class SelfDestroyingMark : public rt::Component {
  protected:
    void Awake() override;
};
class ButtonBackgroundGreen : public SelfDestroyingMark {
  public:
    RT_COMPONENT(ButtonBackgroundGreen)
};
class ButtonRedPoint : public SelfDestroyingMark {
  public:
    RT_COMPONENT(ButtonRedPoint)
};
class PlayerRedPoint : public SelfDestroyingMark {
  public:
    RT_COMPONENT(PlayerRedPoint)
};
