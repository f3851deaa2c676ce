#pragma once

#include "Engine/Core/Content.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Script/Script.h"
#include "Tools/ContentBuild/Texts.h"

namespace content {

/// A scene or template: as plain values, and as objects that have read their fields but never wake.
struct Document {
    std::string name;
    std::shared_ptr<const Json> values;
    std::unique_ptr<engine::Scene> scene;    ///< Of a scene.
    std::unique_ptr<engine::Object> object;  ///< Of a template.

    const engine::Object& root() const { return scene ? *scene->root : *object; }

    /// Its components of one class, inactive ones included.
    template <class T>
    std::vector<engine::Ref<T>> components() const {
        return root().getAllInChildren<T>(engine::Search::includeInactive);
    }
};

/// A row of a table, and where it was written.
template <class T>
struct Row : T {
    Origin origin;
    const Json* written = nullptr;  ///< As authored, where each member knows its own line.
};

/// All the content, as a check sees it. Assets are in `engine::content()`.
class Project {
public:
    Project(const Texts& texts, const Json& itemIds, Report& report) : texts(texts), itemIds(itemIds), report(report) {}

    const Texts& texts;
    const Json& itemIds;  ///< The catalogue's keys, each with its id.
    Json tables;          ///< Each as it was authored, by name.
    /// The scenes, and the templates that only the running game makes; the others are part of what uses them.
    std::vector<Document> documents;

    /// Null when there is none.
    const Document* scene(std::string_view name) const;

    /// Every component of one class. Each knows its `origin()`.
    template <class T>
    std::vector<engine::Ref<T>> components() const {
        std::vector<engine::Ref<T>> all;
        for (const Document& document : documents) std::ranges::move(document.components<T>(), std::back_inserter(all));
        return all;
    }

    /// Every scripting action of one class. Each knows its `origin()`.
    template <class T>
    std::vector<const T*> actions() const {
        std::vector<const T*> all;
        for (const auto& script : components<engine::Script>())
            for (const engine::Action* action : script->actions())
                if (const auto* match = dynamic_cast<const T*>(action)) all.push_back(match);
        return all;
    }

    /// The records of a list, such as `tables["items"]`, without those that cannot be read.
    template <class T>
    std::vector<Row<T>> rows(const Json& list) const {
        std::vector<Row<T>> all;
        for (const Json& row : oneOrMany(list))
            report.attempt(row.origin, [&] { all.push_back({readAuthored<T>(row), row.origin, &row}); });
        return all;
    }

    /// Calls `visit` for every map in every table and document, with the name of its scene if it is in one, and the
    /// key under which it stands.
    using MapVisitor = std::function<void(const Json& map, std::string_view key, std::string_view sceneName)>;
    void forEachMap(const MapVisitor& visit) const;

    /// Fails the build. Say what is wrong, and after a semicolon what to do.
    template <class... Args>
    void error(Origin where, fmt::format_string<Args...> format, Args&&... args) const {
        report.add(where, format, std::forward<Args>(args)...);
    }

    // Each of these reports an error, with a remedy, when there is no such thing.
    void requireText(Origin where, std::string_view place, std::string_view id) const;
    void requireItem(Origin where, int id) const;
    /// The catalogue's key of the item, for a message; "item 7" when it has none.
    std::string itemName(int id) const;
    /// `kind` is scene, template, table, art, audio or movie.
    void requireAsset(Origin where, std::string_view kind, const std::string& name) const;

private:
    Report& report;
};

/// Declares a check, which runs once all content has been read. Define one in a file of `Checks/`.
struct Check {
    using Function = void (*)(const Project& project);
    enum class When {
        always,
        complete,  ///< Only when the build is told that the content is the whole game.
    };

    explicit Check(Function function, When when = When::always);
    static std::vector<Check>& all();

    Function function;
    When when;
};

}  // namespace content
