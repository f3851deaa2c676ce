#pragma once

#include "Tools/ContentBuild/Support/Values.h"

namespace content {

/// The names that `<…>` can use at one place in a file: a template's parameters and the counters of `for`.
struct Scope {
    Json values;
    const Scope* outer = nullptr;

    /// Replaces every `<expression>` in a text. A text that is nothing but one gives the value itself, of whatever
    /// kind. The result is null when a value that it needs is.
    Json substitute(const std::string& text, Origin where) const;
};

}  // namespace content
