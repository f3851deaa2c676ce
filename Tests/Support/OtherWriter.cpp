/*
 * Holds an exclusive SQLite transaction on its own connection from construction to destruction, so
 * that writers on other connections find the file locked.
 */
#include "Tests/Support/OtherWriter.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace Kelvara::tolvane {

OtherWriter::OtherWriter(const std::filesystem::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
}

OtherWriter::~OtherWriter() {
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(database);
}

}  // namespace Kelvara::tolvane
