/*
 * Queues scene loads and unloads and carries them out in the loading phase. `load` and `unload`
 * pass through `ask` into `queue`; `onPhase` hands each entry to `carryOut`, which builds the new
 * scene, destroys old ones and has the world wake what was built. Index 0 of `loadedScenes` is the
 * persistent scene, which `carryOut` spares by destroying from index 1 on.
 */
#include "Engine/Scene/Scenes.h"

#include "Engine/Core/Content.h"
#include "Engine/Scene/Builder.h"
#include "Engine/Scene/World.h"

namespace engine {
namespace {

std::vector<std::string> buildOrder() { return fromJson<std::vector<std::string>>(content().project()["scenes"]); }

int buildIndexOf(const std::string& name) {
    const std::vector<std::string> order = buildOrder();
    const auto place = std::ranges::find(order, name);
    return place != order.end() ? static_cast<int>(place - order.begin()) : -1;
}

}  // namespace

Scenes::Scenes() {
    loadedScenes.push_back(build("persistent", std::make_shared<const Json>()));
    loadedScenes.front()->root->updateActiveFlags();
}

std::unique_ptr<Scene> Scenes::build(std::string name, std::shared_ptr<const Json> objects,
                                     std::vector<std::string>* errors) {
    auto scene = std::make_unique<Scene>(name, buildIndexOf(name), std::make_unique<Object>(name));
    scene->root->rootOf = scene.get();
    Builder(std::move(objects), errors).buildScene(*scene->root);
    return scene;
}

SceneRequest Scenes::load(std::string name, LoadMode mode) {
    return ask(mode == LoadMode::single ? Job::loadSingle : Job::loadAdditive, std::move(name));
}

SceneRequest Scenes::load(int buildIndex, LoadMode mode) {
    const std::vector<std::string> order = buildOrder();
    // An index outside the order, such as 7 among three scenes, is queued under the name "#7"
    // instead of reading past the list.
    const bool isKnown = buildIndex >= 0 && buildIndex < std::ssize(order);
    return load(isKnown ? order[buildIndex] : fmt::format("#{}", buildIndex), mode);
}

SceneRequest Scenes::unload(std::string name) { return ask(Job::unload, std::move(name)); }

SceneRequest Scenes::ask(Job job, std::string name) {
    // This keeps a single load last in the queue, so looking at the back is enough. The caller
    // shares that load's `done` flag.
    if (!queue.empty() && queue.back().job == Job::loadSingle) return queue.back().request;
    return queue.emplace_back(job, std::move(name)).request;
}

void Scenes::onPhase(Phase phase) {
    if (phase != Phase::loading) return;
    // What the new scenes ask for while they wake waits for the next frame.
    for (std::size_t count = queue.size(); count > 0; --count) {
        // A copy, because `carryOut` may clear the queue; it still shares the caller's `done`
        // flag. Only a single load clears it, and that is the last entry counted, so `front` never
        // meets an emptied queue.
        const Pending pending = queue.front();
        queue.pop_front();
        guarded(nullptr, [&] { carryOut(pending); });
        *pending.request.done = true;
    }
}

void Scenes::carryOut(const Pending& pending) {
    if (pending.job == Job::unload) {
        if (!isLoaded(pending.name)) return logError("cannot unload \"{}\": it is not loaded", pending.name);
        return destroy(1, pending.name);
    }
    // Built before anything is destroyed, so that the old scenes stay if this throws.
    std::unique_ptr<Scene> scene = build(pending.name, content().document("scene", pending.name));
    if (pending.job == Job::loadSingle) {
        destroy(1);
        queue.clear();  // Whatever the old scenes asked for as they went.
    }
    world().refresh(*loadedScenes.emplace_back(std::move(scene))->root);
}

void Scenes::destroy(std::size_t first, std::string_view name) {
    // Newest first, so that a stage goes while the scene that serves it is still whole.
    for (std::size_t i = loadedScenes.size(); i-- > first;) {
        Scene& scene = *loadedScenes[i];
        if (!name.empty() && scene.name != name) continue;
        // Destroy hooks may put new objects at the top, so this repeats until none are left.
        while (!scene.topObjects().empty()) {
            std::vector<Ref<Object>> tops;
            for (const auto& top : scene.topObjects()) tops.emplace_back(top.get());
            world().destroyNow(tops);
        }
        if (i > 0) loadedScenes.erase(loadedScenes.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// A single load clears everything from index 1 before adding its scene, which therefore lands
// there; additive ones follow.
const Scene& Scenes::main() const { return *loadedScenes[loadedScenes.size() > 1 ? 1 : 0]; }

bool Scenes::isLoaded(std::string_view name) const {
    return std::ranges::any_of(loadedScenes, [&](const auto& scene) { return scene->name == name; });
}

Ref<Object> Scenes::find(std::string_view name) const {
    Ref<Object> found;
    for (const auto& scene : loadedScenes) {
        scene->root->forEachInTree(Search::activeOnly, [&](Object& object) {
            // `!found` keeps the first match while the walk goes on. Scene roots are passed over,
            // as they bear the scene's name.
            if (!found && object.name == name && !object.rootOf) found = &object;
        });
    }
    return found;
}

}  // namespace engine
