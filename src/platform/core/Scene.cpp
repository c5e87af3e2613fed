/*
 * Keeps each scene's entities and replaces one active scene with another. The static SceneManager
 * calls forward to the current Engine, where a load request only records a name or queues an
 * operation; ActivateScene does the actual swap. It tells the systems, tears the old scene down,
 * runs the registered builder on an empty Scene and then wakes the roots. Entities that must
 * outlive the swap have to be moved to the persistent scene before it, through KeepAcrossLoads.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"

namespace platform {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

// Entities are held by unique_ptr, so the returned reference stays valid when entities_ grows. The
// transform is also listed in roots_, which sets the order that RootEntities and AllEntities
// report.
Entity& Scene::CreateEntity(std::string name) {
    std::unique_ptr<Entity> e(new Entity(*this, std::move(name)));
    Entity& ref = *e;
    entities_.push_back(std::move(e));
    roots_.push_back(&ref.GetTransform());
    return ref;
}

std::vector<Entity*> Scene::RootEntities() const {
    std::vector<Entity*> out;
    out.reserve(roots_.size());
    for (Transform* t : roots_) out.push_back(&t->GetEntity());
    return out;
}

std::vector<Entity*> Scene::AllEntities(bool includeInactive) const {
    std::vector<Entity*> out;
    for (Transform* t : roots_) t->GetEntity().CollectDepthFirst(out, includeInactive);
    return out;
}

// Inactive entities are searched too. Each call gathers the whole hierarchy into a new list first,
// so the cost grows with the scene even when the match comes early.
Entity* Scene::Find(std::string_view name) const {
    for (Entity* e : AllEntities(true))
        if (e->Name() == name) return e;
    return nullptr;
}

// Takes ownership only and leaves roots_ alone; a caller that moves a root must move its entry in
// roots_ as well, as KeepAcrossLoads does.
void Scene::Adopt(std::unique_ptr<Entity> e) {
    e->scene_ = this;
    entities_.push_back(std::move(e));
}

// Fills the gap with the last entity instead of shifting the rest: releasing B from A, B, C, D
// leaves A, D, C. The order of entities_ therefore carries no meaning; hierarchy order comes from
// roots_. Returns nullptr when this scene does not own e.
std::unique_ptr<Entity> Scene::Release(Entity& e) {
    auto it = std::find_if(entities_.begin(), entities_.end(),
                           [&e](const auto& p) { return p.get() == &e; });
    if (it == entities_.end()) return nullptr;
    std::unique_ptr<Entity> owned = std::move(*it);
    *it = std::move(entities_.back());
    entities_.pop_back();
    return owned;
}

// AsyncOperation.

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (!fn) return;
    if (done_)
        fn(*this);
    else
        completed_.push_back(std::move(fn));
}

// Engine: scenes.

void Engine::RegisterScene(const std::string& name, Scene::Builder builder) {
    // The name enters the order only the first time, so registering it again keeps its build
    // index.
    if (!sceneBuilders_.count(name)) sceneOrder_.push_back(name);
    sceneBuilders_[name] = std::move(builder);
}

bool Engine::HasScene(std::string_view name) const {
    return sceneBuilders_.count(std::string(name)) > 0;
}

int Engine::SceneIndex(std::string_view name) const {
    auto it = std::find(sceneOrder_.begin(), sceneOrder_.end(), name);
    return it == sceneOrder_.end() ? -1 : static_cast<int>(it - sceneOrder_.begin());
}

namespace {
void LogUnknownScene(const std::string& name) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
}
// Catches per hook, so one that throws a std::exception does not keep the later ones from running.
void RunStartupHook(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a start-up hook: ") + e.what());
    }
}
}  // namespace

// True means accepted, not active: inside a frame or a builder the old scene is still there when
// this returns.
bool Engine::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) {
        LogUnknownScene(name);
        return false;
    }
    // Inside a frame the caller may be a hook or routine of the scene going away: defer to the
    // frame's end, where scene loads are applied anyway.
    if (stepping_ || buildDepth_ > 0) {
        // There is one slot, shared with RequestSceneLoad, so a later request made before it is
        // applied replaces this one.
        pendingLoad_ = name;
        return true;
    }
    ActivateScene(name);
    return true;
}

void Engine::RequestSceneLoad(const std::string& name) {
    if (!HasScene(name)) {
        LogUnknownScene(name);
        return;
    }
    pendingLoad_ = name;
}

std::shared_ptr<AsyncOperation> Engine::RequestSceneLoadAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    op->requestedFrame_ = time_.frameCount;
    // A failed operation is returned already done and never queued, so a callback added to it runs
    // at once.
    if (!HasScene(name)) {
        LogUnknownScene(name);
        op->failed_ = true;
        op->done_ = true;
        return op;
    }
    asyncLoads_.push_back(op);
    return op;
}

// Activates at most one load per call, in the order requested. A front operation whose activation
// is not allowed also holds back those behind it.
void Engine::ApplyAsyncLoads() {
    if (asyncLoads_.empty()) return;
    std::shared_ptr<AsyncOperation> op = asyncLoads_.front();
    // A load requested in frame 10 is passed over while frameCount is 10 and can go ahead from
    // frame 11.
    if (op->requestedFrame_ >= time_.frameCount) return;
    op->progress_ = 0.9f;
    if (!op->allowSceneActivation) return;
    // Leaves the queue before activation, because the builder and hooks run by ActivateScene may
    // queue further loads; op keeps the operation alive meanwhile.
    asyncLoads_.erase(asyncLoads_.begin());
    ActivateScene(op->scene_);
    op->progress_ = 1.f;
    op->done_ = true;
    // Moved out after done_ is set: a callback that calls OnCompleted again then runs its function
    // at once and does not alter the list being walked.
    auto callbacks = std::move(op->completed_);
    for (auto& fn : callbacks) {
        try {
            fn(*op);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a scene-load callback: ") + e.what());
        }
    }
    // The next queued load counts its frames from this activation.
    for (auto& next : asyncLoads_)
        next->requestedFrame_ = std::max(next->requestedFrame_, time_.frameCount);
}

void Engine::ActivateScene(const std::string& name) {
    auto it = sceneBuilders_.find(name);
    if (it == sceneBuilders_.end()) {
        LogUnknownScene(name);
        return;
    }
    // A copy, since a start-up hook or the builder itself may register this name again and replace
    // the stored function while it is in use.
    Scene::Builder builder = it->second;
    if (!sceneBuilt_) {
        // Set before the hooks run, so that a hook passed to BeforeFirstSceneLoad from within
        // another hook runs at once and is not left in a list that was already emptied.
        sceneBuilt_ = true;
        auto hooks = std::move(beforeFirstScene_);
        for (auto& fn : hooks) RunStartupHook(fn);
    }
    // Systems hear of the unload while the old scene's entities still exist.
    for (EngineSystem* s : SortedSystems()) s->SceneUnloading(*active_);
    TearDownScene(*active_);
    // Runs queued up-front so nothing of the old scene lingers in the start queue.
    active_.reset(new Scene(*this, name, SceneIndex(name)));
    Scene& scene = *active_;
    // While this is above zero, LoadSceneNow called from the builder defers its load and does not
    // replace the scene being built.
    ++buildDepth_;
    // A builder that throws a std::exception leaves a partly filled scene, which still becomes
    // active and is woken below.
    try {
        builder(scene);
    } catch (const std::exception& e) {
        Log::Error("Exception while building scene '" + name + "': " + e.what());
    }
    --buildDepth_;
    for (EngineSystem* s : SortedSystems()) s->SceneBuilt(scene);
    // Waking starts only after the whole scene is built and the systems have seen it. The loop
    // walks a copy of the root list, so roots added by a hook do not disturb it.
    for (Entity* root : scene.RootEntities()) {
        Ref<Entity> r(root);
        if (Entity* e = r.Get(); e && !e->destroyQueued_) WakeHierarchy(*e);
    }
}

void Engine::BeforeFirstSceneLoad(std::function<void()> fn) {
    if (!fn) return;
    if (sceneBuilt_)
        RunStartupHook(fn);
    else
        beforeFirstScene_.push_back(std::move(fn));
}

void Engine::KeepAcrossLoads(Entity& root) {
    Transform& t = root.GetTransform();
    if (t.Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root entities ('" + root.Name() + "')");
        return;
    }
    Scene& from = root.GetScene();
    if (&from == persistent_.get()) return;
    // The root entry moves first, then the ownership of each entity in the hierarchy, inactive
    // ones included; one left behind would still belong to the scene that is torn down.
    std::erase(from.roots_, &t);
    persistent_->roots_.push_back(&t);
    std::vector<Entity*> all;
    root.CollectDepthFirst(all, true);
    for (Entity* e : all) persistent_->Adopt(from.Release(*e));
}

// Static views.

void SceneManager::Register(const std::string& name, Scene::Builder builder) {
    Engine::Current().RegisterScene(name, std::move(builder));
}
void SceneManager::LoadScene(const std::string& name) {
    Engine::Current().RequestSceneLoad(name);
}
// Resolves the index to a name first; NameOfBuildIndex gives an empty one for an index out of
// range.
void SceneManager::LoadScene(int buildIndex) {
    const std::string name = NameOfBuildIndex(buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return;
    }
    LoadScene(name);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return Engine::Current().RequestSceneLoadAsync(name);
}
Scene& SceneManager::GetActiveScene() {
    return Engine::Current().ActiveScene();
}
bool SceneManager::Exists(std::string_view name) {
    return Engine::Current().HasScene(name);
}
int SceneManager::SceneCountInBuildSettings() {
    return static_cast<int>(Engine::Current().SceneNames().size());
}
std::string SceneManager::NameOfBuildIndex(int i) {
    const auto& names = Engine::Current().SceneNames();
    return i >= 0 && i < static_cast<int>(names.size()) ? names[i] : std::string();
}

void DontDestroyOnLoad(Entity& entity) {
    entity.GetEngine().KeepAcrossLoads(entity);
}

}  // namespace platform
