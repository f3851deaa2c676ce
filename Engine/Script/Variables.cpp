/*
 * Builds variables from a map of start values and finds them by name. The globals are one such
 * set, filled from the project's content when their service is made.
 */
#include "Engine/Script/Variables.h"

#include "Engine/Core/Content.h"

namespace engine {
namespace {

decltype(Variable::value) startValueOf(const Json& json) {
    // Integers are tested first, as they are numbers too: `3` starts an int variable, `3.5` a
    // float one.
    if (json.isInteger()) return fromJson<int>(json);
    if (json.isNumber()) return fromJson<float>(json);
    if (json.isBool()) return json.asBool();
    if (!json.isString()) json.fail("a variable starts as a number, true, false or a text");
    return json.asString();
}

struct Globals final : Service {
    Globals() { variables.declare(content().project()["globals"]); }
    Variables variables;
};

}  // namespace

void Variables::declare(const Json& startValues) {
    if (startValues.isNull()) return;
    for (const auto& [name, value] : startValues.asObject())
        all.push_back(std::make_shared<Variable>(name, startValueOf(value)));
}

std::shared_ptr<Variable> Variables::find(std::string_view name) const {
    const auto variable = std::ranges::find(all, name, &Variable::name);
    return variable != all.end() ? *variable : nullptr;
}

// The views point into the variables' own names, so they mustn't outlive the variables.
std::vector<std::string_view> Variables::names() const {
    std::vector<std::string_view> known;
    for (const auto& variable : all) known.push_back(variable->name);
    return known;
}

Variables& globals() { return service<Globals>().variables; }

}  // namespace engine
