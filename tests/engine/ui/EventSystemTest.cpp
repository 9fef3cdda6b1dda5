/*
 * Drives widgets through the event system as a pointer would and checks which one reacts. Some
 * tests use Click, which reports whether the widget could be clicked; others send PointerDown,
 * PointerMove and PointerUp at screen points to check presses, drags and releases apart. What a
 * pointer reaches is decided by a raycast over the graphics, so canvas order, sibling order,
 * groups and raycast flags all matter. Listeners are held in ScopedConnections declared after the
 * locals they write to, so they go out of scope first.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

class EventSystemTest : public UiFixture {
 protected:
  // Set up after the UiFixture base and before the test body, so each test begins with one canvas
  // and an event system.
  Canvas& canvas = MakeCanvas();
  EventSystem& events = Events();

  // The image is what the raycast hits, and the button on the same object takes the click.
  // Position comes before size here, but Box takes them the other way round.
  Button& MakeButton(const std::string& name, Transform& parent, Vector2 pos = {}, Vector2 size = {200, 80}) {
    Image& image = Box(name, parent, size, pos);
    return image.gameObject().AddComponent<Button>();
  }
  /// A full-screen popup panel above everything created so far.
  CanvasGroup& Popup() {
    RectTransform& panel = Element("Popup", canvas.transform(), {0, 0});
    // Stretched from corner to corner with a size of zero, the panel covers its whole parent. As
    // the last sibling so far, it lies above what was created before it.
    panel.SetAnchors({0, 0}, {1, 1});
    panel.gameObject().AddComponent<Image>().color = {0.08f, 0.13f, 0.24f, 0.92f};
    return panel.gameObject().AddComponent<CanvasGroup>();
  }
};

TEST_F(EventSystemTest, APopupThatBlocksRaycastsSwallowsClicksUntilItStopsBlocking) {
  Button& play = MakeButton("BtnPlay", canvas.transform());
  int clicks = 0;
  ScopedConnection c = play.onClick.Add([&] { ++clicks; });
  ASSERT_TRUE(Click(play));

  CanvasGroup& popup = Popup();
  EXPECT_FALSE(Click(play));
  popup.alpha = 0;  // invisible, but still blocking
  EXPECT_FALSE(Click(play));
  popup.blocksRaycasts = false;
  EXPECT_TRUE(Click(play));
  popup.blocksRaycasts = true;
  // The panel's image is the only graphic in the popup, so once it stops being a raycast target
  // there is nothing left to hit, even though the group blocks again.
  popup.gameObject().GetComponent<Image>()->raycastTarget = false;
  EXPECT_TRUE(Click(play));
  popup.gameObject().SetActive(false);
  EXPECT_TRUE(Click(play));
  // One click before the popup and three once it let them through; the two blocked ones must not
  // have reached the listener.
  EXPECT_EQ(clicks, 4);
}

TEST_F(EventSystemTest, OnlyInteractableButtonsClickAndTheyTintByState) {
  Button& button = MakeButton("Btn", canvas.transform());
  // Four different colours, so that a tint taken from the wrong state cannot pass.
  button.colors = {Color(0, 1, 0, 1), Color(0.5f, 1, 0.5f, 1), Color(0, 0.5f, 0, 1),
                   Color(0.5f, 0.5f, 0.5f, 0.5f)};
  button.pressedScale = 0.95f;
  Image& image = *button.GetComponent<Image>();
  int clicks = 0;
  ScopedConnection c = button.onClick.Add([&] { ++clicks; });
  Vector2 centre = Rt(button.gameObject()).worldRect().center();

  events.PointerMove(centre);
  EXPECT_EQ(image.tint(), button.colors.highlighted);
  events.PointerDown(centre);
  EXPECT_EQ(button.state(), Selectable::State::Pressed);
  EXPECT_EQ(image.tint(), button.colors.pressed);
  // The press shrinks the button, and the release has to bring it back to full size.
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 0.95f);
  events.PointerUp(centre);
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 1);
  EXPECT_EQ(clicks, 1);

  button.SetInteractable(false);
  EXPECT_EQ(image.tint(), button.colors.disabled);
  EXPECT_FALSE(Click(button));
  button.SetInteractable(true);
  auto& group = CreateUiObject("Group", &canvas.transform()).AddComponent<CanvasGroup>();
  button.transform().SetParent(&group.transform());
  group.interactable = false;
  // The button itself is interactable again; being under a group that is not is enough to refuse
  // the click.
  EXPECT_FALSE(Click(button));
  // The group's flag was set without any call on the button, so the canvases are updated before
  // the button's own state is read.
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(button.state(), Selectable::State::Disabled);
  group.interactable = true;
  EXPECT_TRUE(Click(button));
  // The click by hand and the last one; the two refused in between add nothing.
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AClickNeedsThePressAndTheReleaseOnTheSameWidget) {
  // The buttons are 200 wide and centred 600 apart, so no point lies on both.
  Button& a = MakeButton("A", canvas.transform(), {-300, 0});
  Button& b = MakeButton("B", canvas.transform(), {300, 0});
  int clicksA = 0, clicksB = 0;
  ScopedConnection ca = a.onClick.Add([&] { ++clicksA; });
  ScopedConnection cb = b.onClick.Add([&] { ++clicksB; });
  Vector2 pa = Rt(a.gameObject()).worldRect().center();
  Vector2 pb = Rt(b.gameObject()).worldRect().center();
  events.PointerDown(pa);
  events.PointerMove(pb);
  events.PointerUp(pb);
  events.PointerDown(pa);
  // Released over empty screen, near the lower-left corner and away from both buttons.
  events.PointerUp({5, 5});
  EXPECT_EQ(clicksA + clicksB, 0);
  EXPECT_EQ(events.lastClickedId(), 0);

  // Listeners: removed through their connection, or all at once.
  Connection extra = a.onClick.Add([&] { clicksA += 10; });
  // Both listeners run on this click: 1 + 10.
  EXPECT_TRUE(Click(a));
  a.onClick.Remove(extra);
  EXPECT_TRUE(Click(a));
  a.onClick.Clear();
  // Still a successful click: the result says that the button was clicked, not that anyone
  // listened. The total stays at 11 + 1 = 12.
  EXPECT_TRUE(Click(a));
  EXPECT_EQ(clicksA, 12);
}

TEST_F(EventSystemTest, HigherCanvasesAndLaterSiblingsAreOnTop) {
  Button& under = MakeButton("Under", canvas.transform());
  Button& over = MakeButton("Over", canvas.transform());
  Vector2 centre = Rt(under.gameObject()).worldRect().center();
  EXPECT_EQ(EventSystem::Raycast(centre), over.GetComponent<Image>());
  EXPECT_FALSE(Click(under));
  // Being first among its siblings puts Over underneath, though it was created later.
  over.transform().SetAsFirstSibling();
  EXPECT_TRUE(Click(under));

  // An order below the first canvas's hides Low, although this canvas was created later. Raising
  // the order to 1 turns that round at once, with no frame in between.
  Canvas& hud = MakeCanvas("Hud", -1);
  Button& low = MakeButton("Low", hud.transform());
  EXPECT_FALSE(Click(low));
  hud.sortingOrder = 1;
  EXPECT_TRUE(Click(low));
  EXPECT_FALSE(Click(under));
}

// Without a live event system a click has to fail and leave a message in the log, so that a badly
// set up scene can be told from a covered button.
TEST_F(EventSystemTest, ClickNeedsALiveEventSystem) {
  Button& button = MakeButton("Btn", canvas.transform());
  events.SetEnabled(false);
  EXPECT_FALSE(Click(button));
  EXPECT_TRUE(log().ContainsFragment("no live EventSystem"));
}

TEST_F(EventSystemTest, SlidersFollowPressAndDrag) {
  Image& track = Box("Slider", canvas.transform(), {400, 40});
  auto& slider = track.gameObject().AddComponent<Slider>();
  RectTransform& fill = Element("Fill", track.transform(), {0, 0});
  slider.fillRect = fill;
  slider.SetMaxValue(10);
  std::vector<float> seen;
  ScopedConnection c = slider.onValueChanged.Add([&](float v) { seen.push_back(v); });
  Rect r = Rt(track.gameObject()).worldRect();

  // A quarter of the way along a range of 0 to 10. The press alone sets the value, with no drag
  // needed.
  events.PointerDown({r.x + r.width * 0.25f, r.center().y});
  EXPECT_FLOAT_EQ(slider.value(), 2.5f);
  events.PointerMove({r.x + r.width * 0.5f, r.yMax() + 200});  // dragging may leave the widget
  // Beyond the right end the value is clamped to 10. The release at the same point changes
  // nothing, so only three values are reported.
  events.PointerMove({r.xMax() + 100, r.center().y});
  events.PointerUp({r.xMax() + 100, r.center().y});
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 5, 10}));
  EXPECT_FLOAT_EQ(fill.anchorMax().x, 1);

  slider.SetWholeNumbers(true);
  // 0.33 of 10 is 3.3, rounded to 3. The fill follows the rounded value and stops at 0.3, not
  // 0.33.
  slider.SetNormalizedValue(0.33f);
  EXPECT_FLOAT_EQ(slider.value(), 3);
  EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.3f);
  slider.SetValueWithoutNotify(-4);
  EXPECT_FLOAT_EQ(slider.value(), 0);
  // The fourth entry comes from SetNormalizedValue. The silent call clamps -4 to 0 but must not
  // add a fifth.
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(EventSystemTest, TogglesFlipAndAGroupKeepsOneOn) {
  RectTransform& row = Element("Languages", canvas.transform(), {600, 100});
  auto& group = row.gameObject().AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    auto& t = Box("Toggle" + std::to_string(i), row, {100, 100}, {-200.0f + 200 * i, 0})
                  .gameObject()
                  .AddComponent<Toggle>();
    Image& mark = Box("Checkmark", t.transform(), {50, 50});
    // The mark only shows the state, so pointer hits go to the toggle's own box beneath it.
    mark.raycastTarget = false;
    t.graphic = mark;
    t.SetGroup(&group);
    toggles.push_back(&t);
  }
  int changes = 0;
  ScopedConnection c = toggles[0]->onValueChanged.Add([&](bool) { ++changes; });
  ASSERT_TRUE(Click(*toggles[0]));
  EXPECT_TRUE(toggles[0]->isOn());
  ASSERT_TRUE(Click(*toggles[2]));
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  // The group switches the first toggle off, and its check mark has to go with it.
  EXPECT_FALSE(toggles[0]->graphic->enabled());
  ASSERT_TRUE(Click(*toggles[2]));  // the last one on stays on
  EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{toggles[2]});
  group.allowSwitchOff = true;
  ASSERT_TRUE(Click(*toggles[2]));
  EXPECT_FALSE(group.AnyTogglesOn());
  // The first toggle changed twice: on by its own click, and off when the third was chosen. Clicks
  // that leave it as it is are not reported.
  EXPECT_EQ(changes, 2);
}

// A switch's knob is drawn on its check mark: off, neither may show, or on and off look alike.
TEST_F(EventSystemTest, AToggleShowsWhatIsDrawnOnItsCheckMarkOnlyWhileOn) {
  auto& toggle = Box("Music", canvas.transform(), {200, 80}).gameObject().AddComponent<Toggle>();
  Image& mark = Box("Checkmark", toggle.transform(), {100, 60});
  Image& knob = Box("Knob", mark.transform(), {50, 50});
  toggle.graphic = mark;
  // Starts switched on, so that the first click takes it off and the second brings it back.
  toggle.SetIsOnWithoutNotify(true);
  ASSERT_TRUE(Click(toggle));
  EXPECT_FALSE(mark.enabled());
  // Disabling the mark's image alone would not hide its child, so the knob is checked through its
  // object's active state.
  EXPECT_FALSE(knob.gameObject().activeInHierarchy());
  ASSERT_TRUE(Click(toggle));
  EXPECT_TRUE(mark.enabled());
  EXPECT_TRUE(knob.gameObject().activeInHierarchy());
}

TEST_F(EventSystemTest, DropdownsOpenAListAboveEverythingAndCloseOnAChoiceOrElsewhere) {
  // The box spans y 170 to 230 around the canvas centre and Below spans 50 to 130, so a list
  // opening downwards covers the button.
  Image& box = Box("Preset", canvas.transform(), {300, 60}, {0, 200});
  auto& dropdown = box.gameObject().AddComponent<Dropdown>();
  dropdown.SetOptions({"Arcade", "Simulation", "Drift"});
  int chosen = -1;
  ScopedConnection c = dropdown.onValueChanged.Add([&](int v) { chosen = v; });
  Button& below = MakeButton("Below", canvas.transform(), {0, 90});  // where the list opens

  ASSERT_TRUE(Click(dropdown));
  ASSERT_TRUE(dropdown.isExpanded());
  Graphic* hit = EventSystem::Raycast(Rt(below.gameObject()).worldRect().center());
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit->transform().IsChildOf(dropdown.list()->transform()));  // covered by the list
  // Items are named by their index from zero, so "Item 2" is the third option and gives the value
  // 2.
  auto* item = dropdown.list()->transform().Find("Item 2")->gameObject().GetComponent<Button>();
  ASSERT_TRUE(Click(*item));
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(dropdown.value(), 2);
  EXPECT_FALSE(dropdown.isExpanded());

  ASSERT_TRUE(Click(dropdown));
  events.PointerDown({10, 10});  // anywhere else: on the blocker
  events.PointerUp({10, 10});
  EXPECT_FALSE(dropdown.isExpanded());
  // Closing by a press elsewhere is not a choice and must leave the earlier value alone.
  EXPECT_EQ(dropdown.value(), 2);
  // Works only if both the list and the blocker are gone, since either would cover the button.
  EXPECT_TRUE(Click(below));
}

TEST_F(EventSystemTest, ColorPickersReadTheAreaUnderThePointer) {
  RectTransform& root = Element("Picker", canvas.transform(), {500, 400});
  auto& picker = root.gameObject().AddComponent<ColorPicker>();
  // The two areas lie side by side with a gap of 50 between them: x -250 to 150 for saturation and
  // value, and 200 to 250 for hue.
  Image& sv = Box("SaturationValue", root, {400, 400}, {-50, 0});
  Image& hue = Box("Hue", root, {50, 400}, {225, 0});
  // The areas are stored as RectTransforms, while transform() returns the base type. The cast is
  // unchecked and relies on Box creating UI elements.
  picker.saturationValueArea = static_cast<RectTransform&>(sv.transform());
  picker.hueArea = static_cast<RectTransform&>(hue.transform());
  std::vector<Color> seen;
  ScopedConnection c = picker.onValueChanged.Add([&](Color col) { seen.push_back(col); });
  Rect h = hue.rectTransform()->worldRect();
  Rect s = sv.rectTransform()->worldRect();

  // Hue runs up the strip from 0 to 1, so a third of the height is 1/3 of the colour circle.
  events.PointerDown({h.center().x, h.y + h.height / 3});  // green
  events.PointerUp({h.center().x, h.y + h.height / 3});
  events.PointerDown({s.xMax(), s.yMax()});                // full saturation and value
  events.PointerMove({s.x + s.width / 2, s.yMax() + 50});  // dragged above: value stays clamped at 1
  events.PointerUp({s.x + s.width / 2, s.yMax() + 50});
  Color last = picker.color();
  // Half saturation at full value: red and blue are 1 * (1 - 0.5) = 0.5 and green stays 1.
  EXPECT_NEAR(last.r, 0.5f, 1e-3f);
  EXPECT_NEAR(last.g, 1, 1e-3f);
  EXPECT_NEAR(last.b, 0.5f, 1e-3f);
  EXPECT_NEAR(sv.color.g, 1, 1e-3f);  // the area shows the pure hue
  EXPECT_NEAR(sv.color.r, 0, 1e-3f);
  // Listeners hear of changed colours only. The press in the corner gives pure green and the drag
  // gives the paler one.
  EXPECT_EQ(seen.size(), 2u);  // the hue alone leaves white white

  picker.SetColor({0.25f, 0.25f, 0.25f, 1});  // a grey keeps the chosen hue
  // A grey has no hue of its own. Taking 0 from the conversion would throw the user's hue back to
  // red, so the picker keeps 1/3 and takes over only the new value.
  EXPECT_NEAR(picker.hsv().h, 1.0f / 3, 1e-3f);
  EXPECT_NEAR(picker.hsv().v, 0.25f, 1e-3f);
}

}  // namespace
}  // namespace engine::ui
