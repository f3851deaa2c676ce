/*
 * Turns YAML nodes into Json values, filling in what the scope holds, resolving tags and carrying
 * out the list directives. evaluate and valueOf handle one node by way of untagged, which goes on
 * to evaluateMap for maps and append for lists. A map in a list passes from append through repeat,
 * one level for each counter, to appendOnce, which may call include and so append again. valueOf
 * and append catch failures, so a mistake costs one member or element and the rest is still read.
 */
#include "Tools/ContentBuild/Yaml/Evaluator.h"

#include "Engine/Core/Failure.h"
#include "Engine/Core/Strings.h"

namespace content {
namespace {

constexpr std::string_view spliceTag = "!splice";
constexpr std::string_view listDirectives[]{"for", "if", "unless"};

/// The values that a counter of `for` takes: those of a list, or of a range "1..5" with both its ends.
Json::Array countedValues(const Json& over) {
    if (!over.isString()) return over.isNull() ? Json::Array() : over.asArray();
    const std::string_view range = over.asString();
    const std::size_t dots = range.find("..");
    const auto first = engine::parseInt(range.substr(0, dots));
    // "1..5" has its dots at 1, so first is 1 and last, read from position 3, is 5. Without dots
    // last stays empty and the value is refused; "5..1" is accepted but yields nothing.
    const auto last = dots != std::string_view::npos ? engine::parseInt(range.substr(dots + 2)) : std::nullopt;
    if (!first || !last) over.fail("expected a list, or a range such as 1..5");
    Json::Array values;
    for (std::int64_t number = *first; number <= *last; ++number) values.emplace_back(number);
    return values;
}

}  // namespace

Json Evaluator::evaluate(const Node& node, const Scope& scope) {
    return valueOf(node, scope).value_or(writtenAt(node.origin));
}

std::optional<Json> Evaluator::valueOf(const Node& node, const Scope& scope) {
    // An empty node is kept as null, whereas a value that comes out null or fails gives nullopt,
    // and evaluateMap then leaves the member out.
    if (node.kind == Node::Kind::nothing) return writtenAt(node.origin);
    std::optional<Json> result;
    report.attempt(node.origin, [&] {
        Json value = untagged(node, scope);
        if (!value.isNull()) result = node.tag.empty() ? std::move(value) : tags.resolve(node.tag, value);
    });
    return result;
}

Json Evaluator::untagged(const Node& node, const Scope& scope) {
    if (node.kind == Node::Kind::map) return evaluateMap(node, scope);
    if (node.kind == Node::Kind::list) {
        Json::Array list;
        for (const Node& element : node.children) append(element, scope, list);
        return writtenAt(node.origin, std::move(list));
    }
    Json value = scope.substitute(node.text, node.origin);
    // When the last < is at the start there is a single placeholder: "<a>" keeps the type and text
    // of what was passed, while an unquoted "<a>-<b>", with its last < at 4, goes through
    // plainValue.
    const bool isPassedWhole = node.text.rfind('<') == 0 && node.text.ends_with('>');
    if (node.kind == Node::Kind::quoted || isPassedWhole || !value.isString()) return value;
    return writtenAt(value.origin, plainValue(value.asString()));
}

Json Evaluator::evaluateMap(const Node& map, const Scope& scope, std::span<const std::string_view> except) {
    Json result = writtenAt(map.origin, Json::Members());
    for (const Node& member : map.members()) {
        if (std::ranges::find(except, member.key) != except.end()) continue;
        const Json key = scope.substitute(member.key, member.origin);
        if (key.isNull()) continue;
        const auto name = readAuthored<std::string>(key);
        // Names are compared after substitution. Only members already kept count, so one that was
        // left out may be followed by another of the same name.
        if (result.find(name)) member.fail(fmt::format("\"{}\" is given twice; keep one", name));
        if (auto value = valueOf(member, scope)) result.asObject().push_back({name, std::move(*value)});
    }
    return result;
}

void Evaluator::append(const Node& element, const Scope& scope, Json::Array& list) {
    report.attempt(element.origin, [&] {
        if (element.tag == spliceTag) {
            const Json values = untagged(element, scope);
            std::ranges::copy(oneOrMany(values), std::back_inserter(list));
        } else if (element.kind == Node::Kind::map) {
            const Node* loop = element.find("for");
            repeat(element, loop ? loop->members() : std::span<const Node>(), scope, list);
        } else if (auto value = valueOf(element, scope)) {
            list.push_back(std::move(*value));
        }
    });
}

void Evaluator::repeat(const Node& entry, std::span<const Node> counters, const Scope& scope, Json::Array& list) {
    if (counters.empty()) return appendOnce(entry, scope, list);
    int index = 0;
    // The first counter is the outer loop, and later ones are evaluated in its scope: 1..2
    // followed by 1..3 gives six entries. Each level counts its own index from 0.
    for (Json& value : countedValues(evaluate(counters.front(), scope))) {
        Scope turn{.outer = &scope};
        turn.values.set("index", index++);
        turn.values.set(counters.front().key, std::move(value));
        repeat(entry, counters.subspan(1), turn, list);
    }
}

void Evaluator::appendOnce(const Node& entry, const Scope& scope, Json::Array& list) {
    // The conditions come first, so an entry they rule out has none of its other members evaluated
    // and reports no mistakes from them.
    if (const Node* condition = entry.find("if"); condition && !holds(*condition, scope)) return;
    if (const Node* condition = entry.find("unless"); condition && holds(*condition, scope)) return;
    Json value = evaluateMap(entry, scope, listDirectives);
    if (const Json* name = value.find("include")) {
        // The directives for, if and unless are already left out of value, so they may accompany
        // an include.
        if (value.asObject().size() > 1) value.fail("an include stands alone; put it among an object's children");
        include(*name, scope, list);
    } else if (entry.find("give")) {
        if (Json* given = value.find("give")) list.push_back(std::move(*given));
    } else {
        list.push_back(std::move(value));
    }
}

void Evaluator::include(const Json& name, const Scope& scope, Json::Array& list) {
    std::vector<const Source*> files = sources.in(name.asString(), ".yaml");
    if (const Source* single = sources.find(name.asString())) files.push_back(single);
    if (files.empty())
        name.fail(fmt::format("there is no YAML in \"{}\"; give its path from Content", name.asString()));
    for (const Source* file : files) {
        // The list holds the files now being read, outermost first. A file may be included twice
        // in turn, but not from within itself.
        if (std::ranges::find(including, file) != including.end()) name.fail(file->name + " includes itself");
        including.push_back(file);
        // Leaves the list on an exception too; otherwise a later include of this file would be
        // taken for a loop.
        const engine::Defer leave([&] { including.pop_back(); });
        const Node& root = file->use();
        for (const Node& element : root.kind == Node::Kind::map ? std::span(&root, 1) : root.children)
            append(element, scope, list);
    }
}

bool Evaluator::holds(const Node& condition, const Scope& scope) {
    const Json value = evaluate(condition, scope);
    // A value that is not a bool holds unless it is null, so 0 holds. A condition that fails to
    // evaluate is reported and counts as null.
    return value.isBool() ? value.asBool() : !value.isNull();
}

}  // namespace content
