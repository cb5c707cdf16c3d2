/*
 * Builds the small world in which the runner tests play: flat ground, the manager, one map, a
 * joystick, and runners, walls, zones and pickups on request. The constructor opens a creation
 * batch that stays open until Create() closes it, so the level record, the runners and the
 * templates can be filled in first. A test therefore adjusts `level`, makes its player and
 * enemies, and then calls Create() or StartLevel(). Pickups come after Create(), because they are
 * taken from the manager's templates. Manager and map share the same item and gem lists, and the
 * stick methods feed both the global input and the joystick.
 */
#include "runners/RunnerTestScene.h"

#include "data/RemoteDataController.h"
#include "map/ArrowPointerController.h"
#include "map/Item.h"
#include "map/SCR_Pool.h"
#include "platform/animation/AnimatorControllerBuilder.h"
#include "platform/input/Input.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "runners/AnimationFunction.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"
#include "scenes/art/RunnerController.h"
#include "scenes/art/RunnerRig.h"
#include "scenes/maps/GameLayers.h"
#include "scenes/templates/ArrowTemplates.h"
#include "scenes/templates/GameTemplates.h"
#include "scenes/templates/GhostTemplate.h"
#include "support/GameRecords.h"
#include "ui/UIController.h"

#include <algorithm>

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kStickRadius = 100.0f;  // half the ring's width, in UI units
constexpr float kBodyRadius = 0.045f;
constexpr float kBodyHeight = 0.25f;

// The probe points, relative to the feet, as the game scene places them: the wall-contact probe
// at chest height just inside the body's front, the jump-check ray from knee height 45° down and
// ahead, meeting a wall top 0.1 ahead of the feet.
constexpr Vector3 kFrontUp{0, 0.18f, 0.04f};
constexpr Vector3 kOriginJump{0, 0.1f, 0};
constexpr Vector3 kCheckJump{0, 0, 0.1f};

// The position is relative to the parent, so what is made here moves and turns with the runner.
// Effects pass `active` as false and stay hidden until the game shows them.
GameObject* Child(GameObject* parent, std::string name, const Vector3& localPosition, bool active = true) {
    GameObject* child = GameObject::Create(std::move(name), parent->transform());
    child->transform()->SetLocalPosition(localPosition);
    child->SetActive(active);
    return child;
}

engine::ControllerPtr HurtFlashController() {
    // Built on the first call and then shared by the players of all tests in the run.
    static const engine::ControllerPtr controller = [] {
        engine::AnimatorControllerBuilder flash("hurt_flash");
        flash.State("Idle");
        flash.State("attacked");
        return flash.Build();
    }();
    return controller;
}

// What both runners carry: the model, body, probe points, bar and effects.
struct RunnerBody {
    // Plain pointers into the scene, which owns the objects. The struct only carries them from
    // BuildBody() to the code that fills in the runner's fields.
    Art::RunnerModel model;
    engine::Rigidbody* rig = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    engine::Transform* frontUp = nullptr;
    engine::Transform* originJump = nullptr;
    engine::Transform* checkJump = nullptr;
    GameObject* hpBar = nullptr;
    engine::Image* hpFill = nullptr;
    GameObject* effHP = nullptr;
    GameObject* effStun = nullptr;
    GameObject* effElectric = nullptr;
};

// Makes the parts a player and an enemy have in common, but adds no runner component. The caller
// adds that and then passes the result to Dress().
RunnerBody BuildBody(GameObject* root, const Vector3& feet, const Art::RunnerLook& look) {
    root->SetLayer(GameLayers::Runner);
    root->transform()->SetPosition(feet);
    RunnerBody body;
    body.model = Art::BuildRunnerModel(root->transform(), look);
    body.frontUp = Child(root, "PosFrontUp", kFrontUp)->transform();
    body.originJump = Child(root, "OriginJump", kOriginJump)->transform();
    body.checkJump = Child(root, "PosCheckJump", kCheckJump)->transform();
    body.hpBar = Child(root, "HpBar", {0, 0.35f, 0});
    body.hpFill = engine::CreateUiObject("Fill", body.hpBar->transform())->AddComponent<engine::Image>();
    // A filled image can show a part of the bar, as the share of hit points left requires.
    body.hpFill->type = engine::Image::Type::Filled;
    body.effHP = Child(root, "EffHP", {0, 0.1f, 0}, false);
    body.effStun = Child(root, "EffStun", {0, 0.3f, 0}, false);
    body.effElectric = Child(root, "EffElectric", {0, 0.1f, 0}, false);
    // The aura has the tag and layer of an electric attack zone, so another runner touching it
    // meets the same thing as a zone from AddZone(). As a trigger it reports contact without
    // pushing anyone away.
    body.effElectric->SetTag("item_electric_attack");
    body.effElectric->SetLayer(GameLayers::Zone);
    auto* aura = body.effElectric->AddComponent<engine::SphereCollider>();
    aura->SetRadius(0.12f);
    aura->SetTrigger(true);

    body.rig = root->AddComponent<engine::Rigidbody>();
    // Contacts must not tip the body over or spin it. The yaw is left to the steering code.
    body.rig->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    body.capsule = root->AddComponent<engine::CapsuleCollider>();
    body.capsule->SetRadius(kBodyRadius);
    body.capsule->SetHeight(kBodyHeight);
    // Half the height puts the bottom of the capsule at the feet: it spans 0 to 0.25 above the
    // root, so the root's position is the point where the runner stands.
    body.capsule->SetCenter({0, kBodyHeight / 2, 0});
    return body;
}

// Fills only the fields that both kinds of runner share. The manager link and the player's own
// fields are set by the callers.
void Dress(Runner& runner, const RunnerBody& body, GameObject* ghostTemplate) {
    runner.rig = body.rig;
    runner.anim = body.model.animator;
    runner.capsuleCollider = body.capsule;
    runner.posFrontUp = body.frontUp;
    runner.originJump = body.originJump;
    runner.posCheckJump = body.checkJump;
    // The fields take masks, not layer numbers, so each layer is turned into a mask of its own.
    runner.layerGround = engine::LayerMask::Layer(GameLayers::Ground);
    runner.layerWall = engine::LayerMask::Layer(GameLayers::Wall);
    runner.objHp = body.hpBar;
    runner.imgFillHp = body.hpFill;
    runner.effHP = body.effHP;
    runner.effStun = body.effStun;
    runner.effElectric = body.effElectric;
    runner.ghostPlayer = ghostTemplate;
}

// The component sits on the model object and not on the root, so it cannot rely on finding the
// runner beside it. The caller has to link it through playerController or enemy.
AnimationFunction& AddAnimationFunction(const RunnerBody& body) {
    auto* events = body.model.model->AddComponent<AnimationFunction>();
    events->anim = body.model.animator;
    events->transformCircle = body.model.circle->transform();
    events->layerGround = engine::LayerMask::Layer(GameLayers::Ground);
    events->layerWall = engine::LayerMask::Layer(GameLayers::Wall);
    return *events;
}

}  // namespace

// The fixed seed makes random choices repeat from run to run.
RunnerTestScene::RunnerTestScene() : SceneTest(RunOptions::Seeded(7)) {
    // Comes first, since the ground and the runners are given these layers.
    GameLayers::Register();

    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayer(GameLayers::Ground);
    // The box is 0.2 thick, so a centre at -0.1 puts its top at height 0, where the runners' feet
    // are placed.
    ground->transform()->SetPosition({0, -0.1f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({40, 0.2f, 40});

    costumes = test_kit::CostumeCatalogue(kCostumeCount);
    ghostTemplate = BuildGhostTemplate(costumes, Art::RunnerController());

    // The creation batch: the GameManager comes first, so the runners built next find it awake.
    world.BeginBatch();
    remoteData_ = GameObject::Create("RemoteDataController")->AddComponent<RemoteDataController>();
    hud = GameObject::Create("UI")->AddComponent<UIController>();
    manager = GameObject::Create("GameManager")->AddComponent<GameManager>();

    GameObject* mapObject = GameObject::Create("Map1");
    map = mapObject->AddComponent<MapSetup>();
    GameObject* group = GameObject::Create("Items", mapObject->transform());
    for (int i = 0; i < kSpawnPoints; ++i) {
        // A row at z = 5 that starts at x = 3 and goes on in steps of 0.5: 3, 3.5, 4 and so on.
        spawnPoints.push_back(Child(group, "Point" + std::to_string(i), {3.0f + 0.5f * static_cast<float>(i), 0, 5}));
    }
    map->groupItem = group;
    mapObject->SetActive(false);  // GameManager activates the level's map

    GameObject* stick = GameObject::Create("Joystick");
    joystick = stick->AddComponent<engine::Joystick>();
    // The ring is 200 units wide, so a drag of 100 from its centre is a full deflection.
    joystick->ring = engine::CreateUiObject("Ring", stick->transform(), {2 * kStickRadius, 2 * kStickRadius})
                         ->GetComponent<engine::RectTransform>();
}

RunnerTestScene::~RunnerTestScene() {
    // A test that never called Create() still has the constructor's batch open, and it must be
    // closed here.
    if (!created_) world.EndBatch();
}

// Fixes the values the tests calculate with, such as the 3 second cooldown before a taken item
// returns. The other fields keep what the shared record gives them.
DataLevel RunnerTestScene::Level() {
    DataLevel record = test_kit::LevelRecord();
    record.HP_Enemy = 100;
    record.Damage_Enemy = 10;
    record.CD_Booster_Trap = 3;
    return record;
}

PlayerController& RunnerTestScene::MakePlayer(const Vector3& feet) {
    // When called before Create() this batch lies inside the constructor's. It keeps the player
    // from waking before all the references below are set.
    world.BeginBatch();
    GameObject* root = GameObject::Create("Player");
    root->SetTag("Player");
    const RunnerBody body = BuildBody(root, feet, Art::PlayerLook());
    GameObject* canvasHp = Child(root, "CanvasHp", {});
    // Passing false keeps the bar's local offset of 0.35 under its new parent. The canvas sits at
    // the root's origin, so the bar stays where it was.
    body.hpBar->transform()->SetParent(canvasHp->transform(), false);
    player = root->AddComponent<PlayerController>();
    Dress(*player, body, ghostTemplate);
    AddAnimationFunction(body).playerController = player;
    player->gameManager = manager;
    player->basePlayer = body.model.model->transform();
    player->joystick = joystick;
    player->canvasHp = canvasHp;
    player->animAttack = Child(root, "AttackFlash", {}, false)->AddComponent<engine::Animator>(HurtFlashController());
    player->effSmokeRun = Child(root, "EffSmokeRun", {}, false);
    player->effSmokeGround = Child(root, "EffSmokeGround", {}, false);
    player->arrowPointerTemplate = BuildGemArrowTemplate()->GetComponent<ArrowPointerController>();
    player->arrowEnemyTemplate = BuildEnemyArrowTemplate()->GetComponent<ArrowPointerController>();
    player->mainUICanvas = GameObject::Create("MainUI")->AddComponent<engine::Canvas>();
    player->meshRendererBase = body.model.body;
    player->meshRendererCostomer = body.model.costume;
    player->materialBase = body.model.body->material;
    player->materialBaseAlpha = std::make_shared<engine::Material>();
    player->materialCostomerAlpha = std::make_shared<engine::Material>();
    // The manager needs the player and its meshes as well, so MakePlayer() has to come before the
    // level starts.
    manager->player = root;
    manager->skinnedMeshPlayer = body.model.costume;
    manager->baseCharacter = body.model.baseBody;
    world.EndBatch();
    return *player;
}

// Takes the root from outside because it serves two ends: enemies placed in the scene and the
// template from which the manager makes more.
GameObject* RunnerTestScene::BuildEnemyObject(GameObject* root, const Vector3& feet) {
    root->SetTag("enermy");
    const RunnerBody body = BuildBody(root, feet, Art::EnemyLook());
    auto* enemy = root->AddComponent<Enemy>();
    Dress(*enemy, body, ghostTemplate);
    AddAnimationFunction(body).enemy = enemy;
    enemy->gameManager = manager;
    return root;
}

Enemy& RunnerTestScene::MakeEnemy(const Vector3& feet) {
    world.BeginBatch();
    GameObject* root = BuildEnemyObject(GameObject::Create("Enemy" + std::to_string(enemies.size())), feet);
    Enemy* enemy = root->GetComponent<Enemy>();
    // The name and the id both use the count before this enemy is added, so the first is "Enemy0"
    // with id 0.
    enemy->idEnemy = static_cast<int>(enemies.size());
    enemies.push_back(enemy);
    // The manager's list is the one that grows when a gem brings in another enemy, so enemies
    // placed by a test must be counted there too.
    manager->enemys.emplace_back(root);
    world.EndBatch();
    return *enemy;
}

GameManager& RunnerTestScene::Create() {
    // Further calls do nothing, so a test may call Create() itself and StartLevel() later. Changes
    // made to `level` after the first call no longer reach the game.
    if (created_) return *manager;
    remoteData_->levelData = {level};
    // Made as a template rather than as an object in play. It is not added to `enemies` or to the
    // manager's list.
    enemyTemplate = BuildEnemyObject(GameObject::CreateTemplate("EnemyTemplate"), {})->GetComponent<Enemy>();
    manager->pr_Enemy = enemyTemplate->gameObject();
    manager->dataCharacter = costumes;
    manager->maps = {map->gameObject()};
    for (int i = 0; i < kSpawnPoints; ++i) {
        GameObject* point = GameObject::Create("EnemySpawn" + std::to_string(i));
        point->transform()->SetPosition({-3.0f + static_cast<float>(i), 0, 6});
        manager->posInstancEnemy.emplace_back(point->transform());
    }
    FillGameManagerTemplates(*manager);
    // Both sides hold the same lists from here on: what AddPickup() puts into the map's is seen by
    // the manager at once.
    manager->listsDiamond = map->listDiamond;
    manager->listsItem = map->listItem;
    // Tells the destructor that the batch is closed, so it is not ended twice.
    created_ = true;
    world.EndBatch();
    return *manager;
}

GameManager& RunnerTestScene::StartLevel() {
    Create();
    manager->GameStart();
    return *manager;
}

// The size is the full extent around the centre: a wall 1 high that stands on the ground needs its
// centre at 0.5. The collider is solid, unlike the trigger of a zone.
GameObject* RunnerTestScene::AddWall(const Vector3& centre, const Vector3& size) {
    GameObject* wall = GameObject::Create("Wall");
    wall->SetLayer(GameLayers::Wall);
    wall->transform()->SetPosition(centre);
    wall->AddComponent<engine::BoxCollider>()->SetSize(size);
    return wall;
}

// The tag decides what the zone does to a runner. Being a trigger, it lets the runner pass through
// and only reports the contact.
engine::BoxCollider* RunnerTestScene::AddZone(const std::string& tag, const Vector3& centre, const Vector3& size) {
    GameObject* zone = GameObject::Create("Zone " + tag);
    zone->SetTag(tag);
    zone->SetLayer(GameLayers::Zone);
    zone->transform()->SetPosition(centre);
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
    return box;
}

GameObject* RunnerTestScene::AddPickup(ItemType kind, const Vector3& at) {
    const auto& templates = manager->Pr_ListItem;
    // Each template is a holder with the item as its first child, so the kind is read from the
    // child. The kind asked for must be among the manager's templates.
    const auto pickup = std::find_if(templates.begin(), templates.end(), [kind](const engine::Ref<GameObject>& holder) {
        return holder->transform()->GetChild(0)->gameObject()->GetComponent<Item>()->ItemType == kind;
    });
    GameObject* holder = SCR_Pool::GetFreeObject(pickup->get());
    holder->transform()->SetParent(map->transform(), true);
    // A world position, set after the change of parent so that the map's own placement does not
    // shift it.
    holder->transform()->SetPosition(at);
    map->listItem->emplace_back(holder);
    // A gem goes into both lists: the items on the map and the gems still to be taken.
    if (kind == ItemType::Diamond) map->listDiamond->emplace_back(holder);
    return holder;
}

// Taking an item switches off this child while the holder stays active, so a test has to check the
// child.
GameObject* RunnerTestScene::PickupOf(GameObject* holder) { return holder->transform()->GetChild(0)->gameObject(); }

// The player learns of the press from the input and of the direction from the joystick, so both
// must be told. The effect shows only after the next frame.
void RunnerTestScene::PressStick(float horizontal, float vertical) {
    engine::Input::PointerDown({0, 0});
    joystick->OnPointerDown({{0, 0}, {0, 0}});
    MoveStick(horizontal, vertical);
}

void RunnerTestScene::MoveStick(float horizontal, float vertical) {
    // Axis values from -1 to 1 become units on the ring: 0.5 is a drag of 50 from the centre.
    joystick->OnDrag({{horizontal * kStickRadius, vertical * kStickRadius}, {0, 0}});
}

void RunnerTestScene::ReleaseStick() {
    // The release reaches the input as an edge of its own and does not erase an earlier press, so
    // a press and a release without a frame between them are both read.
    engine::Input::PointerUp({0, 0});
    joystick->OnPointerUp({{0, 0}, {0, 0}});
}
