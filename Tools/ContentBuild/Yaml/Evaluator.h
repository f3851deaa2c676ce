#pragma once

#include "Tools/ContentBuild/Yaml/Scope.h"
#include "Tools/ContentBuild/Yaml/Tags.h"

namespace content {

/// Turns YAML into values: fills in `<parameters>`, obeys tags, and in lists `for`, `if`, `unless` and `include`.
/// What is wrong is reported and left out. Each thread needs its own.
class Evaluator {
public:
    Evaluator(const Sources& sources, const Tags& tags, Report& report)
        : sources(sources), tags(tags), report(report) {}

    /// Null when there is nothing, or it is left out.
    Json evaluate(const Node& node, const Scope& scope = {});
    /// The members of a map, except those of these names.
    Json evaluateMap(const Node& map, const Scope& scope, std::span<const std::string_view> except = {});

private:
    /// Nothing when the node is left out: it needs a parameter that has no value, or it is wrong.
    std::optional<Json> valueOf(const Node& node, const Scope& scope);
    Json untagged(const Node& node, const Scope& scope);

    void append(const Node& element, const Scope& scope, Json::Array& list);
    void repeat(const Node& entry, std::span<const Node> counters, const Scope& scope, Json::Array& list);
    void appendOnce(const Node& entry, const Scope& scope, Json::Array& list);
    void include(const Json& name, const Scope& scope, Json::Array& list);
    bool holds(const Node& condition, const Scope& scope);

    const Sources& sources;
    const Tags& tags;
    Report& report;
    std::vector<const Source*> including;
};

}  // namespace content
