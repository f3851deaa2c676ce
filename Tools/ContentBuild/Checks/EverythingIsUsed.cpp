#include <set>

#include "Tools/ContentBuild/Project.h"

namespace content {
namespace {

constexpr std::string_view exceptions[]{
    "PathConfig",          // Holds settings that nothing reads.
    "MouseCursolSnapper",  // Does nothing in play.
    "SelectableOffset",    // Does nothing in play.
    "SteamManager",        // There is no store to talk to.
};

const Check everyTypeIsUsed(
    [](const Project& project) {
        std::set<std::string_view> used(std::begin(exceptions), std::end(exceptions));
        for (const auto& component : project.components<engine::Component>()) used.insert(component->type().name);
        for (const engine::Action* action : project.actions<engine::Action>()) used.insert(action->type().name);
        for (const engine::TypeRegistry* types : {&engine::Component::types(), &engine::Action::types()})
            for (const std::string_view name : types->names())
                if (!used.contains(name)) project.error({}, "no scene uses {}; use it or remove it", name);
    },
    Check::When::complete);

const Check buildOrderExists(
    [](const Project& project) {
        for (const Json& name : oneOrMany(engine::content().project()["scenes"]))
            project.requireAsset(name.origin, "scene", name.asString());
    },
    Check::When::complete);

}  // namespace
}  // namespace content
