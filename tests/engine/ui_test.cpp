// Widgets: slider limits, button clicks and bindings, rectangles, the hit test.
#include <cmath>
#include <functional>
#include <memory>

#include "EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiDraw.h"

using namespace zv;
using namespace zv::test;

namespace {

struct Menu : Behaviour {
  // Lists the methods that bindings below look up by their names as text.
  ZV_METHODS(Menu, OpenShop, CloseShop)
  void OpenShop() { record("OpenShop"); }
  void CloseShop() { record("CloseShop"); }
};

struct Counter : Behaviour {
  // A binding to Add raises n by one per call, so n shows how often a click got through, where a
  // recorded event would show the order.
  ZV_METHODS(Counter, Add)
  int n = 0;
  void Add() { ++n; }
};

struct SliderCase {
  const char* what;
  float min, max;
  bool whole;
  float set, expect;
};

// A half rounds to the even neighbour, so 42.5 gives 42. Whole numbers are clamped first: 99
// becomes 55.4 and then 55. In a range upside down, the min is tested first and its result stands:
// 3 lies below 5 and gives 5, while 6 passes the min but exceeds 2 and gives 2.
constexpr SliderCase kSliderCases[] = {
    {"above the max clamps to it", 1, 2, false, 7.5f, 2},
    {"below the min clamps to it", 1, 2, false, -3, 1},
    {"inside stays", 1, 2, false, 1.25f, 1.25f},
    {"whole numbers round", 0, 100, true, 41.6f, 42},
    {"whole numbers round a half to even", 0, 100, true, 42.5f, 42},
    {"whole numbers clamp then round", 0, 55.4f, true, 99, 55},
    {"not a number reads as the min", 3, 9, false, NAN, 3},
    {"a range upside down gives the min below it", 5, 2, false, 3, 5},
    {"a range upside down gives the max above the min", 5, 2, false, 6, 2},
};

}  // namespace

TEST_F(EngineTest, SliderKeepsItsValueInsideItsRange) {
  for (const SliderCase& c : kSliderCases) {
    auto& s = world.createObject("s").addComponent<Slider>(
        Slider::Def{.minValue = c.min, .maxValue = c.max, .wholeNumbers = c.whole});
    // The value is set after construction, so this goes through the setter; a start value given in
    // the Def has its own test.
    s.setValue(c.set);
    EXPECT_FLOAT_EQ(s.value(), c.expect) << c.what;
  }
}

TEST_F(EngineTest, SliderLimitsFollowARangeChangeAndListenersHearOnlyRealChanges) {
  auto& s = world.createObject("s").addComponent<Slider>(Slider::Def{.minValue = 0, .maxValue = 55, .value = 50});
  std::vector<float> heard;
  s.onValueChanged().addListener([&](float v) { heard.push_back(v); });
  s.setMaxValue(40);  // the value comes down with the max
  EXPECT_FLOAT_EQ(s.value(), 40);
  s.setValue(40);     // no change, no call
  s.setValue(99);     // clamps to the same value: still no change
  // Changes the value without a call, which leaves it below the min that is set next.
  s.setValueWithoutNotify(10);
  EXPECT_FLOAT_EQ(s.value(), 10);
  // Lifts the value from 10 to 20, and that is a real change, so the listener hears it. The silent
  // step to 10 is missing from the list below.
  s.setMinValue(20);
  EXPECT_EQ(heard, (std::vector<float>{40, 20}));
  // The value sits on the new min of 20, so its share of the range from 20 to 40 is 0.
  EXPECT_FLOAT_EQ(s.normalizedValue(), 0);
}

TEST_F(EngineTest, SliderDefValueIsClampedAndTheFillBarFollows) {
  auto& root = world.createObject("Canvas");
  root.addComponent<Canvas>();
  auto& bar = world.createObject("Fill", &root.transform());
  auto& fill = bar.addComponent<RectTransform>();
  // 250 lies outside the range, so the start value is brought down to 100 during construction.
  auto& s = world.createObject("s").addComponent<Slider>(Slider::Def{.minValue = 0, .maxValue = 100, .value = 250});
  EXPECT_FLOAT_EQ(s.value(), 100);
  s.setFillRect(fill);
  // The bar shows the value through its right anchor: 25 of 100 puts anchorMax.x at 0.25, and the
  // left anchor stays at 0.
  s.setValue(25);
  EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.25f);
  EXPECT_FLOAT_EQ(fill.anchorMin().x, 0);
}

TEST_F(EngineTest, ButtonCallsItsBindingsByNameAndItsFunctionsInOrder) {
  auto& panel = world.createObject("Panel");
  panel.addComponent<Menu>();
  auto& b = world.createObject("ShopBtn").addComponent<Button>();
  b.addBinding(Ref<Object>(panel), "OpenShop");
  b.addListener([] { record("fn"); });
  // A binding can point at an object or straight at one of its components. Both kinds and plain
  // functions share one list, which is called in the order of adding.
  b.addBinding(Ref<Component>(panel.getComponent<Menu>()), "CloseShop");
  EXPECT_TRUE(b.click());
  EXPECT_EQ(events(), (std::vector<std::string>{"OpenShop", "fn", "CloseShop"}));
  EXPECT_EQ(log.errors(), 0);
}

TEST_F(EngineTest, ButtonThatCannotBeWorkedIgnoresClick) {
  auto& target = world.createObject("t");
  auto& counter = target.addComponent<Counter>();
  auto& b = world.createObject("b").addComponent<Button>(Button::Def{.interactable = false});
  b.addBinding(Ref<Object>(target), "Add");
  EXPECT_FALSE(b.click());
  // The first obstacle is lifted before the next is set, here and again below, so each refusal has
  // a single cause: not interactable, switched off, then an inactive object.
  b.setInteractable(true);
  b.setEnabled(false);
  EXPECT_FALSE(b.click());
  b.setEnabled(true);
  b.gameObject().setActive(false);
  EXPECT_FALSE(b.click());
  EXPECT_EQ(counter.n, 0);
  b.gameObject().setActive(true);
  EXPECT_TRUE(b.click());
  EXPECT_EQ(counter.n, 1);
}

TEST_F(EngineTest, BindingToAnUnknownMethodLogsAnErrorAndTheOthersStillRun) {
  auto& target = world.createObject("Title");
  auto& counter = target.addComponent<Counter>();
  auto& b = world.createObject("StartBtn").addComponent<Button>();
  b.addBinding(Ref<Object>(target), "GoPlay");
  b.addBinding(Ref<Component>(counter), "Missing");
  // Added last on purpose: it runs only if the two failed lookups before it do not end the click.
  b.addBinding(Ref<Object>(target), "Add");
  // Unknown names can be listed before a click happens. A binding to an object is listed under the
  // object's name, and one to a component under its type.
  EXPECT_EQ(b.onClick().missingMethods(), (std::vector<std::string>{"Title.GoPlay", "Counter.Missing"}));
  b.click();
  EXPECT_EQ(log.errors(), 2);
  EXPECT_TRUE(log.contains("Button \"StartBtn\": \"Title\" has no method named \"GoPlay\""));
  EXPECT_TRUE(log.contains("Counter has no method named \"Missing\""));
  EXPECT_EQ(counter.n, 1);
}

TEST_F(EngineTest, BindingToADestroyedTargetIsSkipped) {
  auto& target = world.createObject("gone");
  target.addComponent<Counter>();
  auto& b = world.createObject("b").addComponent<Button>();
  b.addBinding(Ref<Object>(target), "Add");
  world.destroy(target);
  frame();
  // The click still counts as taken. The result says whether the button could be worked, not
  // whether a binding found its target.
  EXPECT_TRUE(b.click());
  EXPECT_EQ(log.errors(), 0);
}

TEST_F(EngineTest, CopiedButtonBindsToTheCopysOwnObjects) {
  auto& tmpl = world.createAsset("Popup");
  tmpl.addComponent<Counter>();
  auto& btn = world.createObject("Ok", &tmpl.transform());
  // The binding points at the root of the template, which is copied along with the button.
  btn.addComponent<Button>().addBinding(Ref<Object>(tmpl), "Add");
  Object& copy = instantiate(tmpl);
  // The copied binding has to lead to the copy's root. If it kept the old reference, the
  // template's counter would go up instead.
  copy.getComponentInChildren<Button>()->click();
  EXPECT_EQ(copy.getComponent<Counter>()->n, 1);
  EXPECT_EQ(tmpl.getComponent<Counter>()->n, 0);
}

TEST_F(EngineTest, ListenerThatThrowsIsLoggedAndTheRestRun) {
  auto& b = world.createObject("b").addComponent<Button>();
  b.addListener([] { throw std::runtime_error("boom"); });
  // Added after the throwing listener, so it is heard only if the exception is caught for that one
  // listener and not for the whole click.
  b.addListener([] { record("after"); });
  b.click();
  EXPECT_TRUE(log.contains("boom"));
  EXPECT_EQ(countOf("after"), 1);
}

// A canvas on the default 1080 x 1920 screen and a widget inside it.
class UiTest : public EngineTest {
 protected:
  // The canvas member is initialised before this body runs, and the world it needs comes from the
  // base class, so both exist here.
  UiTest() {
    canvas.addComponent<Canvas>();
    canvas.addComponent<RectTransform>();
  }
  // Without a parent the widget goes straight under the canvas. The rectangle is added right after
  // the object is made, before a caller adds graphics or buttons.
  Object& widget(const char* name, RectTransform::Def def, Transform* parent = nullptr) {
    auto& o = world.createObject(name, parent ? parent : &canvas.transform());
    o.addComponent<RectTransform>(def);
    return o;
  }
  Object& canvas = world.createObject("Canvas");
};

TEST_F(UiTest, CanvasCoversTheScreenAndWidgetsSitInScreenPixels) {
  EXPECT_FLOAT_EQ(canvas.getComponent<Canvas>()->scaleFactor(), 1);
  // With both anchors in the bottom left corner and the pivot in the middle, the anchored position
  // is the widget's centre in screen pixels, as long as the scale is 1.
  auto& w = widget("BottomLeft", {.anchoredPosition = glm::vec2(50, 100), .sizeDelta = {100, 200},
                                  .anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0.5f, 0.5f}});
  EXPECT_EQ(glm::vec2(w.transform().position()), glm::vec2(50, 100));
  auto& rt = *w.getComponent<RectTransform>();
  EXPECT_EQ(rt.anchoredPosition(), glm::vec2(50, 100));
  rt.setAnchoredPosition({0, 0});
  EXPECT_EQ(glm::vec2(w.transform().position()), glm::vec2(0, 0));
}

TEST_F(UiTest, StretchedWidgetTakesItsParentsSizeAndFollowsTheScreen) {
  // Between stretched anchors sizeDelta is added to the parent's size and is not a size of its
  // own: 1080 - 40 gives a width of 1040, and 1920 + 0 the height.
  auto& w = widget("Full", {.sizeDelta = {-40, 0}, .anchorMin = {0, 0}, .anchorMax = {1, 1}});
  auto& rt = *w.getComponent<RectTransform>();
  EXPECT_EQ(rt.size(), glm::vec2(1040, 1920));
  Screen::setSize(540, 960);  // half the reference: the canvas keeps its units, scaled down
  frame();
  EXPECT_FLOAT_EQ(canvas.getComponent<Canvas>()->scaleFactor(), 0.5f);
  EXPECT_EQ(rt.size(), glm::vec2(1040, 1920));
  glm::vec3 corners[4];
  // World corners are in screen pixels, with 0 at the bottom left and 2 at the top right. The 20
  // units left free on either side become 10 pixels at half scale.
  rt.getWorldCorners(corners);
  EXPECT_EQ(glm::vec2(corners[0]), glm::vec2(10, 0));
  EXPECT_EQ(glm::vec2(corners[2]), glm::vec2(530, 960));
}

TEST_F(UiTest, ChangingAnchorsKeepsTheAnchoredPosition) {
  auto& w = widget("W", {.anchoredPosition = glm::vec2(10, -20)});
  auto& rt = *w.getComponent<RectTransform>();
  // The anchors move to the top right corner, (1080, 1920). The anchored position is an offset
  // from them and stays (10, -20), so the widget itself goes to (1090, 1900).
  rt.setAnchorMin({1, 1});
  rt.setAnchorMax({1, 1});
  EXPECT_EQ(rt.anchoredPosition(), glm::vec2(10, -20));
  EXPECT_EQ(glm::vec2(w.transform().position()), glm::vec2(1090, 1900));
}

TEST_F(UiTest, PressLandsOnTheTopmostGraphicAndFindsItsButton) {
  auto& back = widget("Back", {.sizeDelta = {400, 400}});
  back.addComponent<Image>();
  auto& under = back.addComponent<Button>();
  auto& front = widget("Front", {.sizeDelta = {100, 100}}, &back.transform());
  front.addComponent<Image>();
  auto& label = widget("Label", {.sizeDelta = {80, 40}}, &front.transform());
  label.addComponent<Text>(Text::Def{.text = "GO"});
  auto& over = front.addComponent<Button>();

  glm::vec2 centre(540, 960);
  EXPECT_EQ(buttonAt(centre), &over);  // the label is on top and belongs to the front button
  // 150 to the right is outside the front widget, which reaches 50 from the centre, but inside the
  // back one, which reaches 200.
  EXPECT_EQ(buttonAt(centre + glm::vec2(150, 0)), &under);
  EXPECT_EQ(buttonAt({5, 5}), nullptr);
  // The label is switched off as well, since it would otherwise still take the press for the front
  // button. A button is reached through a graphic, so with neither left the press falls to the
  // back.
  front.getComponent<Image>()->setRaycastTarget(false);
  label.getComponent<Text>()->setRaycastTarget(false);
  EXPECT_EQ(buttonAt(centre), &under);
}

// The rule every press follows, whatever makes it (the window, a test, a pilot): the topmost
// press target drawn at the point takes it. Each row builds a small scene of canvases and
// widgets and presses the middle of the screen.
TEST_F(EngineTest, APressGoesToTheTopmostPressTargetDrawnThere) {
  struct Scene {
    World& world;
    Object& canvas(const char* name, int order) {
      auto& o = world.createObject(name);
      o.addComponent<Canvas>(Canvas::Def{.sortingOrder = order});
      o.addComponent<RectTransform>();
      return o;
    }
    // A widget over the middle of the screen: a picture that takes presses, with a button
    // on it when `withButton`.
    Object& widget(Object& parent, const char* name, bool withButton, glm::vec2 size = {400, 400}) {
      auto& o = world.createObject(name, &parent.transform());
      o.addComponent<RectTransform>(RectTransform::Def{.sizeDelta = size});
      o.addComponent<Image>();
      // The listener keeps the pointer and not a copy of the text, so the name must outlive the
      // button. The rows pass string literals, which do.
      if (withButton) o.addComponent<Button>().addListener([name] { record(std::string(name) + ".click"); });
      return o;
    }
  };
  struct Case {
    const char* what;
    std::function<void(Scene&)> build;
    const char* target;  // the object whose graphic takes the press, or null
    const char* button;  // the button that owns it, or null
  };
  const Case cases[] = {
      {"a later sibling is drawn over an earlier one",
       [](Scene& s) {
         // Both widgets have the same size and place, so nothing but their order under the canvas
         // decides.
         auto& c = s.canvas("C", 0);
         s.widget(c, "Under", true);
         s.widget(c, "Over", true);
       },
       "Over", "Over"},
      {"a child is drawn over its parent",
       [](Scene& s) {
         auto& c = s.canvas("C", 0);
         auto& p = s.widget(c, "Parent", true);
         s.widget(p, "Child", true, {100, 100});
       },
       "Child", "Child"},
      {"a dim layer that owns no button takes the press from the button under it",
       [](Scene& s) {
         auto& c = s.canvas("C", 0);
         s.widget(c, "Start", true);
         // Covers the whole screen and has no button. It must swallow the press and not let it
         // through to Start.
         s.widget(c, "Dim", false, {1080, 1920});
       },
       "Dim", nullptr},
      {"a higher sorting order wins over hierarchy and creation",
       [](Scene& s) {
         // Made first, and so it would lie under Low if creation decided. Its order of 5 against 0
         // puts it on top.
         auto& high = s.canvas("High", 5);
         auto& low = s.canvas("Low", 0);
         s.widget(high, "Panel", false);
         s.widget(low, "Hangar", true);
       },
       "Panel", nullptr},
      {"a negative sorting order is drawn under the default",
       [](Scene& s) {
         auto& mid = s.canvas("Mid", 0);
         // Made later than Mid, yet drawn under it, because -3 is below 0.
         auto& back = s.canvas("Back", -3);
         s.widget(mid, "Front", true);
         s.widget(back, "Behind", true);
       },
       "Front", "Front"},
      {"equal sorting orders: the canvas made later is on top",
       [](Scene& s) {
         auto& first = s.canvas("First", 2);
         auto& second = s.canvas("Second", 2);
         // The widgets are made in the opposite order to their canvases. The winner is thus
         // decided by the age of the canvas and not by that of the widget.
         s.widget(second, "Late", true);
         s.widget(first, "Early", true);
       },
       "Late", "Late"},
      {"a picture that takes no presses lets them through",
       [](Scene& s) {
         auto& c = s.canvas("C", 0);
         s.widget(c, "Button", true);
         // The picture is still drawn on top of the button; it has only stopped taking presses.
         s.widget(c, "Glow", false).getComponent<Image>()->setRaycastTarget(false);
       },
       "Button", "Button"},
      {"an inactive screen is not there",
       [](Scene& s) {
         auto& c = s.canvas("C", 0);
         s.widget(c, "Button", true);
         s.widget(c, "Closed", false, {1080, 1920}).setActive(false);
       },
       "Button", "Button"},
      {"a switched-off canvas is not drawn and takes nothing",
       [](Scene& s) {
         auto& c = s.canvas("C", 0);
         auto& off = s.canvas("Off", 9);
         s.widget(c, "Button", true);
         s.widget(off, "Hidden", false);
         // With its order of 9 this canvas would win if it were on. Switching off the canvas
         // component is enough, and its object and the picture in it stay active.
         off.getComponent<Canvas>()->setEnabled(false);
       },
       "Button", "Button"},
      {"a switched-off picture takes nothing",
       [](Scene& s) {
         auto& c = s.canvas("C", 0);
         s.widget(c, "Button", true);
         s.widget(c, "Off", false).getComponent<Image>()->setEnabled(false);
       },
       "Button", "Button"},
      {"a label on a button is the button's",
       [](Scene& s) {
         auto& c = s.canvas("C", 0);
         auto& b = s.widget(c, "Go", true);
         // The label has no button of its own. The press lands on it as the topmost graphic, and
         // the owner is found by going up to its parent.
         auto& l = s.world.createObject("Label", &b.transform());
         l.addComponent<RectTransform>(RectTransform::Def{.sizeDelta = {200, 80}});
         l.addComponent<Text>(Text::Def{.text = "GO"});
       },
       "Label", "Go"},
      {"a button that cannot be pressed still takes the press",
       [](Scene& s) {
         auto& c = s.canvas("C", 0);
         s.widget(c, "Under", true);
         // The button is still found as the owner but makes no click, and Under hears nothing
         // either.
         s.widget(c, "Locked", true).getComponent<Button>()->setInteractable(false);
       },
       "Locked", "Locked"},
      {"a switched-off button hands the press to the button it sits in",
       [](Scene& s) {
         auto& c = s.canvas("C", 0);
         auto& outer = s.widget(c, "Outer", true);
         // Switching a button off differs from making it not interactable: the search for the
         // owner passes over it and goes on to Outer, while Inner's picture still takes the press.
         s.widget(outer, "Inner", true).getComponent<Button>()->setEnabled(false);
       },
       "Inner", "Outer"},
      {"nothing drawn there",
       [](Scene& s) {
         auto& c = s.canvas("C", 0);
         // Moved away to about (940, 1760) and only 10 across, so the middle of the screen is
         // empty.
         s.widget(c, "Small", true, {10, 10}).getComponent<RectTransform>()->setAnchoredPosition({400, 800});
       },
       nullptr, nullptr},
  };
  const glm::vec2 middle(540, 960);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A row gets a world of its own, which is destroyed at the end of the pass, so that canvases
    // from one row cannot cover the next.
    auto w = std::make_unique<World>();
    Scene s{*w};
    c.build(s);
    // Drops what earlier rows recorded, so the size checked below is the number of clicks from
    // this one tap.
    events().clear();
    const PressHit hit = tapAt(middle);
    EXPECT_EQ(hit.target ? hit.target->name() : "<nothing>", c.target ? c.target : "<nothing>");
    EXPECT_EQ(hit.button ? hit.button->name() : "<none>", c.button ? c.button : "<none>");
    // Only the button that took the press hears it, and only when it can be pressed.
    const bool clicks = c.button && hit.button && hit.button->interactable();
    EXPECT_EQ(events().size(), clicks ? 1u : 0u);
    if (clicks) {
      EXPECT_EQ(events().front(), std::string(c.button) + ".click");
    }
  }
}

// The window's press: a click needs the press and the release on the same button.
TEST_F(UiTest, AClickIsAPressAndAReleaseOnTheSameButton) {
  auto& a = widget("A", {.anchoredPosition = glm::vec2(-200, 0), .sizeDelta = {200, 200}});
  a.addComponent<Image>();
  auto& counter = a.addComponent<Counter>();
  a.addComponent<Button>().addBinding(Ref<Object>(a), "Add");
  auto& b = widget("B", {.anchoredPosition = glm::vec2(200, 0), .sizeDelta = {200, 200}});
  b.addComponent<Image>();
  b.addComponent<Button>();
  const glm::vec2 onA = *pressPointOf(a), onB = *pressPointOf(b);
  // The anchored x of -200 is counted from the middle of the screen: 540 - 200 = 340.
  EXPECT_EQ(onA, glm::vec2(340, 960));
  UiPress p;
  p.down(onA);
  // 50 to the side is still inside A, which reaches 100 from its centre, so a finger may slip a
  // little and still click.
  EXPECT_TRUE(p.up(onA + glm::vec2(50, 0)));
  p.down(onA);
  EXPECT_FALSE(p.up(onB)) << "slid off onto another button";
  p.down(onB);
  EXPECT_FALSE(p.up(onA)) << "pressed elsewhere, released here";
  p.down(onA);
  // Forgets the press, so the release that follows is no click although it is at the very point of
  // the press.
  p.cancel();
  EXPECT_FALSE(p.up(onA));
  // Of the four releases, the first alone was a click.
  EXPECT_EQ(counter.n, 1);
}

TEST_F(UiTest, ScrollPositionStaysInsideZeroToOneAndMovesTheContent) {
  auto& view = widget("View", {.sizeDelta = {400, 300}});
  auto& scroll = view.addComponent<ScrollRect>();
  auto& content = widget("Content", {.anchoredPosition = glm::vec2(0, 0), .sizeDelta = {400, 1300},
                                     .anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}},
                         &view.transform());
  scroll.setContent(*content.getComponent<RectTransform>());
  scroll.setVerticalNormalizedPosition(0.25f);
  // The content is 1000 longer than the view, and position 1 is the top, where the offset is 0. At
  // 0.25 the content has moved up by 0.75 * 1000 = 750.
  EXPECT_FLOAT_EQ(content.getComponent<RectTransform>()->anchoredPosition().y, 750);
  scroll.setVerticalNormalizedPosition(4);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
  // Not a number is taken as 0, the bottom end, and so the content goes up by the full 1000.
  scroll.setVerticalNormalizedPosition(NAN);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0);
  EXPECT_FLOAT_EQ(content.getComponent<RectTransform>()->anchoredPosition().y, 1000);
}

TEST_F(UiTest, ImageFillIsKeptInsideZeroToOne) {
  // The Def's fill of 3 is held to 1 during construction. Later the setter takes both a negative
  // number and a value that is not a number as 0.
  auto& img = widget("I", {}).addComponent<Image>(Image::Def{.type = ImageType::Filled, .fillAmount = 3});
  EXPECT_FLOAT_EQ(img.fillAmount(), 1);
  img.setFillAmount(-0.5f);
  EXPECT_FLOAT_EQ(img.fillAmount(), 0);
  img.setFillAmount(NAN);
  EXPECT_FLOAT_EQ(img.fillAmount(), 0);
}

TEST_F(UiTest, TextItemsCarryTheirWordsAndScreenSizeAndOutlinesShiftThem) {
  Screen::setSize(540, 960);  // canvas at half scale: sizes and places halve on the screen
  frame();
  auto& w = widget("Score", {.anchoredPosition = glm::vec2(0, 0), .sizeDelta = {400, 100}});
  auto& t = w.addComponent<Text>(Text::Def{.text = "12,300", .fontSize = 40, .color = rgb(255, 255, 0),
                                           .alignment = TextAnchor::MiddleRight});
  w.addComponent<Outline>(Outline::Def{.effectColor = Color::black(), .effectDistance = {4, -4}});
  DrawList list;
  appendUiDrawItems(list);
  list.sort();
  ASSERT_EQ(list.size(), 5u);  // four outline copies, then the text itself
  const DrawItem& last = list.items().back();
  const DrawText* dt = list.text(last);
  ASSERT_NE(dt, nullptr);
  EXPECT_EQ(dt->text, "12,300");
  // The font size of 40 becomes 20 at half scale. In the same way the rectangle of 400 by 100
  // becomes 200 by 50 around the screen centre (270, 480), which gives the corners below.
  EXPECT_FLOAT_EQ(dt->pixelSize, 20);
  EXPECT_EQ(dt->alignment, static_cast<int>(TextAnchor::MiddleRight));
  EXPECT_EQ(dt->rectMin, glm::vec2(170, 455));
  EXPECT_EQ(dt->rectMax, glm::vec2(370, 505));
  EXPECT_EQ(last.color, rgb(255, 255, 0));
  const DrawText* shadow = list.text(list.items().front());
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->text, "12,300");
  // Only the size of the shift is compared, because the copies lie on different sides of the text.
  EXPECT_FLOAT_EQ(std::fabs(shadow->rectMin.x - dt->rectMin.x), 2);  // 4 canvas units at half scale
  EXPECT_EQ(list.items().front().color, Color::black());
  t.setEnabled(false);
  // Appends to the list without clearing it, so the five items from before are still there.
  // Neither the text nor its outline copies are added again.
  appendUiDrawItems(list);
  EXPECT_EQ(list.size(), 5u);  // a hidden text adds nothing
}

// A canvas inside the screen's canvas, switched off: its panel is neither drawn nor takes
// a press, while its object stays active; switched on, both come back.
TEST_F(UiTest, AnInnerCanvasSwitchedOffHidesWhatItHolds) {
  auto& panel = widget("Panel", {.sizeDelta = {600, 200}});
  auto& inner = panel.addComponent<Canvas>();
  panel.addComponent<Image>();
  auto& name = widget("Name", {.sizeDelta = {500, 80}}, &panel.transform());
  name.addComponent<Text>(Text::Def{.text = "Clear without using a skill"});
  auto& press = panel.addComponent<Button>();
  const glm::vec2 centre(540, 960);
  // Ends with a second switch-off, so hiding is also tried after the canvas has been shown and not
  // just from the start.
  for (bool on : {false, true, false}) {
    SCOPED_TRACE(on);
    inner.setEnabled(on);
    DrawList list;
    appendUiDrawItems(list);
    // The two items are the panel's picture and the text of its child. Both hang on the inner
    // canvas, while the outer one stays on throughout.
    EXPECT_EQ(list.size(), on ? 2u : 0u);
    EXPECT_EQ(buttonAt(centre), on ? &press : nullptr);
    EXPECT_TRUE(panel.activeInHierarchy());
  }
}

// A list longer than its scroll view: what lies outside the view is neither drawn nor
// pressed there, a finger drags the list along, and a press that dragged it is no click.
TEST_F(UiTest, AScrollViewShowsAndTakesPressesInsideItselfAndAFingerDragsIt) {
  // A button over the whole screen, behind the list. Where the view cuts the list off, a press
  // must come through to this one.
  auto& under = widget("Under", {.sizeDelta = {1080, 1920}});
  under.addComponent<Image>();
  under.addComponent<Button>();
  auto& view = widget("View", {.sizeDelta = {400, 300}});  // y 810 to 1110 on the screen
  view.addComponent<Image>(Image::Def{.color = rgb(0, 0, 0, 0)});
  auto& scroll = view.addComponent<ScrollRect>();
  auto& content = widget("Content", {.anchoredPosition = glm::vec2(0, 0), .sizeDelta = {400, 1300},
                                     .anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}},
                         &view.transform());
  scroll.setContent(*content.getComponent<RectTransform>());
  std::vector<Counter*> rows;
  // 13 rows at a spacing of 100 fill the content's height of 1300. Row i has its centre 50 + 100 *
  // i below the top, and with a height of 90 there are gaps of 10.
  for (int i = 0; i < 13; ++i) {
    auto& row = widget(("Row" + std::to_string(i)).c_str(),
                       {.anchoredPosition = glm::vec2(200, -50 - 100 * i), .sizeDelta = {400, 90},
                        .anchorMin = {0, 1}, .anchorMax = {0, 1}},
                       &content.transform());
    row.addComponent<Image>();
    rows.push_back(&row.addComponent<Counter>());
    row.addComponent<Button>().addBinding(Ref<Object>(row), "Add");
  }
  // The content's top now lines up with the view's at y 1110, so the centres of the first rows are
  // at 1060, 960 and 860.
  scroll.setVerticalNormalizedPosition(1);  // the top of the list
  const struct {
    float y;
    const char* lands;
  } presses[] = {{1060, "Row0"}, {960, "Row1"}, {860, "Row2"}, {760, "Under"}, {1160, "Under"}};
  // y 760 is the centre of Row3, but it lies below the view's edge at 810, so the press passes the
  // row by and reaches the widget behind.
  for (const auto& p : presses) {
    const PressHit hit = pressAt({540, p.y});
    EXPECT_EQ(hit.button ? hit.button->name() : "<none>", p.lands) << "at y " << p.y;
  }
  DrawList list;
  appendUiDrawItems(list);
  for (const DrawItem& it : list.items()) {
    // Starts from an upside-down range, so that the first point sets both ends. An item without
    // points keeps it and passes the checks below.
    float lo = 1e9f, hi = -1e9f;
    for (glm::vec2 q : list.points(it)) lo = std::min(lo, q.y), hi = std::max(hi, q.y);
    if (hi - lo >= 1920) continue;  // the widget under the view
    EXPECT_GE(lo, 810 - 1e-3f);
    EXPECT_LE(hi, 1110 + 1e-3f);
  }

  // A finger drags the list up by 250 points: the content follows it, row 4 comes in.
  InputScript s;
  s.drag(0, {540, 900}, {540, 1150}, 10);
  Input::runScript(s);
  UiPress p;
  p.down({540, 900});
  frames(13);
  // The list moves one to one with the finger: 1150 - 900 = 250.
  EXPECT_NEAR(content.getComponent<RectTransform>()->anchoredPosition().y, 250, 1e-2f);
  // The content's top is now at 1110 + 250 = 1360, and the centre of Row4 lies 450 below that, at
  // 910.
  Button* at = pressAt({540, 910}).button;
  EXPECT_EQ(at ? at->name() : "<none>", "Row4");
  // The press began on Row2, which spanned 815 to 905. It now spans 1065 to 1155, so the finger is
  // still over its rectangle, but above the view's edge at 1110.
  EXPECT_FALSE(p.up({540, 1150})) << "the row it started on moved with the finger";
  // A tap that stays put presses the row.
  p.down({540, 910});
  // The press and the release, 10 apart, both lie on Row4, which spans 865 to 955.
  EXPECT_TRUE(p.up({540, 920}));
  EXPECT_EQ(rows[4]->n, 1);
  // Neither the drag nor the tap may have reached the rows that were near the finger before the
  // list moved.
  EXPECT_EQ(rows[1]->n + rows[2]->n, 0);
}
