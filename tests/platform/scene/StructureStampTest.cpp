// An object's structure stamp: what a reader of a hierarchy's components keeps its findings by.
#include "platform/scene/World.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// Has no behaviour of its own, so in these tests it only counts as a component being present,
// absent or disabled.
class Part : public Cloneable<Part> {};

// root ─ middle ─ leaf (with a Part) and leaf2; `other` is a root apart.
struct Scene {
    // Must stay the first member: members are initialised in declaration order, and the objects
    // below are created into this world.
    World world;
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle", root->transform());
    GameObject* leaf = GameObject::Create("leaf", middle->transform());
    GameObject* leaf2 = GameObject::Create("leaf2", middle->transform());
    GameObject* other = GameObject::Create("other");
    Part* part = leaf->AddComponent<Part>();
};

}  // namespace

TEST(StructureStamp, ChangesUpTheHierarchyWithWhatLiesBelowAndNotElsewhere) {
    // Each row makes one change and says whether the stamp of either root must move. The two
    // destroying rows run a frame because Destroy is deferred. Moving the leaf to the other root
    // touches both, as one hierarchy loses it and the other gains it. Moving it in space touches
    // neither, since the stamp follows structure and not position.
    const struct {
        const char* change;
        std::function<void(Scene&)> make;
        bool rootChanges;
        bool otherChanges;
    } cases[] = {
        {"a leaf deactivated", [](Scene& s) { s.leaf->SetActive(false); }, true, false},
        {"a component disabled", [](Scene& s) { s.part->SetEnabled(false); }, true, false},
        {"a component added", [](Scene& s) { s.leaf->AddComponent<Part>(); }, true, false},
        {"a component destroyed", [](Scene& s) { Destroy(s.part); s.world.Frame(0.02f); }, true, false},
        {"a leaf destroyed", [](Scene& s) { Destroy(s.leaf); s.world.Frame(0.02f); }, true, false},
        {"a child created", [](Scene& s) { GameObject::Create("new", s.middle->transform()); }, true, false},
        {"children reordered", [](Scene& s) { s.leaf2->transform()->SetSiblingIndex(0); }, true, false},
        {"a leaf moved to another root", [](Scene& s) { s.leaf->transform()->SetParent(s.other->transform()); }, true, true},
        {"a leaf placed elsewhere", [](Scene& s) { s.leaf->transform()->SetPosition({1, 2, 3}); }, false, false},
        {"a change apart", [](Scene& s) { s.other->AddComponent<Part>(); }, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Built anew for each row, so an earlier change cannot shift the stamps or remove an
        // object that a later row needs.
        Scene scene;
        const std::uint64_t root = scene.root->structureStamp(), other = scene.other->structureStamp();
        c.make(scene);
        // Only whether the stamp differs is compared: its value and the size of the step carry no
        // promise.
        EXPECT_EQ(scene.root->structureStamp() != root, c.rootChanges);
        EXPECT_EQ(scene.other->structureStamp() != other, c.otherChanges);
    }
}
