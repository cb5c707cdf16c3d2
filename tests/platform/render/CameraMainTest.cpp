// Which camera is the main one: the first enabled "MainCamera" in scene order (roots by creation,
// each hierarchy depth-first), whatever order the cameras were made in.
#include "platform/render/Camera.h"
#include "platform/scene/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace engine;

namespace {

// The tag is set before the component is added, so the camera's object already carries it when the
// camera wakes.
Camera* AddCamera(GameObject* object, const char* tag = "MainCamera") {
    object->SetTag(tag);
    return object->AddComponent<Camera>();
}

// Asks for the main camera while it wakes.
class MainCameraProbe : public Cloneable<MainCameraProbe> {
public:
    void Awake() override { seen = Camera::main(); }
    Camera* seen = nullptr;
};

}  // namespace

TEST(CameraMain, SceneOrderDecidesNotTheOrderOfMaking) {
    World world;
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    GameObject* late = GameObject::Create("late", first->transform());
    GameObject* early = GameObject::Create("early", first->transform());
    // The cameras are made in the order second, early, late, and the expected answers run the
    // other way: late, early, second. Picking by age would fail at the first check.
    Camera* inSecond = AddCamera(second);
    Camera* inEarly = AddCamera(early);
    Camera* inLate = AddCamera(late);
    EXPECT_EQ(Camera::main(), inLate) << "first root, first child";

    // No camera is added or removed here, so the answer has to follow the hierarchy as it stands
    // when asked.
    early->transform()->SetSiblingIndex(0);
    EXPECT_EQ(Camera::main(), inEarly);
    // Takes both children out at once, which leaves the second root as the first candidate.
    first->SetActive(false);
    EXPECT_EQ(Camera::main(), inSecond);
}

TEST(CameraMain, OnlyATaggedLiveActiveEnabledCameraCounts) {
    struct Case {
        const char* name;
        // The world is passed along because the two destroy cases need a frame to run before the
        // object is really gone.
        std::function<void(Camera&, World&)> spoil;
    };
    const std::vector<Case> cases = {
        {"untagged", [](Camera& c, World&) { c.gameObject()->SetTag("Untagged"); }},
        {"disabled", [](Camera& c, World&) { c.SetEnabled(false); }},
        {"inactive parent", [](Camera& c, World&) { c.transform()->parent()->gameObject()->SetActive(false); }},
        {"destroyed",
         [](Camera& c, World& w) {
             Destroy(&c);
             w.Frame(0.02f);
         }},
        {"object destroyed",
         [](Camera& c, World& w) {
             Destroy(c.gameObject());
             w.Frame(0.02f);
         }},
    };
    for (const Case& c : cases) {
        World world;
        // The rig is created before the spare, so its camera comes first in scene order until it
        // is spoiled.
        GameObject* rig = GameObject::Create("rig");
        Camera* camera = AddCamera(GameObject::Create("eye", rig->transform()));
        Camera* spare = AddCamera(GameObject::Create("spare"));
        ASSERT_EQ(Camera::main(), camera) << c.name;
        c.spoil(*camera, world);
        EXPECT_EQ(Camera::main(), spare) << c.name;
        // With the spare off as well, the answer must be null. This shows that the spoiled camera
        // no longer counts at all, rather than merely ranking behind the spare.
        spare->SetEnabled(false);
        EXPECT_EQ(Camera::main(), nullptr) << c.name;
    }
}

TEST(CameraMain, AnInstantiatedCameraIsMainAlreadyWhileItsHierarchyWakes) {
    World world;
    GameObject* prefab = GameObject::CreateTemplate("rig");
    // The probe sits on the root and the camera on a child, so the probe wakes first. It can see
    // the copy only if the clone's cameras are known before the first Awake runs.
    prefab->AddComponent<MainCameraProbe>();
    Camera* original = AddCamera(GameObject::Create("eye", prefab->transform()));
    // Set on the template only, so the checks at the end show that the clone took these values
    // over.
    original->fieldOfView = 35.0f;
    original->nearClipPlane = 0.5f;
    original->farClipPlane = 40.0f;
    original->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    EXPECT_EQ(Camera::main(), nullptr) << "a template is never active";

    GameObject* clone = Instantiate(prefab);
    Camera* copy = clone->GetComponentInChildren<Camera>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(clone->GetComponent<MainCameraProbe>()->seen, copy) << "the camera woke after the probe";
    EXPECT_EQ(Camera::main(), copy);
    EXPECT_EQ(copy->fieldOfView, 35.0f);
    EXPECT_EQ(copy->nearClipPlane, 0.5f);
    EXPECT_EQ(copy->farClipPlane, 40.0f);
    EXPECT_EQ(copy->backgroundColor, original->backgroundColor);
}

TEST(CameraMain, EachWorldHasItsOwnCameras) {
    World outer;
    Camera* outerCamera = AddCamera(GameObject::Create("outer"));
    {
        // While the inner world lives, new objects and Camera::main() belong to it; when its scope
        // ends, the outer world answers again.
        World inner;
        EXPECT_EQ(Camera::main(), nullptr);
        Camera* innerCamera = AddCamera(GameObject::Create("inner"));
        EXPECT_EQ(Camera::main(), innerCamera);
    }
    EXPECT_EQ(Camera::main(), outerCamera);
}
