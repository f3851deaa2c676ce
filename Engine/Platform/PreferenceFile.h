#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "Engine/Platform/StoreFault.h"

struct sqlite3;

namespace engine {

/// The database under the preference store: one table of keys and values, readable by its owner only. It is held only
/// while it is read or written, so that between writes other programs may use it.
class PreferenceFile {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit PreferenceFile(std::filesystem::path path);

    /// Opens or creates the file and returns all it holds. A damaged file is logged, set aside under another name
    /// and replaced by an empty one. Throws a `StoreFailure` when the file is sound but cannot be used.
    Values open();

    /// The name under which `open` set a damaged file aside; empty when it set none aside.
    const std::filesystem::path& setAsidePath() const { return _setAside; }

    /// Writes all of `changes` durably, or throws (a `StoreFailure` when the disk is at fault) and writes none.
    void write(const Values& changes);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    /// A damaged file is set aside, and a new one begun.
    Values openOrSetAside();
    void connect();
    Values connectAndRead();
    std::filesystem::path setAside();

    std::filesystem::path _path;
    std::filesystem::path _setAside;
    std::unique_ptr<sqlite3, Closer> _database;
};

}  // namespace engine
