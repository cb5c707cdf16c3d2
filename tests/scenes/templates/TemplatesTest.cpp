/*
 * Builds the pickup, effect, ghost and arrow templates and checks the child order, tags, layers
 * and components they are made of. The earlier tests read the templates as built; the later ones
 * take objects from SCR_Pool, step the world and watch the animator, the particles and the trigger
 * contacts. Child indices are the contract between builders and tests: a pickup holder keeps the
 * pickup proper at child 0, its marker at child 1 and its badge at child 2, while the animator
 * sits on the holder itself.
 */
#include "flow/GameManager.h"
#include "map/ArrowPointerController.h"
#include "map/GhostDisable.h"
#include "map/Item.h"
#include "map/OffPool.h"
#include "map/SCR_Pool.h"
#include "platform/animation/Animator.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderers.h"
#include "platform/scene/World.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Image.h"
#include "scenes/art/FaceCamera.h"
#include "scenes/maps/GameLayers.h"
#include "scenes/templates/ArrowTemplates.h"
#include "scenes/templates/EffectTemplates.h"
#include "scenes/templates/GameTemplates.h"
#include "scenes/templates/GhostTemplate.h"
#include "scenes/templates/PickupTemplates.h"
#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kFrame = 0.02f;

// Parts are addressed by sibling index, so reordering children in a builder breaks these tests
// even when all the parts are still there.
GameObject* Child(const GameObject* parent, int index) {
    return parent->transform()->GetChild(index)->gameObject();
}

// The animator must already have a controller, which is dereferenced unchecked. A negative index
// means there is no such parameter and is tested before the cast, which would turn it into a huge
// index. A parameter with the right name but another type counts as absent.
bool HasParameter(const engine::Animator& animator, std::string_view name, engine::AnimatorParameterType type) {
    const engine::AnimatorController& controller = *animator.controller();
    const int index = controller.FindParameter(name);
    return index >= 0 && controller.parameters()[static_cast<size_t>(index)].type == type;
}

// Notes the tags of the triggers its body enters.
class TriggerProbe : public engine::Cloneable<TriggerProbe> {
public:
    std::vector<std::string> entered;
    void OnTriggerEnter(engine::Collider* other) override { entered.push_back(other->tag()); }
};

class Template : public test_kit::SceneTest {
protected:
    // Walks from the holder to the pickup and on to its "Look" node. The scale is local, so
    // scaling the holder or the pickup would not show up here.
    Vector3 LookScale(const GameObject* holder) const {
        return Child(Child(holder, 0), 0)->transform()->localScale();
    }

    engine::Log::Capture log;
};

}  // namespace

TEST_F(Template, EveryPickupIsAnAnimatedHolderWithItsPickupProperMarkerAndBadge) {
    // Sets drop duplicates, so two kinds that share a colour leave the final size short of the
    // number of kinds.
    std::set<std::tuple<float, float, float, float>> colours;
    // Badges are told apart by address: two kinds pointing at one texture object count once,
    // whatever the pixels show.
    std::set<const engine::Texture*> badges;
    // The index is cast straight to ItemType, so the enum has to number its kinds from 0 without
    // gaps, in step with kItemTypeNames.
    for (size_t k = 0; k < kItemTypeNames.size(); ++k) {
        const auto kind = static_cast<ItemType>(k);
        SCOPED_TRACE(std::string(kItemTypeNames[k]));
        const GameObject* holder = BuildPickupTemplate(kind);
        ASSERT_TRUE(holder->isTemplate());
        const bool gem = kind == ItemType::Diamond;
        ASSERT_EQ(holder->transform()->childCount(), gem ? 2 : 3) << "the gem alone goes without a badge";

        const auto* animator = holder->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(HasParameter(*animator, "hiden", engine::AnimatorParameterType::Bool));
        // Comparing with the condition checks both directions: the jump pad must have the trigger,
        // and the other kinds must not have it.
        EXPECT_EQ(HasParameter(*animator, "jump", engine::AnimatorParameterType::Trigger), kind == ItemType::Jump);

        const GameObject* pickup = Child(holder, 0);
        EXPECT_EQ(pickup->tag(), "item");
        EXPECT_EQ(pickup->layer(), GameLayers::Zone) << "out of the laser's and the probes' way";
        const auto* item = pickup->GetComponent<Item>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ItemType, kind);
        EXPECT_EQ(item->id, static_cast<int>(k));
        const auto* trigger = pickup->GetComponent<engine::BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger());
        EXPECT_TRUE(trigger->enabled());
        EXPECT_EQ(pickup->transform()->GetChild(0)->name(), "Look");

        // The mesh hangs one level below "Look", the node whose scale LookScale reads, so the path
        // is pickup, Look, mesh.
        const auto* look = Child(Child(pickup, 0), 0)->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(look, nullptr);
        const engine::Color c = look->material->color;
        colours.insert({c.r, c.g, c.b, c.a});
        EXPECT_NE(Child(holder, 1)->GetComponent<engine::MeshRenderer>(), nullptr) << "the marker";
        // The gem's holder has only children 0 and 1, so asking it for child 2 would go out of
        // range.
        if (gem) continue;
        const GameObject* badge = Child(holder, 2);
        EXPECT_NE(badge->GetComponent<Art::FaceCamera>(), nullptr);
        const auto* badgeLook = badge->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(badgeLook, nullptr);
        ASSERT_NE(badgeLook->material->mainTexture, nullptr);
        badges.insert(badgeLook->material->mainTexture.get());
    }
    EXPECT_EQ(colours.size(), kItemTypeNames.size()) << "one colour per kind";
    EXPECT_EQ(badges.size(), kItemTypeNames.size() - 1) << "one badge per kind but the gem";
}

TEST_F(Template, AGameManagerGetsOnePickupPerKindWithAHarmlessOneFirstAndItsEffects) {
    auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    FillGameManagerTemplates(*manager);

    // The first template is the fallback for names that name no kind: never the gem.
    std::vector<ItemType> kinds;
    for (const auto& pickup : manager->Pr_ListItem) kinds.push_back(Child(pickup.get(), 0)->GetComponent<Item>()->ItemType);
    using enum ItemType;
    // The whole list is compared, so a missing, repeated or moved kind fails, not only a wrong
    // first entry.
    EXPECT_EQ(kinds, (std::vector<ItemType>{HP, Diamond, Bom, Laze, Ice, Jump, Enerzy, Invi, Mud, Shield}));
    // The gem has a slot of its own besides its place in the list, and both must lead to a
    // Diamond.
    ASSERT_TRUE(manager->pr_Diamond);
    EXPECT_EQ(Child(manager->pr_Diamond.get(), 0)->GetComponent<Item>()->ItemType, Diamond);
    // The loop takes the addresses of the members, so the pointers are not copied, and each is
    // checked for null before it is dereferenced.
    for (const auto* effect : {&manager->pr_Boom, &manager->pr_Ice, &manager->pr_mud, &manager->pr_effTrigger}) {
        ASSERT_TRUE(*effect);
        EXPECT_TRUE((*effect)->isTemplate());
    }
}

TEST_F(Template, TheEffectsCarryTheZonesTheRunnersReactTo) {
    for (GameObject* blast : {BuildBoomTemplate(), BuildIceTemplate()}) {
        SCOPED_TRACE(blast->name());
        const auto* capsule = blast->GetComponent<engine::CapsuleCollider>();
        ASSERT_NE(capsule, nullptr);
        EXPECT_TRUE(capsule->isTrigger());
        EXPECT_FALSE(capsule->enabled()) << "GameManager opens it for its first moment";
        EXPECT_EQ(blast->layer(), GameLayers::Zone);
        ASSERT_NE(blast->GetComponent<OffPool>(), nullptr) << "a blast returns to the pool only through it";
    }
    EXPECT_EQ(BuildBoomTemplate()->tag(), "item_boom_attack");
    EXPECT_EQ(BuildIceTemplate()->tag(), "item_ice_attack");

    const GameObject* mud = BuildMudTemplate();
    // Unlike the blasts, which carry tag, layer and collider on their root, the mud keeps them on
    // its first child, so the checks go through that child.
    const GameObject* zone = Child(mud, 0);
    EXPECT_EQ(zone->tag(), "item_mud_attack");
    EXPECT_EQ(zone->layer(), GameLayers::Zone);
    const auto* puddle = zone->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(puddle, nullptr);
    EXPECT_FALSE(puddle->enabled()) << "the field is live only while GameManager shows it";
    ASSERT_NE(zone->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_TRUE(zone->GetComponent<engine::BoxCollider>()->isTrigger());

    EXPECT_NE(BuildPickupFlashTemplate()->GetComponent<engine::ParticleSystem>(), nullptr);
}

TEST_F(Template, TheGhostAndTheArrowsHaveThePartsTheirComponentsDrive) {
    auto costumes = std::make_shared<DataCharacter>();
    const GameObject* ghost = BuildGhostTemplate(costumes, nullptr);
    const auto* look = ghost->GetComponent<GhostDisable>();
    ASSERT_NE(look, nullptr);
    // Comparing shared pointers compares addresses: the ghost must hold this very catalogue, not
    // an equal copy.
    EXPECT_EQ(look->dataCharacter, costumes);
    const GameObject* model = Child(ghost, 0);
    EXPECT_NE(model->GetComponent<engine::Animator>(), nullptr);
    // The skin's child order matters: child 0 is the base body and child 1 the costume. With the
    // two swapped, both renderers would still exist but the pointers below would no longer match.
    const GameObject* skin = Child(model, 0);
    EXPECT_EQ(look->meshRendererBase.get(), Child(skin, 0)->GetComponent<engine::SkinnedMeshRenderer>());
    EXPECT_EQ(look->skinnedMeshCostume.get(), Child(skin, 1)->GetComponent<engine::SkinnedMeshRenderer>())
        << "the boost dresses the first child's first child's second child";
    EXPECT_EQ(look->materialAlphaBase->blend, engine::BlendMode::Transparent);
    EXPECT_EQ(look->materialAlphaCostume->blend, engine::BlendMode::Transparent);

    // Alpha is left out, so two arrows that differ only in transparency would count as one colour
    // and fail the size check.
    std::set<std::tuple<float, float, float>> colours;
    for (const GameObject* arrow : {BuildGemArrowTemplate(), BuildEnemyArrowTemplate()}) {
        SCOPED_TRACE(arrow->name());
        const auto* pointer = arrow->GetComponent<ArrowPointerController>();
        ASSERT_NE(pointer, nullptr);
        EXPECT_NE(arrow->GetComponent<engine::Animator>(), nullptr);
        const auto* head = arrow->GetComponent<engine::Image>();
        EXPECT_EQ(pointer->ArrowImg.get(), head);
        EXPECT_EQ(pointer->ArrowImg2nd.get(), Child(arrow, 0)->GetComponent<engine::Image>());
        EXPECT_EQ(pointer->ArrowImg3rd.get(), Child(arrow, 1)->GetComponent<engine::Image>());
        colours.insert({head->color.r, head->color.g, head->color.b});
    }
    EXPECT_EQ(colours.size(), 2u);
}

TEST_F(Template, AHolderHandedOutAgainShowsItsLookAtFullSize) {
    GameObject* source = BuildPickupTemplate(ItemType::Bom);
    GameObject* holder = SCR_Pool::GetFreeObject(source);
    world.Frame(kFrame);
    EXPECT_EQ(LookScale(holder), Vector3::one());

    holder->GetComponent<engine::Animator>()->SetBool("hiden", true);
    RunFor(0.5f);
    // The comparison with zero is exact, so the time run above has to cover the whole hiding
    // animation and not just most of it.
    EXPECT_EQ(LookScale(holder), Vector3::zero()) << "taken: shrunk away";

    // Deactivating the holder is what makes it free again. The next request for the same source
    // must return this same object, otherwise the scale check below would look at a fresh holder
    // and prove nothing about reuse.
    holder->SetActive(false);
    ASSERT_EQ(SCR_Pool::GetFreeObject(source), holder);
    world.Frame(kFrame);
    // The test never sets "hiden" back to false, so it is the reuse itself that has to bring the
    // look back to full size.
    EXPECT_EQ(LookScale(holder), Vector3::one());
}

TEST_F(Template, AJumpPadSpringsBeforeItHides) {
    GameObject* pad = SCR_Pool::GetFreeObject(BuildPickupTemplate(ItemType::Jump));
    world.Frame(kFrame);
    auto* animator = pad->GetComponent<engine::Animator>();
    animator->SetTrigger("jump");
    animator->SetBool("hiden", true);  // the taker sets both in one go
    world.Frame(kFrame);
    // With the trigger and the bool both set, the first frame must enter Jump, so the jump has to
    // win over hiding. "hiden" stays true meanwhile, which is what takes the pad on to Hiden once
    // the spring is over.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    RunFor(0.6f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hiden"));
}

TEST_F(Template, PooledEffectsSparkWhereTheyArePlacedNotWhereThePoolShowedThem) {
    for (GameObject* source : {BuildBoomTemplate(), BuildPickupFlashTemplate()}) {
        SCOPED_TRACE(source->name());
        GameObject* effect = SCR_Pool::GetFreeObject(source);  // shown at the template's origin
        // The move comes after the pool has shown the effect but before the first frame. Sparks
        // emitted at the moment of showing would lie around the origin, about 5 units away, and
        // break the 0.2 limit below.
        effect->transform()->SetPosition({5, 0, 0});
        world.Frame(kFrame);
        const auto& sparks = effect->GetComponent<engine::ParticleSystem>()->particles();
        // An empty list would let the loop below pass without checking a single spark.
        ASSERT_FALSE(sparks.empty());
        for (const engine::Particle& spark : sparks) EXPECT_LT((spark.position - Vector3{5, 0, 0}).magnitude(), 0.2f);
    }
}

TEST_F(Template, ARunnerMeetsAPlacedPickupThroughItsItemTrigger) {
    GameObject* holder = SCR_Pool::GetFreeObject(BuildPickupTemplate(ItemType::Ice));
    holder->transform()->SetPosition({1, 0, 1});

    GameObject* runner = GameObject::Create("Runner");
    runner->SetLayer(GameLayers::Runner);
    auto* body = runner->AddComponent<engine::CapsuleCollider>();
    body->SetRadius(0.05f);
    body->SetHeight(0.25f);
    // Half of the height 0.25 is 0.125, so the capsule stands on y = 0 and reaches up to 0.25.
    body->SetCenter({0, 0.125f, 0});
    // Kinematic, so that the runner's place is set by the test through SetPosition and not by the
    // simulation.
    runner->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    auto* probe = runner->AddComponent<TriggerProbe>();
    runner->transform()->SetPosition({0, 0, 0});
    // The runner stands about 1.41 from the pickup here. Finding no entry now ties the one
    // recorded later to the move.
    RunFor(0.1f);
    EXPECT_TRUE(probe->entered.empty());

    // Only 0.02 from the pickup's position, well inside the capsule's radius of 0.05, so the two
    // must overlap.
    runner->transform()->SetPosition({1, 0, 1.02f});
    RunFor(0.1f);
    // Exactly one entry is expected: staying inside over several frames must not repeat it, and no
    // other part of the holder may add a trigger of its own.
    EXPECT_EQ(probe->entered, (std::vector<std::string>{"item"}));
}
