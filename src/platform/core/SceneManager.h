#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"

namespace platform {

class Entity;

/// A scene load in progress. Shared between the engine and whoever asked for it.
class AsyncOperation {
  public:
    /// While false, the load stops at Progress() 0.9 and the scene is not activated.
    bool allowSceneActivation = true;

    /// 0 when requested, 0.9 once loaded and waiting, 1 when activated.
    float Progress() const { return progress_; }
    /// True once the scene is active (or the request failed).
    bool IsDone() const { return done_; }
    /// True when the scene name was unknown; such an operation is done at once.
    bool Failed() const { return failed_; }
    const std::string& SceneName() const { return scene_; }
    /// Called once when the operation is done; at once if it already is.
    void OnCompleted(std::function<void(AsyncOperation&)> fn);

  private:
    friend class Engine;
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    long long requestedFrame_ = 0;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

/// Static view of the current engine's scenes.
class SceneManager {
  public:
    /// Registers a scene by name with its builder; build indices follow the order of
    /// registration (index 0 is the first, loading, scene). Re-registering replaces the builder.
    static void Register(const std::string& name, Scene::Builder builder);
    /// Replaces the active scene at the end of this frame. An unknown name logs an error and
    /// changes nothing.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    /// Starts loading a scene; it activates at the start of a frame once allowed. An unknown
    /// name logs an error and returns a failed, done operation.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene& GetActiveScene();
    /// True when a scene of this name is registered.
    static bool Exists(std::string_view name);
    static int SceneCountInBuildSettings();
    /// Name registered at buildIndex, or "" when out of range.
    static std::string NameOfBuildIndex(int buildIndex);
};

/// Keeps a root entity (and its hierarchy) alive across scene loads. A non-root entity logs a
/// warning and is left alone.
void DontDestroyOnLoad(Entity& entity);

}  // namespace platform
