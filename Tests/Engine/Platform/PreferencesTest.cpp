/*
 * Tests the SQLite store of the player's values: what reaches the disk and when, how a refused
 * write is reported and retried, and what becomes of a file or folder that cannot be used. query()
 * looks at the file through a connection of its own, so it sees what was committed and not what
 * the store still holds in memory. A store that belongs to the application is flushed as frames
 * run, while one made on the stack is written by flush() or when it is destroyed.
 */
#include "Engine/Platform/Preferences.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "Engine/Core/Content.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/FullDisk.h"
#include "Tests/Support/OtherWriter.h"
#include "Tools/Support/Files.h"
#include "Tools/Support/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public EngineTest {
protected:
    // The application may own a store that still writes to the folder, so it must go before the
    // folder, a member of this class, is removed.
    ~PreferencesTest() override { application.reset(); }

    /// Runs a statement as another program would, and returns the first column of its last row.
    std::string query(const std::string& sql) const {
        const auto keepFirst = [](void* result, int, char** columns, char**) {
            *static_cast<std::string*>(result) = columns[0];
            // Any other result would make SQLite stop and report the statement as aborted.
            return 0;
        };
        // Stays empty when the statement gives no row, so a key that is not on disk reads as "".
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

    // Declared before `file`, whose start value is built from it.
    tools::TemporaryFolder folder;
    const fs::path file = folder.path / "preferences.db";
};

TEST_F(PreferencesTest, ValuesOutlastTheStoreInFilesOnlyTheirOwnerCanRead) {
    // The length is given because the text contains a zero byte, where a plain literal would end:
    // 3 bytes, the zero and 4 letters make 8.
    const std::string text("夕\0dusk", 8);
    {
        Preferences first(folder.path);
        first.setString("text", text);
        first.setInt("whole", -7);
        // Flushed while the store stays open, so the permission check below also covers the files
        // SQLite keeps beside the database.
        first.flush();
        // Set after the flush, so it is up to the destructor to write this one.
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

// If each change put the write off again, nothing would be on disk after the first 60 frames. One
// more second without changes must bring the final 60.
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
    // FAIL stops the statement but leaves earlier changes of the transaction standing. That
    // "first" is still "old" afterwards shows that the store itself takes them back.
    query(
        "CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN new.key = 'second' "
        "BEGIN SELECT RAISE(FAIL, 'no room'); END");

    store.setString("first", "new");
    store.setString("second", "new");
    EXPECT_FALSE(store.flush());
    // Two seconds leave time for further attempts, which must not log the same failure again.
    run(120);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no room")));
    EXPECT_EQ(onDisk("first"), "old");
    EXPECT_EQ(store.fault(), StoreFault::other);

    query("DROP TRIGGER refuse");
    // Nothing is set or flushed by hand here: the values held back are written by the store's own
    // next attempt.
    run(60);
    EXPECT_EQ(onDisk("first") + onDisk("second"), "newnew");
    EXPECT_EQ(store.fault(), StoreFault::none);
}

TEST_F(PreferencesTest, AFailedFlushSaysWhyTheDiskRefusedItUntilOneSucceeds) {
    auto& store = provide<Preferences>(folder.path);
    // The shared pointer to void hides two unrelated types, yet still destroys each one properly,
    // which ends the refusal.
    const std::vector<std::pair<StoreFault, std::function<std::shared_ptr<void>()>>> refusals{
        {StoreFault::diskFull, [] { return std::make_shared<Kelvara::tolvane::FullDisk>(); }},
        {StoreFault::inUse, [&] { return std::make_shared<Kelvara::tolvane::OtherWriter>(file); }},
    };
    for (const auto& [fault, refuse] : refusals) {
        SCOPED_TRACE(nameOf(fault));
        // The letter differs from one fault to the next, so each round has a changed and sizeable
        // value to write.
        store.setString("save", std::string(100'000, nameOf(fault)[0]));
        {
            const auto refusal = refuse();
            EXPECT_FALSE(store.flush());
            EXPECT_EQ(store.fault(), fault);
        }
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Could not save")));
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(store.fault(), StoreFault::none);
    }
}

// The store has two ranks of value: failing to write an ordinary one fails the flush, while one
// set with setStringIfRoom() may be given up.
TEST_F(PreferencesTest, ATextKeptOnlyIfThereIsRoomFollowsTheOthersAndNeverHoldsThemBack) {
    {
        Preferences store(folder.path);
        store.setString("save", "old");
        store.setStringIfRoom("aside", "older");
        store.setStringIfRoom("aside", std::string(400'000, 'x'));
        {
            // Room for "save" but not for 400,000 characters. The flush still succeeds, because
            // all that was lost was allowed to be.
            const Kelvara::tolvane::FullDisk room(200'000);
            EXPECT_TRUE(store.flush());
            EXPECT_EQ(store.fault(), StoreFault::none);
        }
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("\"aside\" was dropped")));
        // The earlier "older" is not brought back: the key is gone altogether.
        EXPECT_FALSE(store.has("aside"));

        store.setString("save", "new");
        store.setStringIfRoom("aside", "newest");
        {
            const Kelvara::tolvane::FullDisk none;
            // Here even "save" does not fit, so the flush fails and both values are kept. The next
            // flush writes them together.
            EXPECT_FALSE(store.flush());
        }
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Could not save")));
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(store.getString("aside"), "newest");
    }
    const Preferences reopened(folder.path);
    EXPECT_EQ(reopened.getString("save") + " " + reopened.getString("aside"), "new newest");
}

TEST_F(PreferencesTest, EveryDamagedFileIsSetAsideWhole) {
    // This unnamed store is destroyed at the end of the statement, which writes the value and
    // closes the file before it is read.
    Preferences(folder.path).setString("save", std::string(20'000, 'x'));
    const std::string sound = readFile(file);
    // No database at all, one cut in half, and one whose first 4096 bytes are intact, so that its
    // header looks right and the damage shows only further on.
    const std::vector<std::string> damaged{"this is not a database, whatever it is", sound.substr(0, sound.size() / 2),
                                           sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xFF')};
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        tools::writeFile(folder.path / "preferences.db", damaged[i]);
        Preferences store(folder.path);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("set aside")));
        // Given once, for the player to be told once.
        EXPECT_EQ(store.takeSetAside(), fmt::format("{}.damaged-{}", file.string(), i + 1));
        EXPECT_EQ(store.takeSetAside(), "");
        EXPECT_FALSE(store.has("save"));
        store.setInt("again", 1);
        // After the damaged file is moved away, a new store takes its place and works at once.
        EXPECT_TRUE(store.flush());
    }
    // Checked after the last round, so a later damaged file that overwrote an earlier one would be
    // noticed.
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_TRUE(readFile(fmt::format("{}.damaged-{}", file.string(), i + 1)) == damaged[i]) << i;
}

TEST_F(PreferencesTest, AValueItsReaderCannotUseGivesTheFallback) {
    // The value column has no type, so each row keeps its own. 1 << 40 is too large for an int but
    // fits a float, and is therefore missing from the second list below. 9e999 becomes infinity.
    // SQLite permits the NULL key, and opening the store must cope with it.
    query(
        "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
        "INSERT INTO preferences VALUES('text', 'loud'), ('huge', 1 << 40), ('endless', 9e999), ('none', NULL), (NULL, "
        "1)");
    const Preferences store(folder.path);
    for (const char* key : {"text", "huge", "endless", "none", "absent"}) EXPECT_EQ(store.getInt(key, 5), 5) << key;
    for (const char* key : {"text", "endless", "none"}) EXPECT_EQ(store.getFloat(key, 5), 5) << key;
    EXPECT_EQ(store.getString("huge", "fallback"), "fallback");
}

/// Takes from this program the right to write files or folders while it lives: by the immutable flag, which binds even
/// the superuser, where the file system has it, and else by their permissions, which bind everyone else.
class WriteProtection {
public:
    explicit WriteProtection(std::vector<fs::path> paths) : paths(std::move(paths)) {
        // The parameter of the same name has been moved from, so the member has to be named
        // explicitly.
        for (const fs::path& path : this->paths) {
            // Noted for every path before anything is changed, so the destructor can restore it
            // whichever means was used.
            kept.push_back(fs::status(path).permissions());
            if (!setImmutable(path, true)) fs::permissions(path, writeRights, fs::perm_options::remove);
        }
    }
    ~WriteProtection() {
        for (std::size_t i = 0; i < paths.size(); ++i) {
            // The flag has to go first, since the permissions of an immutable file cannot be
            // changed.
            setImmutable(paths[i], false);
            fs::permissions(paths[i], kept[i]);
        }
    }
    // A copy would lift the protection when it is destroyed, while the original still counts on
    // it.
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;

    /// Whether every path now refuses to be written.
    bool holds() const {
        // Asks the system rather than reading the permissions, because they do not bind the
        // superuser. Tests assert this first, as otherwise a write that succeeds would prove
        // nothing.
        return std::ranges::all_of(paths, [](const fs::path& path) { return access(path.c_str(), W_OK) != 0; });
    }

private:
    static constexpr fs::perms writeRights = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

    // Returns false where the file system lacks the flag or this program may not set it, and the
    // constructor then falls back on permissions.
    static bool setImmutable(const fs::path& path, bool isImmutable) {
        const int handle = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        // The present flags are read first so that only the one bit changes and the others
        // survive.
        bool isDone = handle >= 0 && ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0;
        flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        isDone = isDone && ioctl(handle, FS_IOC_SETFLAGS, &flags) == 0;
        if (handle >= 0) close(handle);
        return isDone;
    }

    std::vector<fs::path> paths;
    std::vector<fs::perms> kept;
};

TEST_F(PreferencesTest, AStoreThatStopsTakingWritesCountsAsReadOnlyUntilItTakesThemAgain) {
    auto& store = provide<Preferences>(folder.path);
    store.setString("save", "old");
    ASSERT_TRUE(store.flush());
    {
        std::vector<fs::path> files;
        // In write-ahead mode SQLite keeps two more files beside the database. Those that exist
        // are protected with it.
        for (const char* suffix : {"", "-wal", "-shm"})
            if (const fs::path each = file.string() + suffix; fs::exists(each)) files.push_back(each);
        const WriteProtection protection(files);
        ASSERT_TRUE(protection.holds())
            << "Neither the immutable flag nor the permissions keep this program from writing.";
        // What the store says when the system gives no reason for a refused write.
        EXPECT_EQ(storeFaultOfLostWrite(file), StoreFault::readOnly);

        store.setString("save", std::string(100'000, 'n'));
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(store.fault(), StoreFault::readOnly);
        // A second of further attempts adds no error to the one from the flush.
        run(60);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Could not save")));
    }
    // With the protection gone, the store recovers by itself and writes the value it had kept.
    run(60);
    EXPECT_EQ(store.fault(), StoreFault::none);
    EXPECT_EQ(onDisk("save"), std::string(100'000, 'n'));
}

TEST_F(PreferencesTest, AStoreThatCannotBeBegunInAFolderThatMayNotBeWrittenIsReadOnlyAndKeptInMemory) {
    // A damaged store that cannot be set aside, and an empty folder in which none can be made.
    for (const bool isDamaged : {true, false}) {
        SCOPED_TRACE(isDamaged ? "damaged" : "empty");
        if (isDamaged)
            tools::writeFile(file, "this is not a database, whatever it is");
        else
            fs::remove(file);
        // Ends the store of the previous round before the folder is closed to writing, and gives
        // this round an application without one.
        application.emplace();
        // The folder is protected, not the file: renaming a damaged file and creating a new one
        // both change the folder.
        const WriteProtection protection({folder.path});
        ASSERT_TRUE(protection.holds())
            << "Neither the immutable flag nor the permissions keep this program from writing.";

        // Unlike the constructor, which throws, this logs the failure and still returns a store.
        Preferences& store = providePreferences(folder.path);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Cannot keep saves")));
        EXPECT_FALSE(store.isUsable());
        EXPECT_EQ(store.fault(), StoreFault::readOnly);
    }
}

TEST_F(PreferencesTest, ASecondCopyAndAnUnusableFolderStopWithAMessage) {
    const Preferences first(folder.path);
    const auto failsWith = [](StoreFault fault, const char* message) {
        return testing::Throws<StoreFailure>(testing::AllOf(
            testing::Field(&StoreFailure::fault, fault), testing::Property(&StoreFailure::what, HasSubstr(message))));
    };
    // The first store is still open, and that is what makes the folder count as in use.
    EXPECT_THAT([&] { Preferences{folder.path}; }, failsWith(StoreFault::inUse, "already running"));
    // The database is a file, so no folder can exist beneath it.
    EXPECT_THAT([&] { Preferences{file / "below"}; }, failsWith(StoreFault::other, "Cannot keep saves"));
}

TEST_F(PreferencesTest, AStoreThatCannotBeOpenedIsLoggedAndKeepsValuesOnlyInMemory) {
    const Preferences first(folder.path);
    Preferences& second = providePreferences(folder.path);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("already running")));
    EXPECT_FALSE(second.isUsable());
    second.setInt("volume", 3);
    EXPECT_EQ(second.getInt("volume"), 3);
    // Values can still be set and read back, but a flush reports that nothing was saved, and
    // fault() keeps the reason from the failed opening.
    EXPECT_FALSE(second.flush());
    EXPECT_EQ(second.fault(), StoreFault::inUse);
}

}  // namespace
}  // namespace engine
