#pragma once
// What a window shows while the stand-in publisher kit plays an advertisement: a calm dark
// full-screen panel with a title, the seconds left and a close control, drawn above every
// other canvas. It swallows every touch while shown, so the game underneath never hears one.
// Without an advertisement it is invisible and lets touches through.
#include <cstdint>

#include "platform/math/vec.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/world.h"

namespace rt {
class Button;
class CanvasGroup;
class StandInPublisherKit;
class Text;
}  // namespace rt

class AdPlaceholder : public rt::Component {
  public:
    RT_COMPONENT(AdPlaceholder)
    AdPlaceholder() = default;
    AdPlaceholder(const AdPlaceholder& o)
        : rt::Component(o),
          group(o.group),
          title(o.title),
          countdown(o.countdown),
          note(o.note),
          close(o.close) {}

    // Above every other canvas, the scene cover included.
    static constexpr int kSortingOrder = 1000;
    static constexpr const char* kInterstitialTitle = "Advertisement";
    static constexpr const char* kVideoTitle = "Rewarded video";
    static constexpr const char* kInterstitialNote = "Stand-in advertisement";
    static constexpr const char* kVideoNote = "Stand-in video\nClosing early gives no reward";
    static constexpr uint32_t kIconClose = 0xf00d;

    // Builds the placeholder on its own object, which survives scene loads. Call once when a
    // window exists; a second call returns the one already made.
    static AdPlaceholder* Create(rt::World& w);
    static inline AdPlaceholder* instance = nullptr;

    rt::Ref<rt::CanvasGroup> group;
    rt::Ref<rt::Text> title;
    rt::Ref<rt::Text> countdown;
    rt::Ref<rt::Text> note;
    rt::Ref<rt::Button> close;

    bool shown() const { return shown_; }
    // The close control: ends the advertisement now (a video counts as not watched).
    void OnClose();

  protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

  private:
    enum class Kind : uint8_t { None, Interstitial, Video };

    static rt::StandInPublisherKit* Kit();
    // Follows the kit: shown or hidden, title, countdown.
    void Refresh();
    void SetShown(bool on);

    bool shown_ = true;  // so the first refresh hides it whatever it was built as
    Kind kind_ = Kind::None;
    int shownSeconds_ = -1;
};
