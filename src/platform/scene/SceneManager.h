#pragma once
// Scenes by build index. A scene is a builder that creates its objects; loading replaces every
// object not marked to survive loads. Loads happen at the end of the frame.
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace engine {

class World;

// Progress of an asynchronous load; done once the new scene's objects exist.
struct AsyncOperation {
    float progress = 0.0f;
    bool isDone = false;
    std::function<void()> completed;
};

class SceneManager {
public:
    explicit SceneManager(World& world) : world_(world) {}

    void Register(int buildIndex, std::function<void()> builder);
    bool IsRegistered(int buildIndex) const { return builders_.count(buildIndex) > 0; }

    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    void ReloadActiveScene() { LoadScene(activeScene_); }
    int activeSceneIndex() const { return activeScene_; }

    // Called by World at the end of the frame.
    void ProcessPendingLoad();

    // Static facades on the current world.
    static void Load(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadAsync(int buildIndex);
    static int ActiveSceneIndex();

private:
    void Build(int buildIndex);

    World& world_;
    std::map<int, std::function<void()>> builders_;
    int activeScene_ = -1;
    std::optional<int> pendingLoad_;
    std::shared_ptr<AsyncOperation> pendingOperation_;
};

}  // namespace engine
