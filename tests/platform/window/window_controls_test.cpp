// Keys and game controllers reach the steering controls through the window's event handling;
// a controller is simulated with SDL's virtual joystick.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/input.h"
#include "platform/input/steer_controls.h"
#include "platform/runtime/world.h"
#include "platform/window/screen.h"
#include "platform/window/window.h"

namespace rt {
namespace {

// Hands SDL events to the window and looks at what the steering controls make of them. HandleEvent
// changes the controls directly, so direction() can be read at once; touch starts go through Input
// and need a world step first.
class WindowControls : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::SetSize(540, 960);
        win.SetControls(&controls);
    }
    void Feed(const SDL_Event& e) { win.HandleEvent(&e, world); }
    // All fields but the type, key code and repeat flag are zero, so the window has only the key
    // code to tell keys apart.
    void Key(SDL_Keycode k, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        e.key.repeat = repeat ? 1 : 0;
        Feed(e);
    }
    // Drains SDL's own queue, where the virtual controller's events arrive; made-up events skip
    // the queue and go straight to Feed.
    void Pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Feed(e);
    }
    World world;
    Window win;
    SteerControls controls;
};

TEST_F(WindowControls, ArrowsAndLettersHoldDirections) {
    Key(SDLK_LEFT, true);
    EXPECT_EQ(controls.direction(), -1);
    Key(SDLK_LEFT, false);
    Key(SDLK_d, true);
    EXPECT_EQ(controls.direction(), 1);
    // Focus lost mid-press: nothing stays held.
    SDL_Event e{};
    // D is still down here and gets no key-up, so only the focus event can clear the direction.
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Feed(e);
    EXPECT_EQ(controls.direction(), 0);
}

TEST_F(WindowControls, TheMouseWheelGoesOutWithThePointerAndItsDirection) {
    std::vector<Vec3> turns;
    win.SetWheelCallback([&](float x, float y, float steps) { turns.push_back({x, y, steps}); });
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = -1;
    e.wheel.mouseX = 100;
    e.wheel.mouseY = 700;
    Feed(e);
    e.wheel.preciseY = 2;
    // The event is reused with the pointer unmoved: 2 steps, flipped, arrive as -2.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling turns the sign round
    Feed(e);
    // preciseY is still 2, so if this event got through, a third entry would fail the size check
    // below.
    e.wheel.which = SDL_TOUCH_MOUSEID;  // made up from a touch: the touch itself scrolls
    Feed(e);
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_EQ(turns[0].x, 100);
    EXPECT_EQ(turns[0].y, 700);
    EXPECT_EQ(turns[0].z, -1);
    EXPECT_EQ(turns[1].z, -2);
}

TEST_F(WindowControls, ATouchscreenFingerIsTheSteeringFingerAndKeepsTheKeysOff) {
    Input& in = world.Extension<Input>();
    in.AddSource(&controls);
    win.SetTouchCallback([&in](int f, int p, float x, float y) {
        in.PushTouch(f,
                     p == Window::kDown   ? TouchPhase::Down
                     : p == Window::kMove ? TouchPhase::Move
                                          : TouchPhase::Up,
                     x, y);
    });
    // Static because the listener captures nothing; reset by hand since statics outlive a single
    // run of the test.
    static int starts;
    static int startFinger;
    starts = 0;
    startFinger = -1;
    in.onTouchStart.AddListener([](const Gesture& g) {
        ++starts;
        startFinger = g.fingerIndex;
    });
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    // An id far from 0 shows that the window numbers fingers itself: the listener must see 0.
    e.tfinger.fingerId = 12345;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.5f;
    Feed(e);
    Key(SDLK_LEFT, true);  // held while the finger steers: stays out of its way
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(startFinger, 0) << "the game steers with finger 0";
    EXPECT_TRUE(in.IsFingerDown(0));
    EXPECT_FALSE(controls.fingerDown());
    e.type = SDL_FINGERUP;
    // Only the finger lifts. Left has been held all along, so the controls must press without a
    // new key event.
    Feed(e);
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
    EXPECT_TRUE(controls.fingerDown()) << "the key takes finger 0 once the finger lifts";
    // controls is destroyed before world, so it is taken out while both still exist.
    in.RemoveSource(&controls);
}

TEST_F(WindowControls, AVirtualControllerSteersTapsAndCanBeUnplugged) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* joy = SDL_JoystickOpen(index);  // the handle we push values through
    ASSERT_TRUE(joy);
    // Attaching queues a device-added event; the window counts the controller once that is
    // handled.
    Pump();
    ASSERT_EQ(win.controllersConnected(), 1);

    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTX, -32767);
    // Values set on a virtual joystick take effect at a joystick update, which turns them into
    // events for Pump to drain.
    SDL_JoystickUpdate();
    Pump();
    EXPECT_EQ(controls.direction(), -1);
    // About 0.12 of the full 32767, so the stick counts as centred and the earlier -1 must go.
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTX, 4000);  // inside the dead zone
    SDL_JoystickUpdate();
    Pump();
    EXPECT_EQ(controls.direction(), 0);

    // A taps: one touch start and end in gameplay.
    Input& in = world.Extension<Input>();
    in.AddSource(&controls);
    static int taps;
    taps = 0;
    in.onTouchStart.AddListener([](const Gesture&) { ++taps; });
    // A is not released afterwards: the press alone makes a whole tap, so after one step the
    // finger is already up.
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickUpdate();
    Pump();
    world.Step(1.0 / 60);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(in.IsFingerDown(0));
    in.RemoveSource(&controls);

    // The stick still rests inside the dead zone, so the 1 comes from the d-pad.
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
    SDL_JoystickUpdate();
    Pump();
    EXPECT_EQ(controls.direction(), 1);

    // Unplugged while the d-pad is held: it lets go, and nothing else changes.
    Key(SDLK_LEFT, false);
    // This closes only the test's own handle; detaching is what makes SDL report the controller as
    // removed.
    SDL_JoystickClose(joy);
    SDL_JoystickDetachVirtual(index);
    Pump();
    EXPECT_EQ(win.controllersConnected(), 0);
    EXPECT_EQ(controls.direction(), 0);
    Key(SDLK_RIGHT, true);
    EXPECT_EQ(controls.direction(), 1) << "the keyboard still steers";
    win.Close();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
}  // namespace rt
