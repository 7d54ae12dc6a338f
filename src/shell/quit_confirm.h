#pragma once
// "Quit the game?" with yes and no: what Back asks on the title screen before the game
// closes, so a stray Escape or controller press never throws the player out.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/canvas_group.h"

class QuitConfirm : public rt::Component {
  public:
    RT_COMPONENT(QuitConfirm)
    QuitConfirm() = default;
    QuitConfirm(const QuitConfirm& o) : rt::Component(o), canvasGroup(o.canvasGroup) {}

    static inline QuitConfirm* instance = nullptr;

    rt::Ref<rt::CanvasGroup> canvasGroup;

    bool isShown() const { return shown_; }
    void Show();
    void Hide();
    // Yes: the game closes as when the window is closed.
    void Quit();

    void OnCloned(const rt::CloneMap& m) override { m.Remap(canvasGroup); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Apply();
    bool shown_ = false;
};
