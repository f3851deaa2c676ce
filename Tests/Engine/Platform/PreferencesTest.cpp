#include "Engine/Platform/Preferences.h"

#include <sqlite3.h>

#include "Engine/Core/Content.h"
#include "Tests/Support/EngineTest.h"
#include "Tools/Support/Files.h"
#include "Tools/Support/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public EngineTest {
protected:
    ~PreferencesTest() override { application.reset(); }

    /// Runs a statement as another program would, and returns the first column of its last row.
    std::string query(const std::string& sql) const {
        const auto keepFirst = [](void* result, int, char** columns, char**) {
            *static_cast<std::string*>(result) = columns[0];
            return 0;
        };
        std::string result;
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), keepFirst, &result, nullptr), SQLITE_OK) << sql;
        sqlite3_close(database);
        return result;
    }

    std::string onDisk(const std::string& key) const {
        return query("SELECT value FROM preferences WHERE key = '" + key + "'");
    }

    tools::TemporaryFolder folder;
    const fs::path file = folder.path / "preferences.db";
};

TEST_F(PreferencesTest, ValuesOutlastTheStoreInFilesOnlyTheirOwnerCanRead) {
    const std::string text("夕\0dusk", 8);
    {
        Preferences first(folder.path);
        first.setString("text", text);
        first.setInt("whole", -7);
        first.flush();
        first.setFloat("real", 0.1F);
        for (const auto& entry : fs::directory_iterator(folder.path))
            EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
    }
    const Preferences second(folder.path);
    EXPECT_EQ(second.getString("text"), text);
    EXPECT_EQ(second.getInt("whole"), -7);
    EXPECT_EQ(second.getFloat("real"), 0.1F);
    EXPECT_EQ(query("PRAGMA journal_mode"), "wal");
}

TEST_F(PreferencesTest, AValueThatKeepsChangingStillReachesTheDiskWithinASecond) {
    auto& store = provide<Preferences>(folder.path);
    for (int frame = 1; frame <= 60; ++frame) {
        store.setInt("slider", frame);
        run();
    }
    EXPECT_NE(onDisk("slider"), "");
    run(60);
    EXPECT_EQ(onDisk("slider"), "60");
}

TEST_F(PreferencesTest, AFailedFlushWritesNothingIsLoggedAndIsTriedAgain) {
    auto& store = provide<Preferences>(folder.path);
    store.setString("first", "old");
    store.flush();
    query(
        "CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN new.key = 'second' "
        "BEGIN SELECT RAISE(FAIL, 'no room'); END");

    store.setString("first", "new");
    store.setString("second", "new");
    EXPECT_FALSE(store.flush());
    run(120);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no room")));
    EXPECT_EQ(onDisk("first"), "old");

    query("DROP TRIGGER refuse");
    run(60);
    EXPECT_EQ(onDisk("first") + onDisk("second"), "newnew");
}

TEST_F(PreferencesTest, EveryDamagedFileIsSetAsideWhole) {
    Preferences(folder.path).setString("save", std::string(20'000, 'x'));
    const std::string sound = readFile(file);
    const std::vector<std::string> damaged{"this is not a database, whatever it is", sound.substr(0, sound.size() / 2),
                                           sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xFF')};
    for (const std::string& bytes : damaged) {
        tools::writeFile(folder.path / "preferences.db", bytes);
        Preferences store(folder.path);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("set aside")));
        EXPECT_FALSE(store.has("save"));
        store.setInt("again", 1);
        EXPECT_TRUE(store.flush());
    }
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_TRUE(readFile(fmt::format("{}.damaged-{}", file.string(), i + 1)) == damaged[i]) << i;
}

TEST_F(PreferencesTest, AValueItsReaderCannotUseGivesTheFallback) {
    query(
        "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
        "INSERT INTO preferences VALUES('text', 'loud'), ('huge', 1 << 40), ('endless', 9e999), ('none', NULL), (NULL, "
        "1)");
    const Preferences store(folder.path);
    for (const char* key : {"text", "huge", "endless", "none", "absent"}) EXPECT_EQ(store.getInt(key, 5), 5) << key;
    for (const char* key : {"text", "endless", "none"}) EXPECT_EQ(store.getFloat(key, 5), 5) << key;
    EXPECT_EQ(store.getString("huge", "fallback"), "fallback");
}

TEST_F(PreferencesTest, ASecondCopyAndAnUnusableFolderStopWithAMessage) {
    const Preferences first(folder.path);
    EXPECT_THAT([&] { Preferences{folder.path}; },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    EXPECT_THAT([&] { Preferences{file / "below"}; },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Cannot keep saves")));
}

}  // namespace
}  // namespace engine
