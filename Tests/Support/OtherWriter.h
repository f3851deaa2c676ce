#pragma once

#include <filesystem>

struct sqlite3;

namespace Kelvara::tolvane {

/// Another program that holds the write lock of a preference store for as long as it lives.
class OtherWriter {
public:
    explicit OtherWriter(const std::filesystem::path& file);
    ~OtherWriter();
    OtherWriter(const OtherWriter&) = delete;
    OtherWriter& operator=(const OtherWriter&) = delete;

private:
    sqlite3* database = nullptr;
};

}  // namespace Kelvara::tolvane
