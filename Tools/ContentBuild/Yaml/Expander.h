#pragma once

#include <set>

#include "Tools/ContentBuild/Yaml/Evaluator.h"

namespace content {

/// The files of `Templates/`, by stem.
using TemplateFiles = std::map<std::string, const Source*, std::less<>>;

/// Whether a template can be made without `with`, as the running game makes them.
bool needsNoArgument(const Source& templateFile);

/// Puts templates in the place of the entries that name them, and gives the plain objects that the game loads.
/// Each thread needs its own.
class Expander {
public:
    Expander(Evaluator evaluator, const TemplateFiles& templates, Report& report)
        : evaluator(std::move(evaluator)), templates(templates), report(report) {}

    /// The list of a scene's objects.
    Json expandScene(const Source& file);
    /// A template's one object, with its default arguments.
    Json expandTemplate(const Source& file);

    /// The templates that entries have named so far.
    const std::set<std::string>& templatesUsed() const { return used; }

private:
    /// Whether the place for extra children stays open: it does in a template that builds on another.
    enum class Slot { close, keep };

    Json expand(Json entry, Slot slot);
    Json::Array expandAll(Json entries);
    Json instantiate(const Source& file, const Json& arguments, const Json& entry);
    Json evaluateRoot(const Source& file, const Json& arguments, const Json& entry);
    Scope bind(const Source& file, const Json& arguments, const Json& entry, const Scope& outer);
    /// Lays an entry's own members over an object: its components, `change` and `without`.
    void alter(Json& object, Json entry);
    void change(Json& object, Json::Member descendant);

    Evaluator evaluator;
    const TemplateFiles& templates;
    Report& report;
    Json sceneName;
    std::vector<const Source*> expanding;
    std::set<std::string> used;
};

}  // namespace content
