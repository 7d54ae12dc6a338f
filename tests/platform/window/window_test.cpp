/*
 * Feeds hand-built SDL events to a Window and checks what comes out of it: touches through the
 * touch callback, and pause, focus and quit through the events of the World passed along with each
 * SDL event. The fixture collects touches in its own vector, while the pause, focus and quit
 * listeners are plain functions and so write to variables at file level. Two tests stand apart
 * from the fixture and check pure calculations, the parsing of a size and the choice of a frame
 * rate.
 */
#include "platform/window/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/world.h"
#include "platform/window/screen.h"

namespace rt {
namespace {

TEST(ParseWindowSize, AcceptsWxHOnly) {
    struct Case {
        const char* text;
        bool ok;
        int w, h;
    };
    // The rejected rows cover a missing side, a sign, a third number, zero, a side that is too
    // large and a leading space. A capital X is as good as a small one.
    const Case cases[] = {{"540x960", true, 540, 960}, {"1080X1920", true, 1080, 1920},
                          {"540", false, 0, 0},        {"x960", false, 0, 0},
                          {"540x", false, 0, 0},       {"-5x960", false, 0, 0},
                          {"540x960x2", false, 0, 0},  {"0x0", false, 0, 0},
                          {"99999999x5", false, 0, 0}, {" 540x960", false, 0, 0}};
    for (const Case& c : cases) {
        // No accepted size can be -1, so a value written during a failed parse would show up in
        // the check below.
        int w = -1, h = -1;
        EXPECT_EQ(ParseWindowSize(c.text, w, h), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(w, c.w);
            EXPECT_EQ(h, c.h);
        } else {
            EXPECT_EQ(w, -1) << "left alone on failure";
        }
    }
}

struct Touch {
    int finger, phase;
    float x, y;
};

std::vector<bool> g_pauses, g_focus;
int g_quits = 0;
void OnPause(bool p) {
    g_pauses.push_back(p);
}
void OnFocus(bool f) {
    g_focus.push_back(f);
}
void OnQuit() {
    ++g_quits;
}

class WindowEvents : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL gives finger positions as fractions of the window, so the size must be known: with
        // 200 by 400, the finger at 0.25, 0.75 arrives at 50, 300.
        Screen::SetSize(200, 400);
        win.SetTouchCallback([this](int f, int p, float x, float y) {
            touches.push_back({f, p, x, y});
        });
        // These outlive the fixture, so calls recorded by an earlier test would otherwise be
        // compared with this one's.
        g_pauses.clear();
        g_focus.clear();
        g_quits = 0;
    }
    void Feed(const SDL_Event& e) { win.HandleEvent(&e, world); }
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the fields have to be written through the member that belongs
        // to the type: motion for a move, button for a press or a lift.
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        Feed(e);
    }
    void WindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        Feed(e);
    }
    World world;
    Window win;
    std::vector<Touch> touches;
};

TEST_F(WindowEvents, MouseDragIsFingerZeroFromTheTopLeft) {
    Mouse(SDL_MOUSEMOTION, 5, 5);  // hovering: not a touch
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 100);
    Mouse(SDL_MOUSEMOTION, 20, 110);
    Mouse(SDL_MOUSEBUTTONUP, 30, 120);
    // With the button up again this is hovering, so five events leave three touches.
    Mouse(SDL_MOUSEMOTION, 40, 130);
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches[0].finger, 0);
    EXPECT_EQ(touches[0].phase, Window::kDown);
    EXPECT_FLOAT_EQ(touches[0].x, 10);
    EXPECT_FLOAT_EQ(touches[0].y, 100);
    EXPECT_EQ(touches[1].phase, Window::kMove);
    EXPECT_EQ(touches[2].phase, Window::kUp);
    EXPECT_FLOAT_EQ(touches[2].y, 120);
}

TEST_F(WindowEvents, MouseMadeUpFromTouchesIsIgnoredFingersAreScaled) {
    // SDL marks mouse events it makes up from a touch with this id. Letting them through would
    // report the same finger twice, once as a mouse and once as itself.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID);
    Mouse(SDL_MOUSEMOTION, 12, 10, SDL_TOUCH_MOUSEID);
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 7;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.75f;
    Feed(e);
    // Only the type changes: the id 7 stays in the event and ties the lift to the press, so both
    // come out as finger 0.
    e.type = SDL_FINGERUP;
    Feed(e);
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].finger, 0) << "the first finger on a touchscreen steers, as on a phone";
    EXPECT_EQ(touches[0].phase, Window::kDown);
    EXPECT_FLOAT_EQ(touches[0].x, 50);
    EXPECT_FLOAT_EQ(touches[0].y, 300);
    EXPECT_EQ(touches[1].finger, touches[0].finger);
    EXPECT_EQ(touches[1].phase, Window::kUp);
}

TEST_F(WindowEvents, PointersAreNumberedAsOnAPhone) {
    SDL_Event e{};
    e.type = SDL_FINGERMOTION;
    e.tfinger.fingerId = 99;  // never went down
    Feed(e);
    EXPECT_TRUE(touches.empty());
    e.type = SDL_FINGERDOWN;
    for (int i = 0; i < kMaxFingers + 2; ++i) {
        // The ids are large and far apart, so an id passed straight through could not be mistaken
        // for the small numbers expected in its place.
        e.tfinger.fingerId = 1000000007LL * (i + 1);
        Feed(e);
    }
    ASSERT_EQ(touches.size(), size_t(kMaxFingers)) << "past the last number fingers are ignored";
    for (size_t i = 0; i < touches.size(); ++i) EXPECT_EQ(touches[i].finger, int(i));
    Feed(e);  // a finger that is down already does not go down twice
    EXPECT_EQ(touches.size(), size_t(kMaxFingers));
    // A lifted finger's number is free for the next one, whatever the order of lifts.
    e.type = SDL_FINGERUP;
    // This finger went down third and holds number 2, and the one lifted after it holds number 0.
    // With both free the new finger gets 0, which leaves 2 for the mouse further down.
    e.tfinger.fingerId = 1000000007LL * 3;
    Feed(e);
    e.tfinger.fingerId = 1000000007LL * 1;
    Feed(e);
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 5;
    Feed(e);
    EXPECT_EQ(touches.back().finger, 0);
    EXPECT_EQ(touches.back().phase, Window::kDown);
    // The mouse is one more pointer: the lowest free number, here 2.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    EXPECT_EQ(touches.back().finger, 2);
    Mouse(SDL_MOUSEMOTION, 20, 10);
    EXPECT_EQ(touches.back().finger, 2);
    EXPECT_EQ(touches.back().phase, Window::kMove);
}

TEST_F(WindowEvents, AFingerWhileTheMouseHoldsZeroTakesOne) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 3;
    Feed(e);
    Mouse(SDL_MOUSEBUTTONUP, 10, 10);
    // The event is still a finger press. Finger 3 has not been lifted and keeps number 1, while
    // the mouse has just given back 0.
    e.tfinger.fingerId = 4;
    Feed(e);
    ASSERT_EQ(touches.size(), 4u);
    EXPECT_EQ(touches[0].finger, 0);
    EXPECT_EQ(touches[1].finger, 1);
    EXPECT_EQ(touches[2].finger, 0);
    EXPECT_EQ(touches[2].phase, Window::kUp);
    EXPECT_EQ(touches[3].finger, 0) << "the next finger down takes the free 0";
}

TEST_F(WindowEvents, LosingFocusLiftsWhatIsDown) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 42;
    Feed(e);
    // Drops the two presses, so that what is counted below comes from the loss of focus alone.
    touches.clear();
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].finger, 0);
    EXPECT_EQ(touches[0].phase, Window::kUp);
    // The made-up lift carries the place where the mouse was last seen, not zero.
    EXPECT_FLOAT_EQ(touches[0].y, 20);
    EXPECT_EQ(touches[1].phase, Window::kUp);
    Mouse(SDL_MOUSEBUTTONUP, 10, 20);  // the real lift comes later: not a second one
    EXPECT_EQ(touches.size(), 2u);
}

TEST_F(WindowEvents, PauseFocusAndQuitReachTheWorld) {
    world.onApplicationPause.AddListener(&OnPause);
    world.onApplicationFocus.AddListener(&OnFocus);
    world.onApplicationQuit.AddListener(&OnQuit);
    // Six window events should give two pause calls and two focus calls: the repeated minimise and
    // the repeated restore add nothing.
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);  // once is enough
    EXPECT_TRUE(win.minimized());
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(win.minimized());
    WindowEvent(SDL_WINDOWEVENT_RESTORED);  // restoring a window that was not minimised
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(g_pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(g_focus, (std::vector<bool>{false, true}));
    // Checked before SDL_QUIT is fed, so the true at the end is known to come from that event.
    EXPECT_FALSE(world.quitRequested);
    SDL_Event q{};
    q.type = SDL_QUIT;
    Feed(q);
    EXPECT_EQ(g_quits, 1);
    EXPECT_TRUE(world.quitRequested);
}

TEST(WindowPace, AMinimisedWindowDrawsOnlyAFewFramesASecond) {
    // A target of 0 or below counts as 60. Being minimised then caps the rate at 10, which turns
    // 144 into 10 and 0 into 10, but leaves a target that is already lower, such as 5, as it is.
    struct Case {
        int target;
        bool minimized;
        int want;
    } cases[] = {{60, false, 60}, {0, false, 60}, {-1, false, 60}, {60, true, 10},
                 {0, true, 10},   {5, true, 5},   {144, true, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(Window::FrameRateFor(c.target, c.minimized), c.want)
            << c.target << (c.minimized ? " minimised" : "");
}

}  // namespace
}  // namespace rt
