/*
 * Evaluates the table files, converts each by its TableKind and writes it, sealed or plain, with
 * an entry in the index. The texts go first, then the item catalogue, whose keys fill tags.itemIds
 * before any other file is evaluated, then the rest. A table that throws is reported and the
 * others go on.
 */
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Utils/RijndaelDataConverter.h"
#include "Tools/ContentBuild/Run.h"
#include "Tools/ContentBuild/Table.h"

namespace content {
namespace {
constexpr std::string_view catalogueFile = "Tables/items.yaml";
}

void Run::addTables() {
    report.attempt({}, [&] { addTable("texts", texts.table(), "mtjPath"); });

    std::vector<const Source*> files = sources.under("Tables", ".yaml");
    // The catalogue gives `!item` its meaning.
    std::ranges::partition(files, [](const Source* file) { return file->name == catalogueFile; });
    project.tables = Json::Members();
    for (const Source* file : files) {
        // Tables/shops/quay.yaml becomes shops/quay, the form that the patterns of TableKind
        // match. A file that no kind covers is skipped before use() is called, so reportUnused can
        // name it.
        const std::string name = Path(file->name).replace_extension().lexically_relative("Tables");
        const TableKind* kind = TableKind::of(name);
        if (!kind) continue;
        report.attempt(file->origin(), [&] {
            Json& authored = project.tables.set(name, evaluator().evaluate(file->use()));
            if (file->name == catalogueFile) takeItemKeys(authored);
            addTable(name, kind->convert(authored, report), kind->keyField);
        });
    }
}

void Run::takeItemKeys(Json& catalogue) {
    for (Json& row : catalogue.asArray()) {
        // The key is taken out of the row itself, so neither convert nor project.tables sees it.
        const Json key = takeMember(row, "key");
        if (key.isNull()) continue;
        if (tags.itemIds.find(key.asString()))
            report.add(key.origin, "the key \"{}\" is taken; choose another", key.asString());
        tags.itemIds.set(key.asString(), row["id"]);
    }
}

void Run::addTable(const std::string& name, const Json& stored, std::string_view keyField) {
    // The one built into the game, which for a release is not the file among the content.
    const Json configuration = engine::toJson(Kelvara::tolvane::GateKeeper::configuration());
    const bool isSealed = !keyField.empty();
    if (isSealed && !configuration[keyField].isString())
        throw std::runtime_error(fmt::format("the configuration has no key \"{}\" to seal {} with", keyField, name));
    const std::string key = isSealed ? configuration[keyField].asString() : "";
    const std::string text = stored.text();
    const std::string file = fmt::format("table/{}.{}", name, isSealed ? "txt" : "json");
    // The key is among the ingredients, so a new key makes the file again even when the text is
    // unchanged. Sealing runs only when the file is stale.
    output.put(file, key + text,
               [&] { return isSealed ? Kelvara::tolvane::RijndaelDataConverter::seal(text, key) : text; });
    enter("table", name, file);
}

}  // namespace content
