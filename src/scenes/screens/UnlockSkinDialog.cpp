// The new-costume dialog over the win screen: a dark frame round a window in which the costume's
// own model turns on a stage, its name above, the video button that unlocks it and a close button
// below. UI always draws over the 3D scene, so the model is a real runner model that stands in
// front of the camera, behind the window, with a backdrop of its own; while the dialog shows, the
// end screens' canvas is put away so nothing of the win screen lies over the window.
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "rewards/DialogUnlockNewSkin.h"
#include "scenes/art/ArtMaterials.h"
#include "scenes/art/PrimitiveMeshes.h"
#include "scenes/art/RunnerRig.h"
#include "scenes/screens/Panels.h"
#include "scenes/screens/ScreenMotions.h"
#include "scenes/screens/UiKit.h"
#include "ui/UIController.h"
#include "ui/motion/UIAnimations.h"

#include <cmath>
#include <string>

using namespace ScreenKit;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The window, in reference units from the screen's centre.
constexpr Vector2 kWindowSize{820, 860};
constexpr Vector2 kWindowCentre{0, 70};
constexpr Vector2 kReference = engine::Canvas::kReferenceResolution;
constexpr engine::Color kFrameColour{0.05f, 0.06f, 0.14f, 0.96f};
constexpr float kRimWidth = 14;
// The model's height and the share of the window's height it fills.
constexpr float kModelHeight = 0.27f;
constexpr float kHeightShare = 0.8f;
constexpr float kBackdropBehind = 0.5f;  // how far behind the model the stage's backdrop stands
constexpr float kTurnDegreesPerSecond = 50;
constexpr engine::Color kStageColour{0.3f, 0.27f, 0.55f};

// Keeps the model in front of the main camera, upright on the screen and turning, standing in the
// dialog's window; hides it with the dialog and puts the covered canvas away meanwhile.
class TurntableBeforeCamera : public engine::Cloneable<TurntableBeforeCamera> {
public:
    engine::Ref<engine::Transform> stage;     // model and backdrop, placed in world coordinates
    engine::Ref<engine::Transform> model;
    engine::Ref<engine::Transform> backdrop;
    engine::Ref<engine::Canvas> covered;      // the end screens

    void OnEnable() override {
        turn_ = 0;
        if (stage) stage->gameObject()->SetActive(true);
        if (covered) covered->SetEnabled(false);
        Place();
    }
    void OnDisable() override {
        if (stage) stage->gameObject()->SetActive(false);
        if (covered) covered->SetEnabled(true);
    }
    void LateUpdate() override {
        turn_ = std::fmod(turn_ + kTurnDegreesPerSecond * engine::Time::deltaTime, 360.0f);
        Place();
    }

private:
    void Place() {
        const engine::Camera* camera = engine::Camera::main();
        if (!camera || !model || !backdrop) return;
        const engine::Transform* eye = camera->transform();
        const float tanHalf = std::tan(camera->fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
        const float windowShare = kWindowSize.y / kReference.y;
        const float depth = kModelHeight / (2.0f * tanHalf * kHeightShare * windowShare);
        // The feet's height on the screen above its centre, as a share of the screen's height.
        const float feetUp = kWindowCentre.y / kReference.y - windowShare * kHeightShare * 0.5f;
        model->SetPosition(eye->position() + eye->forward() * depth + eye->up() * (feetUp * 2.0f * depth * tanHalf));
        model->SetRotation(eye->rotation() * engine::Quaternion::Euler(0, 180 + turn_, 0));
        const float behind = depth + kBackdropBehind;
        const float height = 2.0f * behind * tanHalf;
        backdrop->SetPosition(eye->position() + eye->forward() * behind);
        backdrop->SetRotation(eye->rotation() * engine::Quaternion::Euler(-90, 0, 0));
        backdrop->SetLocalScale({height * camera->aspect(), 1, height});
    }

    float turn_ = 0;
};

// The frame: four dark bands round the window, and a gold rim on its edge.
void BuildFrame(engine::Transform* dialog) {
    const Vector2 half = kWindowSize * 0.5f;
    const float top = kReference.y * 0.5f - (kWindowCentre.y + half.y);
    const float bottom = kReference.y * 0.5f + (kWindowCentre.y - half.y);
    const float side = (kReference.x - kWindowSize.x) * 0.5f;
    const auto band = [&](const char* name, Vector2 size, Vector2 at) {
        Picture(Element(name, dialog, size, kCentre, at), nullptr, kFrameColour)->raycastTarget = true;
    };
    band("BandTop", {kReference.x, top}, {0, kReference.y * 0.5f - top * 0.5f});
    band("BandBottom", {kReference.x, bottom}, {0, -kReference.y * 0.5f + bottom * 0.5f});
    band("BandLeft", {side, kWindowSize.y}, {-(kReference.x - side) * 0.5f, kWindowCentre.y});
    band("BandRight", {side, kWindowSize.y}, {(kReference.x - side) * 0.5f, kWindowCentre.y});
    // The window itself takes taps too, so none reaches a screen below.
    Picture(Element("Window", dialog, kWindowSize, kCentre, kWindowCentre), nullptr, engine::Color::clear())
        ->raycastTarget = true;
    const auto rim = [&](const char* name, Vector2 size, Vector2 at) {
        Picture(Element(name, dialog, size, kCentre, kWindowCentre + at), nullptr, Colours::kGold);
    };
    rim("RimTop", {kWindowSize.x + kRimWidth * 2, kRimWidth}, {0, half.y + kRimWidth * 0.5f});
    rim("RimBottom", {kWindowSize.x + kRimWidth * 2, kRimWidth}, {0, -half.y - kRimWidth * 0.5f});
    rim("RimLeft", {kRimWidth, kWindowSize.y}, {-half.x - kRimWidth * 0.5f, 0});
    rim("RimRight", {kRimWidth, kWindowSize.y}, {half.x + kRimWidth * 0.5f, 0});
}

// The costume model: the player's base body with every costume of the catalogue on its bones,
// one shown at a time, and a plain backdrop behind it. Neither casts a shadow into the level.
GameObject* BuildStage(DialogUnlockNewSkin& dialog, TurntableBeforeCamera& turntable, const DataCharacter& catalogue) {
    GameObject* stage = GameObject::Create("UnlockSkinStage");
    GameObject* runner = GameObject::Create("Runner", stage->transform());
    const Art::RunnerModel built = Art::BuildRunnerModel(runner->transform(), Art::PlayerLook());
    built.body->shadowCastingMode = engine::ShadowCastingMode::Off;
    built.costume->gameObject()->SetActive(false);  // the costumes below stand in for it
    for (const Character& costume : catalogue.characters) {
        GameObject* worn = GameObject::Create("Costume" + std::to_string(costume.Id_Character),
                                              built.costume->transform()->parent());
        auto* skin = worn->AddComponent<engine::SkinnedMeshRenderer>();
        skin->sharedMesh = costume.mesh_skin;
        skin->material = costume.material;
        skin->bones = built.costume->bones;
        skin->shadowCastingMode = engine::ShadowCastingMode::Off;
        worn->SetActive(false);
        dialog.characters.emplace_back(worn);
    }
    dialog.Base_1 = built.baseBody;
    dialog.animCharacter = built.animator;

    GameObject* backdrop = GameObject::Create("Backdrop", stage->transform());
    auto* renderer = backdrop->AddComponent<engine::MeshRenderer>();
    renderer->mesh = PrimitiveMeshes::Quad();
    renderer->material = Art::SolidMaterial("unlock_skin_stage", kStageColour);
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;

    turntable.stage = stage->transform();
    turntable.model = runner->transform();
    turntable.backdrop = backdrop->transform();
    stage->SetActive(false);
    return stage;
}

}  // namespace

void BuildUnlockSkinDialog(UIController& ui, const DataCharacter& catalogue) {
    engine::Canvas* canvas = OwnCanvas("UnlockSkinCanvas", kUnlockSkinOrder);
    GameObject* root = FullScreen("UnlockNewSkin", canvas->transform());
    // The turntable first: its stage is up when the dialog, enabled after it, dresses and poses the model.
    auto* turntable = root->AddComponent<TurntableBeforeCamera>();
    auto* dialog = root->AddComponent<DialogUnlockNewSkin>();
    dialog->Dialog = root;
    turntable->covered = ui.CanvasUI ? ui.CanvasUI->GetComponentInParent<engine::Canvas>() : nullptr;
    BuildStage(*dialog, *turntable, catalogue);
    BuildFrame(root->transform());

    Label(Element("Title", root->transform(), {1000, 130}, kTop, {0, -170}), "NEW COSTUME!", 110, Colours::kGold);
    dialog->txtName = Label(Element("TxtName", root->transform(), {900, 100}, kTop, {0, -310}), "", 80);
    PillButton video = MakePillButton("BtnVideoUnlockSkin", root->transform(), {600, 170}, kBottom, {0, 330},
                                      Colours::kOrange, "video", "UNLOCK");
    video.button->onClick.AddListener(dialog, &DialogUnlockNewSkin::btnVideoUnlockClick);
    video.pulse->gameObject()->AddComponent<PulseOnEnable>();
    PillButton close = MakePillButton("BtnNoThanksSkin", root->transform(), {520, 120}, kBottom, {0, 150},
                                      Colours::kShade, "next", "NO THANKS");
    close.button->onClick.AddListener(dialog, &DialogUnlockNewSkin::btnNoThanksClick);

    root->SetActive(false);
    ui.unlockNewSkinUI = root;
}
