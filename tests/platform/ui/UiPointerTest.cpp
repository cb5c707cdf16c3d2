/*
 * Sends pointer input through whole frames and checks which widget receives it and which listeners
 * run. A press is resolved to the topmost raycast target under it, and the events go to that
 * object or, as with a button's label, to an ancestor that handles them. The target stays bound
 * until the release, which makes a click only when it lands on the same target. Most tests read
 * the outcome from UiScene's list of clicked names; others use a probe component, a counter or the
 * widget's own state.
 */
#include "UiTestKit.h"

#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

using namespace engine;
using ui_test::UiScene;

namespace {
// Notes the pointer events it receives as "<object>.<event>".
class PointerProbe : public Cloneable<PointerProbe>, public IPointerDownHandler, public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    // The probe does not own the log. Note writes through the pointer unchecked, so a log must be
    // set and still alive whenever an event arrives.
    explicit PointerProbe(std::vector<std::string>* log = nullptr) : log_(log) {}
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }

private:
    void Note(const char* what) { log_->push_back(name() + "." + what); }
    std::vector<std::string>* log_;
};

// Counts through a member function, so that a listener can be bound to a component and not just to
// a free callback.
class ClickCounter : public Cloneable<ClickCounter> {
public:
    void Count() { ++count; }
    int count = 0;
};
}  // namespace

TEST(UiPointer, ListenersAddAndRemove) {
    UiScene s;
    Button* button = s.MakeButton("b", s.MakeCanvas()->transform(), {200, 200});
    int first = 0, second = 0;
    const int a = button->onClick.AddListener([&] { ++first; });
    button->onClick.AddListener([&] { ++second; });
    s.Tap(s.PointOf(button));
    button->onClick.RemoveListener(a);
    button->onClick.RemoveListener(a);  // already gone: nothing
    s.Tap(s.PointOf(button));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    // This also drops the listener that MakeButton added for the scene's click list, which is why
    // the count falls to 0.
    button->onClick.RemoveAllListeners();
    s.Tap(s.PointOf(button));
    EXPECT_EQ(second, 2);
    EXPECT_EQ(button->onClick.listenerCount(), 0);
}

TEST(UiPointer, ListenerRemovedDuringClickStillRunsThisOnce) {
    UiScene s;
    Button* button = s.MakeButton("b", s.MakeCanvas()->transform(), {200, 200});
    int later = 0;
    int laterId = 0;
    // Captures laterId by reference because the id is known only once the next listener has been
    // added.
    button->onClick.AddListener([&] { button->onClick.RemoveListener(laterId); });
    laterId = button->onClick.AddListener([&] { ++later; });
    s.Tap(s.PointOf(button));
    s.Tap(s.PointOf(button));
    // The first click still calls both listeners although the first one removes the second; the
    // removal shows from the second click on.
    EXPECT_EQ(later, 1);
}

TEST(UiPointer, BoundListenersFollowClonesAndSkipDestroyedTargets) {
    UiScene s;
    Transform* canvas = s.MakeCanvas()->transform();
    GameObject* prefab = GameObject::CreateTemplate("tile");
    RectTransform::Of(prefab)->SetSizeDelta({200, 200});
    prefab->AddComponent<Image>();
    auto* counter = prefab->AddComponent<ClickCounter>();
    auto* prefabButton = prefab->AddComponent<Button>();
    // A listener bound to a component of the template is cloned with it and points to the clone's
    // own counter. The lambda added next is not copied, so the clone has one listener.
    prefabButton->onClick.AddListener(counter, &ClickCounter::Count);
    prefabButton->onClick.AddListener([] { FAIL() << "plain callbacks stay with the template"; });

    GameObject* tile = Instantiate(prefab, canvas);
    auto* clone = tile->GetComponent<Button>();
    EXPECT_EQ(clone->onClick.listenerCount(), 1);
    s.Tap(s.PointOf(clone));
    EXPECT_EQ(tile->GetComponent<ClickCounter>()->count, 1);
    EXPECT_EQ(counter->count, 0);

    // A listener bound to a component that is gone is skipped.
    GameObject* other = GameObject::Create("other");
    clone->onClick.AddListener(other->AddComponent<ClickCounter>(), &ClickCounter::Count);
    Destroy(other);
    // Runs a frame after the destroy, so the tap meets a listener whose target is already gone.
    s.Frame();
    s.Tap(s.PointOf(clone));
    // The live listener still runs, taking the count from 1 to 2: a dead target does not stop the
    // others.
    EXPECT_EQ(tile->GetComponent<ClickCounter>()->count, 2);
}

TEST(UiPointer, CollapsedMirroredOrDisabledButtonsIgnorePresses) {
    struct Case {
        const char* what;
        // Changes the button, or its parent, just before the tap.
        void (*prepare)(Button&);
        bool clicks;
    };
    const Case cases[] = {
        {"resting", [](Button&) {}, true},
        {"scale 0", [](Button& b) { b.transform()->SetLocalScale({0, 0, 0}); }, false},
        {"x scale 0 only", [](Button& b) { b.transform()->SetLocalScale({0, 1, 1}); }, false},
        {"mirrored", [](Button& b) { b.transform()->SetLocalScale({-1, 1, 1}); }, false},
        {"parent at scale 0", [](Button& b) { b.transform()->parent()->SetLocalScale({0, 0, 0}); }, false},
        {"popping in", [](Button& b) { b.transform()->SetLocalScale({0.3f, 0.3f, 1}); }, true},
        {"not interactable", [](Button& b) { b.interactable = false; }, false},
        {"component disabled", [](Button& b) { b.SetEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiScene s;
        GameObject* holder = CreateUiObject("holder", s.MakeCanvas()->transform(), {400, 400});
        Button* button = s.MakeButton("b", holder->transform(), {400, 400});
        // Taken before the change, so every case is tapped at the resting centre.
        const Vector2 at = s.PointOf(button);
        c.prepare(*button);
        s.Tap(at);
        EXPECT_EQ(s.clicked.size(), c.clicks ? 1u : 0u);
    }
}

TEST(UiPointer, TopmostTargetWins) {
    UiScene s;
    Canvas* high = s.MakeCanvas("high canvas", 5);
    Canvas* low = s.MakeCanvas("low canvas", 0);  // enabled later, yet drawn below: the order decides
    s.MakeButton("low", low->transform(), {400, 400});
    Transform* highRoot = high->transform();
    s.MakeButton("under", highRoot, {400, 400}, {300, 0});  // x from 100 to 500
    s.MakeButton("over", highRoot, {400, 400}, {400, 0});   // x from 200 to 600; later sibling, on top

    s.Tap({540, 960});        // only "low" there
    // An offset of 150 also lies within "low", which spans -200 to 200, so here the canvas with
    // order 5 beats the one with order 0.
    s.Tap({540 + 150, 960});  // only "under"
    s.Tap({540 + 350, 960});  // both: the later sibling
    EXPECT_EQ(s.clicked, (std::vector<std::string>{"low", "under", "over"}));

    // A plain picture on top takes the press, though it does nothing with it...
    Image* cover = s.MakeImage("cover", highRoot, {2000, 3000});
    s.Tap({540, 960});
    // ...unless it is no raycast target.
    cover->raycastTarget = false;
    s.Tap({540, 960});
    // The covered tap added no name: three clicks from before plus this one make four.
    EXPECT_EQ(s.clicked.back(), "low");
    EXPECT_EQ(s.clicked.size(), 4u);
}

TEST(UiPointer, LabelPressReachesItsButton) {
    UiScene s;
    Button* button = s.MakeButton("play", s.MakeCanvas()->transform(), {400, 200});
    GameObject* label = CreateUiObject("label", button->transform(), {300, 100});
    label->AddComponent<Text>()->text = "PLAY";
    // The label is a child drawn over the button, so the raycast finds the label first. The click
    // is then passed up to the button.
    EXPECT_EQ(s.ui().RaycastAt(s.PointOf(button)), label);
    s.Tap(s.PointOf(button));
    EXPECT_EQ(s.clicked, std::vector<std::string>{"play"});
}

TEST(UiPointer, DownAndUpGoToThePressedTargetClickOnlyWhenReleasedOnIt) {
    UiScene s;
    std::vector<std::string> log;
    Transform* canvas = s.MakeCanvas()->transform();
    Image* a = s.MakeImage("a", canvas, {200, 200}, {-300, 0});
    Image* b = s.MakeImage("b", canvas, {200, 200}, {300, 0});
    a->gameObject()->AddComponent<PointerProbe>(&log);
    b->gameObject()->AddComponent<PointerProbe>(&log);

    s.Press(s.PointOf(a));
    s.Drag(s.PointOf(b));
    s.Release(s.PointOf(b));  // slid off: a still hears the up, nobody clicks
    s.Press(s.PointOf(b));
    s.Release(s.PointOf(b));
    // A press on nothing binds no target, so the release over a leaves no entry in the log,
    // neither an up nor a click.
    s.Press({5, 5});  // nothing there
    s.Release(s.PointOf(a));
    // Down and up between two frames still make a click.
    Input::PointerDown(s.PointOf(a));
    Input::PointerUp(s.PointOf(a));
    // One frame handles both queued events in order, giving a.down, a.up and a.click.
    s.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a.down", "a.up", "b.down", "b.up", "b.click", "a.down", "a.up",
                                             "a.click"}));
}

TEST(UiPointer, ToggleFlipsOnClickAndShowsItsMark) {
    UiScene s;
    Transform* canvas = s.MakeCanvas()->transform();
    Image* background = s.MakeImage("sound", canvas, {200, 200});
    Image* mark = s.MakeImage("mark", background->transform(), {100, 100});
    mark->raycastTarget = false;
    auto* toggle = background->gameObject()->AddComponent<Toggle>();
    toggle->graphic = mark;
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

    s.Tap(s.PointOf(toggle));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->enabled());
    // Sets the state and the mark but calls no listener, so changes gains no true.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(mark->enabled());
    toggle->SetIsOn(true);  // unchanged: no call
    s.Tap(s.PointOf(toggle));
    toggle->interactable = false;
    s.Tap(s.PointOf(toggle));
    // One false from each of the two taps made while the toggle was on and interactable. The last
    // tap is ignored.
    EXPECT_EQ(changes, (std::vector<bool>{false, false}));
}
