#pragma once
// The controller of one level run: seeds a fresh install, picks and themes the level, owns the run
// state and its transitions, adds enemies, keeps the map's gem and item lists, opens the end
// screens with their interstitial, drives the camera framing and quits on the back key. It is the
// host the map (MapHost) and the runners (LevelHost) reach the level through.
// Late delayed calls are normal here (nothing is cancelled on a state change): the state guards
// of GameStart, GameWin, GameOver and GameContinue are what keep a run consistent.
#include "core/BehaviourSingleton.h"
#include "data/DataCharacter.h"
#include "data/DataLevel.h"
#include "flow/GameState.h"
#include "map/MapHost.h"
#include "map/MapSetup.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/math/Vector.h"
#include "platform/render/Material.h"
#include "platform/render/Renderers.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "runners/LevelHost.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class Enemy;
class PlayerController;

class GameManager : public BehaviourSingleton<GameManager>, public LevelHost, public MapHost {
public:
    bool _isTest = false;  // no enemies are added or woken
    GameState gameState = GameState::GameReady;
    DataCharacterPtr dataCharacter;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> baseCharacter;  // worn under the first costumes only
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshPlayer;
    // The runner being chased: written by whichever side flees.
    engine::Ref<engine::Transform> objectIsRunner;
    std::vector<engine::Ref<engine::GameObject>> enemys;  // live enemies, the scene's first one included
    // The active map's lists (the same list objects), once its MapSetup hands them over.
    std::shared_ptr<SceneObjectList> listsDiamond = std::make_shared<SceneObjectList>();
    std::shared_ptr<SceneObjectList> listsItem = std::make_shared<SceneObjectList>();
    engine::Ref<engine::GameObject> pr_Enemy;
    std::vector<engine::Ref<engine::GameObject>> Pr_ListItem;  // one pickup template per ItemType
    engine::Ref<engine::GameObject> pr_Diamond;
    engine::Ref<engine::GameObject> pr_Boom;
    engine::Ref<engine::GameObject> pr_Ice;
    engine::Ref<engine::GameObject> pr_mud;
    engine::Ref<engine::GameObject> pr_effTrigger;
    ::DataLevel DataLevel;  // the record being played
    bool isMapChase = false;  // "Catch" level: the player hunts, the enemies flee
    std::vector<engine::Ref<engine::Transform>> posInstancEnemy;  // enemy spawn points, from the map
    std::vector<engine::Ref<engine::GameObject>> maps;  // map id k is element k - 1
    engine::MaterialPtr materialAlpha;
    engine::MaterialPtr materialGround;
    engine::MaterialPtr materialMap;
    std::vector<engine::TexturePtr> textureMap;  // one per theme
    std::vector<engine::Color> colorsGround;     // per theme
    std::vector<engine::Color> colorsCamera;     // sky, per theme
    engine::Ref<PlayerController> playerController;
    int countEnemy = 1;
    engine::Ref<engine::VirtualCamera> virtualCamera;
    engine::Ref<engine::VirtualCameraBody> cameraBody;  // stages of virtualCamera, looked up from it
    engine::Ref<engine::VirtualCameraAim> cameraAim;
    bool timeUp = false;  // the last loss came from the level timer
    int countQuit = 0;    // frames with the back key down
    // Zoom-out ramps, from the menu close-up to the play framing.
    float m_FollowOffset = 0.7f;
    float m_TrackedObjectOffset = 0.0f;
    float m_DeadZoneWidth = 0.05f;
    float m_DeadZoneHeight = 0.05f;
    bool checkZoomCam = false;  // a zoom-out is running
    int idmap = 0;              // index in maps of the active map

    void Update() override;

    // Run state.
    void GameReady();
    void GameStart();
    void GameWin() override;
    void GameOver() override;
    void GameContinue();
    void ShowGameWin();
    void ShowGameOver();

    // Enemies, lists and the scene.
    void InstanceEnemy(bool isChase) override;
    void removeListDiamond(engine::GameObject* obj) override;
    void removeListItem(engine::GameObject* obj);
    void removeEnermy0();
    engine::GameObject* getMapLevel() const override;
    void ShowCharacter();
    void setChase();
    engine::GameObject* PoolObject(std::string_view tagPool, const engine::Vector3& pos) override;

    void LoadInterstitial();
    void ShowInterstitial();

    // Camera framing.
    void CamZoomIn();
    void CamZoomOut();
    void DelayZoomOut();
    void SetDeadZonePlayer(float deadzone);
    void delayDeadZone();

    // The level as the runners and the map see it (the members above).
    bool IsReady() const override { return gameState == GameState::GameReady; }
    bool IsPlaying() const override { return gameState == GameState::GameStart; }
    bool HasEnded() const override { return gameState == GameState::GameWin || gameState == GameState::GameOver; }
    const ::DataLevel& LevelData() const override { return DataLevel; }
    bool IsMapChase() const override { return isMapChase; }
    const DataCharacter* Costumes() const override { return dataCharacter.get(); }
    engine::GameObject* PlayerObject() const override { return player.get(); }
    engine::Transform* ChasedRunner() const override { return objectIsRunner.get(); }
    void SetChasedRunner(engine::Transform* runner) override { objectIsRunner = runner; }
    engine::GameObject* FirstEnemy() const override { return enemys.empty() ? nullptr : enemys.front().get(); }
    const SceneObjectList& GemList() const override { return *listsDiamond; }
    const SceneObjectList& ItemList() const override { return *listsItem; }
    const SceneObjectList& ItemTemplates() const override { return Pr_ListItem; }
    void SetEnemySpawnPoints(const std::vector<engine::Ref<engine::Transform>>& points) override {
        posInstancEnemy = points;
    }
    void ShareMapLists(std::shared_ptr<SceneObjectList> gems, std::shared_ptr<SceneObjectList> items) override;
    void StartLevelTimer(int seconds) override;
    void StarFly(const engine::Vector3& worldPosition) override;

    // The first start's saved values; nothing once they are in. Called by the level's creation,
    // and by benches that set up saved progress, which the seeding would otherwise wipe.
    static void SeedFirstRun();

protected:
    void OnSingletonAwake() override;

private:
    // Dead zone of the play framing, and the narrow one that keeps the end poses centred.
    static constexpr float kPlayDeadZone = 0.25f;
    static constexpr float kEndDeadZone = 0.05f;

    // Creation.
    void PickLevel();
    void ThemeScene();
    void LoadMapLevel();

    // Run.
    void DelayLoadUIGamePlay();
    void PlayAnimWin();
    void PlayAnimLose();
    void LoadGameContinue();
    // A loss carries its reason; the other run events have none.
    void SendRunEvent(std::string_view eventName, std::string_view loseReason = {}) const;
    void HideRunnerMarkers();

    // Enemies.
    void ForEachEnemy(const std::function<void(Enemy&)>& action) const;
    engine::Transform* SpawnPoint(int index) const;

    bool LookUpCameraStages();
};
