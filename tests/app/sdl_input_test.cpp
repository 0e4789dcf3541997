// SDL events as the window's own, built by hand: no display is needed to translate them.
#ifdef ZV_HAVE_WINDOW
#include <gtest/gtest.h>

#include "app/SdlInput.h"

using namespace zv;
using namespace zv::app;
using K = WindowEvent::Kind;

namespace {

// SDL_Event is a union and its type says which member holds the data, so a button event is filled
// in through e.button. The coordinates are signed window pixels with y downwards, so a test can
// pass a point above the window, such as y = -40.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// While a key is held SDL sends further SDL_KEYDOWNs with repeat set; the flag lets a test build
// those as well as the first press.
SDL_Event keyEvent(Uint32 type, SDL_Keycode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// GoogleTest builds a new fixture for each test, so no pointer state leaks between them. Within
// one test the same input sees every event, in order, and what it remembers carries over from one
// feed() to the next.
class SdlInputTest : public ::testing::Test {
 protected:
  // The smaller of 1000/1080 and 960/1920 wins, so the scale is 0.5, the picture is 540 x 960 and
  // (1000 - 540) / 2 = 230 is left on either side.
  SdlInputTest() { mapping.view = fitViewport(1000, 960, 1080, 1920); }  // bars of 230 px each side
  std::vector<WindowEvent> feed(std::initializer_list<SDL_Event> events) {
    std::vector<WindowEvent> out;
    for (const SDL_Event& e : events) input.translate(e, mapping, out);
    return out;
  }
  ScreenMapping mapping;
  SdlInput input;
};

}  // namespace

TEST_F(SdlInputTest, ALeftDragIsTheFingerWithItsPhasesHeldAtThePicturesEdge) {
  auto out = feed({motion(500, 480),  // hovering is no touch
                   mouseButton(SDL_MOUSEBUTTONDOWN, 499, 479), motion(600, 200), motion(900, -40),
                   mouseButton(SDL_MOUSEBUTTONUP, 900, -40)});
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].kind, K::Press);
  // A pixel counts by its centre and y turns upwards: (499.5 - 230) / 0.5 = 539 and (960 - 479.5)
  // / 0.5 = 961.
  EXPECT_EQ(out[0].screen, glm::vec2(539, 961));
  EXPECT_EQ(out[1].kind, K::Drag);
  EXPECT_EQ(out[1].screen, glm::vec2(741, 1519));
  EXPECT_EQ(out[2].kind, K::Drag);
  EXPECT_EQ(out[2].screen, glm::vec2(1080, 1920)) << "off the window: held at the corner";
  EXPECT_EQ(out[3].kind, K::Release);
  EXPECT_FALSE(input.pointerDown());

  std::vector<K> kinds = {K::Press, K::Drag, K::Release, K::Cancel};
  std::vector<InputEvent::Type> types = {InputEvent::Type::TouchDown, InputEvent::Type::TouchMove,
                                         InputEvent::Type::TouchUp, InputEvent::Type::TouchCancel};
  // The two lists run in parallel: kinds[i] must become types[i], with the position passed on
  // unchanged.
  for (size_t i = 0; i < kinds.size(); ++i) {
    InputEvent in = toInputEvent({kinds[i], {12, 34}});
    EXPECT_EQ(in.type, types[i]);
    EXPECT_EQ(in.finger, 0) << "the mouse is finger 0, the primary pointer";
    EXPECT_EQ(in.position, glm::vec2(12, 34));
  }
}

// The first press is at x = 100, on the left bar that ends at 230. Moving into the picture
// afterwards must not start a touch halfway, and the release must not end one that never began.
TEST_F(SdlInputTest, PressesOnTheBarsOrWithOtherButtonsTouchNothing) {
  auto out = feed({mouseButton(SDL_MOUSEBUTTONDOWN, 100, 480), motion(500, 480), mouseButton(SDL_MOUSEBUTTONUP, 500, 480),
                   mouseButton(SDL_MOUSEBUTTONDOWN, 500, 480, SDL_BUTTON_RIGHT), motion(510, 480),
                   mouseButton(SDL_MOUSEBUTTONUP, 500, 480, SDL_BUTTON_RIGHT)});
  EXPECT_TRUE(out.empty());
}

TEST_F(SdlInputTest, KeysAreTheGamesKeysOncePerPressAndEscapeIsTheBackKey) {
  struct Case {
    SDL_Keycode sdl;
    Key key;
  };
  const Case cases[] = {{SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Return},
                        {SDLK_SPACE, Key::Space},   {SDLK_LEFT, Key::LeftArrow}, {SDLK_a, Key::A},
                        {SDLK_z, Key::Z},           {SDLK_0, Key::Alpha0},       {SDLK_9, Key::Alpha9}};
  for (const Case& c : cases) {
    // Three events go in and two come out: the repeat in the middle is dropped.
    auto out = feed({keyEvent(SDL_KEYDOWN, c.sdl), keyEvent(SDL_KEYDOWN, c.sdl, true), keyEvent(SDL_KEYUP, c.sdl)});
    ASSERT_EQ(out.size(), 2u) << keyName(c.key);
    EXPECT_EQ(out[0].kind, K::KeyDown);
    EXPECT_EQ(out[0].key, c.key);
    EXPECT_EQ(out[1].kind, K::KeyUp);
    EXPECT_EQ(toInputEvent(out[0]).type, InputEvent::Type::KeyDown);
    EXPECT_EQ(toInputEvent(out[1]).type, InputEvent::Type::KeyUp);
  }
  EXPECT_TRUE(feed({keyEvent(SDL_KEYDOWN, SDLK_F5), keyEvent(SDL_KEYDOWN, SDLK_LSHIFT)}).empty());
}

// Seven events give five: the release of F11 and the window's move yield nothing, so one press
// toggles fullscreen just once.
TEST_F(SdlInputTest, TheWindowsOwnEventsAreToldApart) {
  auto out = feed({keyEvent(SDL_KEYDOWN, SDLK_F11), keyEvent(SDL_KEYUP, SDLK_F11), keyEvent(SDL_KEYDOWN, SDLK_F12),
                   windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
                   windowEvent(SDL_WINDOWEVENT_MOVED)});
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  input.translate(quit, mapping, out);
  std::vector<K> kinds;
  for (const auto& e : out) kinds.push_back(e.kind);
  EXPECT_EQ(kinds, (std::vector<K>{K::ToggleFullscreen, K::Screenshot, K::FocusLost, K::FocusGained, K::Quit}));
}

TEST_F(SdlInputTest, LosingFocusMidDragCancelsTheFingerFirst) {
  // The cancel has to come before the focus event, and it ends the touch for good: the motion and
  // the release that follow add nothing, which leaves Press, Cancel, FocusLost.
  auto out = feed({mouseButton(SDL_MOUSEBUTTONDOWN, 500, 480), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), motion(520, 480),
                   mouseButton(SDL_MOUSEBUTTONUP, 520, 480)});
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[1].kind, K::Cancel);
  EXPECT_EQ(out[2].kind, K::FocusLost);
  EXPECT_FALSE(input.pointerDown());
}
#endif
