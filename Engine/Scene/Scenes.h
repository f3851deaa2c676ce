#pragma once

#include <deque>

#include "Engine/Core/Service.h"
#include "Engine/Scene/Object.h"

namespace engine {

/// A loaded scene file.
struct Scene {
    std::string name;
    int buildIndex = -1;  ///< Its place in the project's build order; -1 for a scene outside it.
    std::unique_ptr<Object> root;

    /// Tells it from every other scene. Never 0.
    int handle() const { return root->instanceId(); }
    const Object::Children& topObjects() const { return root->children(); }
};

/// A load or unload that has been asked for. One that failed has logged its error and is done too.
class SceneRequest {
public:
    /// For a load: every object has woken and been enabled.
    bool isDone() const { return *done; }

private:
    friend class Scenes;
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
};

enum class LoadMode {
    single,    ///< Destroys every loaded scene first, and becomes the main scene.
    additive,  ///< Joins the loaded scenes.
};

/// The loaded scenes. Requests are carried out in order at the start of the next frame.
class Scenes final : public Service {
public:
    Scenes();

    /// While a single load is pending, every further request is dropped and reports done with it.
    SceneRequest load(std::string name, LoadMode mode = LoadMode::single);
    SceneRequest load(int buildIndex, LoadMode mode = LoadMode::single);
    SceneRequest unload(std::string name);

    /// The scene of the last single load. Before that, the one that no load replaces.
    const Scene& main() const;
    /// The scene that no load replaces.
    const Scene& persistent() const { return *loadedScenes.front(); }
    /// The persistent scene, then the others in the order they were loaded.
    const std::vector<std::unique_ptr<Scene>>& all() const { return loadedScenes; }
    bool isLoaded(std::string_view name) const;
    /// The first active object of that name in any scene; unset when there is none.
    Ref<Object> find(std::string_view name) const;

    /// Builds a scene without waking it, for the content build to look at. Errors are added to `errors` when that is
    /// given, and thrown otherwise.
    static std::unique_ptr<Scene> build(std::string name, std::shared_ptr<const Json> objects,
                                        std::vector<std::string>* errors = nullptr);

    void onPhase(Phase phase) override;

private:
    friend class Application;
    enum class Job { loadSingle, loadAdditive, unload };
    struct Pending {
        Job job;
        std::string name;
        SceneRequest request;
    };

    SceneRequest ask(Job job, std::string name);
    void carryOut(const Pending& pending);
    /// Destroys those of the scenes from `first` on that have the given name, or all of them.
    void destroy(std::size_t first, std::string_view name = {});

    std::vector<std::unique_ptr<Scene>> loadedScenes;
    std::deque<Pending> queue;
};

inline Scenes& scenes() { return service<Scenes>(); }

}  // namespace engine
