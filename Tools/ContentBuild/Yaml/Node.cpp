/*
 * Parses YAML text into a tree of `Node` values that remember their lines. The parser sends events
 * to `TreeBuilder`, which keeps a stack of the lists and maps still open and hands a finished node
 * to the one that encloses it, or makes it the root. Repeated keys and unquoted colours go to the
 * report while parsing goes on; bad syntax, unusable keys and a second document throw.
 * `plainValue` stands apart from the tree and gives an unquoted scalar its type.
 */
#include "Tools/ContentBuild/Yaml/Node.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <map>
#include <sstream>

namespace content {
namespace {

/// Builds the tree from the parser's events, which, unlike the library's own nodes, show every repeated key.
class TreeBuilder final : public YAML::EventHandler {
public:
    TreeBuilder(std::string_view file, Report& report) : file(Origin::in(file, 1).file), report(report) {}

    // The parser counts lines from 0.
    Origin at(const YAML::Mark& mark) const { return {file, mark.line + 1}; }

    Node root;

private:
    using Kind = Node::Kind;
    using Style = YAML::EmitterStyle::value;
    using Anchor = YAML::anchor_t;

    struct Unfinished {
        Node node;
        Anchor anchor;
        // A key that still waits for its value; empty while the next node is to be a key.
        std::optional<Node> key;
    };

    void OnDocumentStart(const YAML::Mark& mark) override {
        // Nodes from `make` carry a file, so a root that has one shows that a document was already
        // read, even one that held nothing.
        if (root.origin.file) make(Kind::nothing, mark).fail("a file holds one document; remove the \"---\"");
    }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, Anchor anchor) override { add(make(Kind::nothing, mark), anchor); }
    // The alias becomes a full copy of the anchored node. As a list element it keeps the line of
    // the anchor; as a map's value it gets the line of its key.
    void OnAlias(const YAML::Mark&, Anchor anchor) override { add(anchored[anchor], YAML::NullAnchor); }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, Anchor anchor, const std::string& text) override {
        Node scalar = make(tag == "!" ? Kind::quoted : Kind::plain, mark, tag);
        scalar.text = text;
        add(std::move(scalar), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string& tag, Anchor anchor, Style) override {
        open.push_back({make(Kind::list, mark, tag), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string& tag, Anchor anchor, Style) override {
        open.push_back({make(Kind::map, mark, tag), anchor});
    }
    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override { close(); }

    /// The parser gives an untagged node the tag "?", or "!" when it is quoted.
    Node make(Kind kind, const YAML::Mark& mark, const std::string& tag = {}) const {
        // The one-character tags only tell how a scalar was written, so they are dropped, and a
        // tag such as `!text` stays.
        return {.kind = kind, .origin = at(mark), .tag = tag.size() > 1 ? tag : std::string()};
    }

    void close() {
        // Taken off the stack before `add`, which looks at the top for the parent and would
        // otherwise put the node into itself.
        Unfinished last = std::move(open.back());
        open.pop_back();
        add(std::move(last.node), last.anchor);
    }

    // In a map, nodes arrive as key, value, key, value. For `a: 1`, the scalar `a` is stored as
    // the parent's key, then `1` finds it there, takes it and leaves the place empty for the next
    // key.
    void add(Node node, Anchor anchor) {
        if (anchor != YAML::NullAnchor) anchored[anchor] = node;
        if (open.empty()) {
            root = std::move(node);
        } else if (Unfinished& parent = open.back(); parent.node.kind == Kind::list) {
            parent.node.children.push_back(std::move(node));
        } else if (!parent.key) {
            parent.key = std::move(node);
        } else {
            addMember(parent.node, *std::exchange(parent.key, std::nullopt), std::move(node));
        }
    }

    // The first of two equal keys stays and the later one is dropped, so `find` has one answer at
    // most.
    void addMember(Node& map, Node key, Node value) {
        if (!key.isScalar() || !key.tag.empty()) key.fail("a key must be a plain name");
        if (const Node* first = map.find(key.text))
            return report.add(key.origin, "\"{}\" is given on line {} already; keep one", key.text, first->origin.line);
        value.key = std::move(key.text);
        // A nested map begins on the line after its key, but a message should point at the key.
        value.origin = key.origin;
        map.children.push_back(std::move(value));
    }

    const std::string* file;
    Report& report;
    std::vector<Unfinished> open;
    std::map<Anchor, Node> anchored;
};

/// YAML takes an unquoted "#rrggbb" for a comment, which would leave the field at its default without a word.
void reportUnquotedColors(std::string_view text, std::string_view file, Report& report) {
    constexpr std::string_view start = ": #";
    constexpr std::size_t digits = 6;
    for (std::size_t at = text.find(start); at != std::string_view::npos; at = text.find(start, at + 1)) {
        // For `#ff8800` at the end of a line, the first other character is at 6, so it is
        // reported. In `: # note` it is the blank at 0, so that is passed over as a true comment.
        if (text.substr(at + start.size()).find_first_not_of("0123456789abcdefABCDEF") < digits) continue;
        const auto line = static_cast<int>(std::ranges::count(text.substr(0, at), '\n')) + 1;
        report.add(Origin::in(file, line), "this colour is read as a comment; put it in quotes");
    }
}

template <class Number>
std::optional<Number> wholly(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: `12px` stops after two characters and gives nothing, as does
    // a number out of range.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

const Node* Node::find(std::string_view name) const {
    const auto member = std::ranges::find(children, name, &Node::key);
    return member != children.end() ? &*member : nullptr;
}

const std::vector<Node>& Node::members() const {
    // A key with nothing after it counts as an empty map.
    if (kind != Kind::map && kind != Kind::nothing) fail("expected a map of names to values");
    return children;
}

void Node::fail(std::string_view message) const { writtenAt(origin).fail(message); }

Node parseYaml(const std::string& text, std::string_view file, Report& report) {
    // Done before parsing, so the hint is reported even when the parser then throws.
    reportUnquotedColors(text, file, report);
    TreeBuilder builder(file, report);
    try {
        std::istringstream stream(text);
        YAML::Parser parser(stream);
        while (parser.HandleNextDocument(builder)) continue;
    } catch (const YAML::Exception& error) {
        writtenAt(builder.at(error.mark))
            .fail(error.msg + "; check the indentation and brackets, and quote any text that holds \": \"");
    }
    builder.root.origin = Origin::in(file, std::max(builder.root.origin.line, 1));
    return std::move(builder.root);
}

Json plainValue(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    const std::string_view digits = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
    // `010` and `0x10` count as padded and stay text, while `0` and `0.5` go on as numbers.
    const bool isPadded = digits.size() > 1 && digits[0] == '0' && digits[1] != '.';
    // Also keeps words such as `inf` and `nan` as text, which `from_chars` would take for a
    // double.
    if (isPadded || digits.find_first_of(".0123456789") != 0) return text;
    // Whole numbers are tried first: `3` stays an integer, `1.5` stops at the point and becomes a
    // double, and a whole number too big for 64 bits becomes a double too.
    if (const auto whole = wholly<std::int64_t>(text)) return *whole;
    if (const auto fraction = wholly<double>(text)) return *fraction;
    return text;
}

}  // namespace content
