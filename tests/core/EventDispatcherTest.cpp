/*
 * Checks which callbacks a posted event reaches, in what order, and how long a registration lasts.
 * Each test creates EventProbe components that write to one shared list, registers their callbacks
 * under event ids, posts, and compares the list with the expected strings. Delivery happens inside
 * the post, so the list can be read straight afterwards. The dispatcher is itself a component in
 * the World, made on first use, and its registrations are lost when a scene load destroys it.
 */
#include "core/EventDispatcher.h"
#include "platform/scene/World.h"

#include "EventProbe.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

namespace {

using Heard = std::vector<std::string>;
constexpr float kFrame = 0.02f;

class EventDispatcherTest : public ::testing::Test {
protected:
    // The label names the object and also starts each line the probe writes, so expected strings
    // point back to their probe. The component belongs to its GameObject, and callers only borrow
    // the pointer.
    EventProbe* Probe(const std::string& label) {
        return engine::GameObject::Create(label)->AddComponent<EventProbe>(&heard, label);
    }
    // Creates the dispatcher if there is none, so a test that expects HasInstance to be false must
    // check that before calling this or Post.
    EventDispatcher& Dispatcher() { return *EventDispatcher::Instance(); }
    void Post(EventID id, const std::any* param = nullptr) { Dispatcher().PostEvent(id, param); }
    // Hands over the lines heard so far and leaves the list empty, so the next expectation covers
    // later posts only.
    Heard TakeHeard() { return std::exchange(heard, {}); }

    engine::World world;
    Heard heard;
};

}  // namespace

TEST_F(EventDispatcherTest, PostCallsEveryRegistrationInOrderWithTheParameter) {
    EventProbe* a = Probe("a");
    EventProbe* b = Probe("b");
    Dispatcher().RegisterListener(EventID::CheckChooseCostume, a->HearCallback());
    Dispatcher().RegisterListener(EventID::CheckChooseCostume, b->HearCallback());
    // A second binding on the same component. Ping takes no parameter, so its line shows no value
    // even when the post carries one.
    Dispatcher().RegisterListener(EventID::CheckChooseCostume, EventCallback(a, &EventProbe::Ping));
    Dispatcher().RegisterListener(EventID::CheckUnlockCostume, b->HearCallback());

    // The any holds an int, the one type the probe prints; it would write "?" for another.
    // Listeners get a pointer to this variable, so it has to live until the post returns.
    const std::any costume = 4;
    Post(EventID::CheckChooseCostume, &costume);
    EXPECT_EQ(TakeHeard(), (Heard{"a:4", "b:4", "a.Ping"}));
    Post(EventID::CheckUnlockCostume);
    EXPECT_EQ(TakeHeard(), (Heard{"b"}));
    Post(EventID::OffShadow);  // nobody registered it
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventDispatcherTest, TheSameCallbackTwiceIsCalledTwiceAndRemovedOneAtATime) {
    EventProbe* a = Probe("a");
    Dispatcher().RegisterListener(EventID::OffShadow, a->HearCallback());
    Dispatcher().RegisterListener(EventID::OffShadow, a->HearCallback());
    Post(EventID::OffShadow);
    EXPECT_EQ(TakeHeard(), (Heard{"a", "a"}));

    // HearCallback builds a new EventCallback on each call, so removal has to match by component
    // and method, not by object identity.
    Dispatcher().RemoveListener(EventID::OffShadow, a->HearCallback());
    Post(EventID::OffShadow);
    EXPECT_EQ(TakeHeard(), (Heard{"a"}));

    Dispatcher().RemoveListener(EventID::OffShadow, a->HearCallback());
    Dispatcher().RemoveListener(EventID::OffShadow, a->HearCallback());  // nothing left to remove
    Post(EventID::OffShadow);
    EXPECT_TRUE(TakeHeard().empty());

    // The emptied entry is gone after that post; a new registration starts a fresh one.
    Dispatcher().RegisterListener(EventID::OffShadow, a->HearCallback());
    Post(EventID::OffShadow);
    EXPECT_EQ(TakeHeard(), (Heard{"a"}));
}

TEST_F(EventDispatcherTest, RemoveTakesOutTheLastOccurrenceOfThatExactBinding) {
    EventProbe* a = Probe("a");
    EventProbe* b = Probe("b");
    Dispatcher().RegisterListener(EventID::Catch, a->HearCallback());
    Dispatcher().RegisterListener(EventID::Catch, EventCallback(a, &EventProbe::Ping));
    Dispatcher().RegisterListener(EventID::Catch, b->HearCallback());
    Dispatcher().RegisterListener(EventID::Catch, a->HearCallback());

    // The callback is registered first and last. Taking out the last leaves a, a.Ping, b; taking
    // out the first would have left a.Ping, b, a.
    Dispatcher().RemoveListener(EventID::Catch, a->HearCallback());
    Post(EventID::Catch);
    EXPECT_EQ(TakeHeard(), (Heard{"a", "a.Ping", "b"}));

    // Another id, another method or another component is a different callback.
    Dispatcher().RemoveListener(EventID::Spawn, b->HearCallback());
    Dispatcher().RemoveListener(EventID::Catch, EventCallback(b, &EventProbe::Ping));
    // This probe is never registered. Its callback has the same method as two registered ones but
    // a different component, so nothing may match.
    Dispatcher().RemoveListener(EventID::Catch, Probe("c")->HearCallback());
    Post(EventID::Catch);
    EXPECT_EQ(TakeHeard(), (Heard{"a", "a.Ping", "b"}));
}

TEST_F(EventDispatcherTest, ChangesMadeDuringAPostApplyFromTheNextPost) {
    EventProbe* a = Probe("a");
    EventProbe* b = Probe("b");
    Dispatcher().RegisterListener(EventID::SetText, a->HearCallback());
    Dispatcher().RegisterListener(EventID::SetText, b->HearCallback());
    // Runs inside a's Hear while the post is still under way. It removes a listener whose turn is
    // yet to come and adds a new one.
    a->onHear = [&] {
        Dispatcher().RemoveListener(EventID::SetText, b->HearCallback());
        Dispatcher().RegisterListener(EventID::SetText, EventCallback(a, &EventProbe::Ping));
        a->onHear = nullptr;
    };
    Post(EventID::SetText);
    // The removed b is still called and the added Ping is not, so the post works through the
    // listeners as they stood when it began.
    EXPECT_EQ(TakeHeard(), (Heard{"a", "b"}));
    Post(EventID::SetText);
    EXPECT_EQ(TakeHeard(), (Heard{"a", "a.Ping"}));
}

TEST_F(EventDispatcherTest, AListenerDestroyedWithoutRemovingItselfIsSkipped) {
    EventProbe* a = Probe("a");
    Dispatcher().RegisterListener(EventID::OffText, a->HearCallback());
    Dispatcher().RegisterListener(EventID::OffText, Probe("b")->HearCallback());
    // Its callback stays registered ahead of b's, so the post has to step over the dead entry and
    // carry on to b.
    engine::Destroy(a->gameObject());
    world.Frame(kFrame);
    Post(EventID::OffText);
    EXPECT_EQ(TakeHeard(), (Heard{"b"}));
}

TEST_F(EventDispatcherTest, ClearAllListenerForgetsEveryId) {
    EventProbe* a = Probe("a");
    Dispatcher().RegisterListener(EventID::StartAI, a->HearCallback());
    Dispatcher().RegisterListener(EventID::PauseAI, a->HearCallback());
    Dispatcher().ClearAllListener();
    Post(EventID::StartAI);
    Post(EventID::PauseAI);
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventDispatcherTest, InstanceCreatesOneNamedDispatcherOnFirstUse) {
    EXPECT_FALSE(EventDispatcher::HasInstance());
    EventDispatcher* first = EventDispatcher::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(EventDispatcher::HasInstance());
    EXPECT_EQ(first->gameObject()->name(), "Singleton - EventDispatcher");
    EXPECT_EQ(EventDispatcher::Instance(), first);
    // The World of each test starts empty, so a count of one shows that the repeated Instance
    // calls made no further object.
    EXPECT_EQ(world.objectCount(), 1u);
}

TEST_F(EventDispatcherTest, ASecondDispatcherDestroysItsOwnObjectAndTheFirstStays) {
    EventDispatcher* first = EventDispatcher::Instance();
    EventProbe* a = Probe("a");
    first->RegisterListener(EventID::Spawn, a->HearCallback());

    engine::GameObject::Create("second")->AddComponent<EventDispatcher>();
    // Gives the second dispatcher's object a frame in which to be destroyed before it is looked up
    // by name.
    world.Frame(kFrame);
    EXPECT_EQ(world.Find("second"), nullptr);
    EXPECT_EQ(EventDispatcher::Instance(), first);
    Post(EventID::Spawn);  // the second one's destruction left the first one's listeners alone
    EXPECT_EQ(TakeHeard(), (Heard{"a"}));
}

TEST_F(EventDispatcherTest, ComponentCallsReachTheInstanceAndCreateIt) {
    EventProbe* a = Probe("a");
    EXPECT_FALSE(EventDispatcher::HasInstance());
    // The free function takes the calling component first and goes through Instance, which creates
    // the dispatcher as a side effect.
    RegisterListener(a, EventID::checkPoint, a->HearCallback());
    EXPECT_TRUE(EventDispatcher::HasInstance());

    // Only a is registered, so the sender's label must not turn up in the list.
    EventProbe* sender = Probe("sender");
    const std::any value = 7;
    PostEvent(sender, EventID::checkPoint, &value);
    PostEvent(sender, EventID::checkPoint);
    EXPECT_EQ(TakeHeard(), (Heard{"a:7", "a"}));
}

TEST_F(EventDispatcherTest, ASceneLoadDestroysTheDispatcherAndItsRegistrations) {
    world.scenes().Register(0, [] {});
    world.scenes().Register(1, [] {});
    // Loads a first scene, so that the dispatcher created below belongs to it and goes away when
    // the next one replaces it.
    world.scenes().LoadScene(0);
    world.Frame(kFrame);

    EventProbe* keeper = Probe("keeper");
    // The keeper has to survive the load. Otherwise the silence at the end could come from a dead
    // listener and not from the lost registration.
    engine::DontDestroyOnLoad(keeper->gameObject());
    RegisterListener(keeper, EventID::OffShadow, keeper->HearCallback());

    world.scenes().LoadScene(1);
    world.Frame(kFrame);
    EXPECT_FALSE(EventDispatcher::HasInstance());
    EXPECT_EQ(world.Find("Singleton - EventDispatcher"), nullptr);

    PostEvent(keeper, EventID::OffShadow);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(EventDispatcher::HasInstance());  // a fresh one, made by that post
}
