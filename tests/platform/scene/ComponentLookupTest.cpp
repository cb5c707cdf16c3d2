// GetComponent and GetComponents by exact type, by base class and by interface.
#include "platform/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Shape : public Cloneable<Shape> {};
// Naming Shape as the second argument puts it in the inheritance chain, so a Circle* converts to
// Shape* and a lookup by Shape can match it.
class Circle : public Cloneable<Circle, Shape> {};
class Square final : public Cloneable<Square, Shape> {};

// Not a component itself: only Waver ties it to one, so finding a Greeter means checking the
// component's real type rather than its component bases.
class Greeter {
public:
    virtual ~Greeter() = default;
    virtual const char* Greeting() const = 0;
};
class Waver final : public Cloneable<Waver>, public Greeter {
public:
    const char* Greeting() const override { return "hi"; }
};

}  // namespace

TEST(ComponentLookup, FindsByExactTypeBaseOrInterfaceInComponentOrder) {
    World world;
    GameObject* object = GameObject::Create("o");
    auto* circle = object->AddComponent<Circle>();
    auto* square = object->AddComponent<Square>();
    auto* waver = object->AddComponent<Waver>();

    EXPECT_EQ(object->GetComponent<Circle>(), circle);
    EXPECT_EQ(object->GetComponent<Square>(), square);
    EXPECT_EQ(object->GetComponent<Shape>(), circle) << "first that is one";
    EXPECT_EQ(object->GetComponents<Shape>(), (std::vector<Shape*>{circle, square}));
    EXPECT_EQ(object->GetComponent<Greeter>(), waver);
    EXPECT_EQ(object->GetComponent<Transform>(), object->transform());
    EXPECT_EQ(object->GetComponent<Component>(), object->transform()) << "the Transform comes first";
    // Four is the Transform the object was created with plus the three components added above.
    EXPECT_EQ(object->GetComponents<Component>().size(), 4u);
    EXPECT_EQ(GameObject::Create("bare")->GetComponent<Square>(), nullptr);

    Destroy(circle);
    // Destroy only marks the circle. It takes a frame to remove it, after which the next Shape in
    // component order, the square, becomes the first match.
    world.Frame(0.02f);
    EXPECT_EQ(object->GetComponent<Shape>(), square);
    EXPECT_EQ(object->GetComponent<Circle>(), nullptr);
}
