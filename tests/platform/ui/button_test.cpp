/*
 * Sends touches to the interface by finger, phase and position, and checks the clicks, the pressed
 * state, the tint and whether OnTouch claimed the touch. SetUp builds one button with an image and
 * a counting listener, and runs a frame before the test begins. The return value of OnTouch
 * matters as much as the click, since it says whether the touch belongs to the interface.
 */
#include "platform/ui/button.h"

#include "platform/runtime/scene_object.h"
#include "platform/ui/ui_fixture.h"

namespace rt::test {
namespace {

// Shared by all tests because the listener is a plain function that captures nothing; SetUp sets
// it back to zero.
int clicks = 0;
void Count() {
    ++clicks;
}

class ButtonTest : public UiFixture {
  protected:
    Button* button = nullptr;
    Image* image = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        clicks = 0;
        RectTransform* r = Element("button", canvas, {200, 100});  // 100x50 px at (270, 480)
        image = r->gameObject()->AddComponent<Image>();
        button = r->gameObject()->AddComponent<Button>();
        button->onClick.AddListener(&Count);
        Frame();
    }
    bool Touch(UiTouchPhase p, float x, float y, int finger = 0) {
        return ui.OnTouch(finger, p, x, y);
    }
};

TEST_F(ButtonTest, PressAndReleaseInPlaceClicks) {
    EXPECT_TRUE(Touch(UiTouchPhase::Began, 270, 480));
    // The tint is read only after a frame has run, both for the press and for the release.
    Frame();
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(image->tint, button->pressedColor);
    EXPECT_TRUE(Touch(UiTouchPhase::Moved, 275, 482));  // a tremble, under the threshold
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Touch(UiTouchPhase::Ended, 275, 482));
    EXPECT_EQ(clicks, 1);
    Frame();
    EXPECT_EQ(image->tint, button->normalColor);
    // Once the touch ends, the finger is free again.
    EXPECT_FALSE(ui.claims(0));
}

TEST_F(ButtonTest, NoClickAfterADragOrAReleaseElsewhere) {
    // Dragged past the threshold and back: no click.
    Touch(UiTouchPhase::Began, 270, 480);
    Touch(UiTouchPhase::Moved, 270 + 30, 480);
    Touch(UiTouchPhase::Moved, 270, 480);
    // Leaving the threshold cancels the press for good, so coming back to the same spot does not
    // restore it.
    EXPECT_FALSE(button->pressed());
    Touch(UiTouchPhase::Ended, 270, 480);
    // Released off the button (the finger jumped): no click.
    Touch(UiTouchPhase::Began, 270, 480);
    // The button spans x from 220 to 320, so 470 is well outside it.
    Touch(UiTouchPhase::Ended, 270 + 200, 480);
    // Cancelled: no click.
    Touch(UiTouchPhase::Began, 270, 480);
    Touch(UiTouchPhase::Cancelled, 270, 480);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TouchesOffTheInterfaceAreNotClaimed) {
    EXPECT_FALSE(Touch(UiTouchPhase::Began, 20, 20));
    // The claim is decided where the touch began. A finger that went down off the interface stays
    // unclaimed even when it slides over the button.
    EXPECT_FALSE(Touch(UiTouchPhase::Moved, 270, 480));
    EXPECT_FALSE(Touch(UiTouchPhase::Ended, 270, 480));
    EXPECT_EQ(clicks, 0);
    // Two fingers are independent.
    EXPECT_TRUE(Touch(UiTouchPhase::Began, 270, 480, 1));
    // Finger 0 misses while finger 1 is still holding the button, and must not disturb that press.
    EXPECT_FALSE(Touch(UiTouchPhase::Began, 20, 20, 0));
    EXPECT_TRUE(Touch(UiTouchPhase::Ended, 270, 480, 1));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NonInteractableButtonDoesNotClick) {
    button->interactable = false;
    Frame();
    EXPECT_EQ(image->tint, button->disabledColor);
    // Still an element that blocks touches (it is drawn and in a blocking group).
    EXPECT_TRUE(Touch(UiTouchPhase::Began, 270, 480));
    EXPECT_TRUE(Touch(UiTouchPhase::Ended, 270, 480));
    // A click made from code obeys the same flag as a touch.
    button->Click();
    EXPECT_EQ(clicks, 0);
    // Made non-interactable while held: the release does nothing.
    button->interactable = true;
    Touch(UiTouchPhase::Began, 270, 480);
    button->interactable = false;
    Touch(UiTouchPhase::Ended, 270, 480);
    EXPECT_EQ(clicks, 0);
    button->interactable = true;
    button->Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ChildGraphicHitsItsButton) {
    // The label sits over the button and has no Button of its own, so the touch has to find its
    // way up to the parent.
    RectTransform* label = Element("label", button, {50, 20});
    label->gameObject()->AddComponent<Image>();
    Frame();
    Touch(UiTouchPhase::Began, 270, 480);
    Touch(UiTouchPhase::Ended, 270, 480);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ButtonDestroyedWhileHeldIsForgotten) {
    Touch(UiTouchPhase::Began, 270, 480);
    world.Destroy(button->gameObject());
    Frame();
    // The touch began on the interface, so its end is still claimed although the button no longer
    // exists.
    EXPECT_TRUE(Touch(UiTouchPhase::Ended, 270, 480));
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace rt::test
