#pragma once

#include "Tools/ContentBuild/Support/Report.h"

namespace content {

/// A kind of table: which files of `Tables/` it covers, what they hold and how they are sealed.
struct TableKind {
    /// The file's name from `Tables/`, without ".yaml", which is also the table's. It may hold wildcards: "shops/*".
    const char* pattern;
    /// The member of the configuration that holds its cipher key; empty for a table that stays plain.
    std::string_view keyField;
    /// Reads the authored form strictly, and writes the stored one.
    Json (*convert)(const Json& authored, Report& report);

    static std::vector<TableKind>& all();
    /// Null when no kind covers the name.
    static const TableKind* of(const std::string& name);
};

/// Declares a kind of table whose whole file is one `Data`; see `TableKind`. Define one in a file of `Tables/`.
template <class Data>
struct Table {
    Table(const char* pattern, std::string_view keyField) {
        TableKind::all().push_back({pattern, keyField, [](const Json& authored, Report& report) {
                                        return convert(authored, report, static_cast<Data*>(nullptr));
                                    }});
    }

private:
    template <class Record>
    static Json convert(const Json& authored, Report& report, Record*) {
        Json stored;
        report.attempt(authored.origin, [&] { stored = engine::toJson(readAuthored<Record>(authored)); });
        return stored;
    }

    /// Row by row, so that one run finds the mistakes of them all.
    template <class Row>
    static Json convert(const Json& authored, Report& report, std::vector<Row>*) {
        Json::Array rows;
        for (const Json& row : authored.asArray()) rows.push_back(convert(row, report, static_cast<Row*>(nullptr)));
        return rows;
    }
};

}  // namespace content
