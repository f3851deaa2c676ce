#pragma once

#include "Tools/ContentBuild/Support/Report.h"

namespace content {

/// A piece of a YAML file as it was written: its scalars are still text and its tags not yet obeyed.
struct Node {
    enum class Kind { nothing, plain, quoted, list, map };

    Kind kind = Kind::nothing;
    Origin origin;               ///< For the value of a map's member, the line of its key.
    std::string key;             ///< Set when it is the value of a map's member.
    std::string tag;             ///< With its "!", or empty.
    std::string text;            ///< Of a scalar.
    std::vector<Node> children;  ///< Of a list or map.

    bool isScalar() const { return kind == Kind::plain || kind == Kind::quoted; }
    /// The member of that name; null when there is none.
    const Node* find(std::string_view name) const;
    /// Throws unless this is a map or empty.
    const std::vector<Node>& members() const;
    [[noreturn]] void fail(std::string_view message) const;
};

/// Throws `JsonError` when the text is not YAML. A repeated key is reported and left out.
Node parseYaml(const std::string& text, std::string_view file, Report& report);

/// What an unquoted scalar means. Only `true`, `false` and plain decimals are not text: `010`, `on` and `yes` are.
Json plainValue(const std::string& text);

}  // namespace content
