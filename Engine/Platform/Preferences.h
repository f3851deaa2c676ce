#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "Engine/Core/Service.h"
#include "Engine/Platform/DataFolder.h"
#include "Engine/Platform/PreferenceFile.h"

namespace engine {

/// Texts and numbers that outlast the application, by key. Reading and writing touch only memory; changes reach the
/// disk within a second, when the application is paused or ends, and on `flush`.
class Preferences final : public Service {
public:
    static constexpr std::string_view fileName = "preferences.db";

    /// Throws a `StoreFailure` when the folder cannot be used, or another copy of the game is using it.
    explicit Preferences(std::filesystem::path dataFolder);
    /// A store in memory only, for a game that cannot keep saves: every flush fails, for the reason given.
    explicit Preferences(StoreFault unusable);
    ~Preferences() override;

    /// False when the store has no file behind it.
    bool isUsable() const { return _file.has_value(); }
    /// Why the store cannot write now: since the last flush failed, or for good when it has no file. `none` while
    /// flushes succeed.
    StoreFault fault() const { return _fault; }

    /// The damaged file that was set aside when the store was opened, given once so that the player is told once;
    /// empty after that, or when none was.
    std::filesystem::path takeSetAside() { return std::exchange(_setAside, {}); }

    bool has(std::string_view key) const { return _values.contains(key); }

    // A key that is absent, or holds something its reader cannot use, gives the fallback.
    std::string getString(std::string_view key, std::string fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;

    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    void setInt(std::string_view key, int value) { set(key, std::int64_t{value}); }
    void setFloat(std::string_view key, float value) { set(key, double{value}); }
    /// Keeps a text that matters less than the others: it is written on its own, once the other changes have reached
    /// the disk, so that it never holds them back, and dropped with a log line when the disk has no room for it. Until
    /// it is written it cannot be read, and a newer text under the same key replaces it.
    void setStringIfRoom(std::string_view key, std::string value) { _ifRoom[std::string(key)] = std::move(value); }

    /// Writes every change in one durable transaction. When that fails it logs why, leaves the disk as it was, tries
    /// again later by itself, and returns false. Texts kept only if there is room follow in a transaction of their own.
    bool flush();

    void onPhase(Phase phase) override;
    void onPause(bool) override { flush(); }

private:
    template <class Kind>
    const Kind* find(std::string_view key) const;
    void set(std::string_view key, PreferenceFile::Value value);
    void flushIfRoom();

    std::optional<DataFolder> _folder;
    std::optional<PreferenceFile> _file;
    PreferenceFile::Values _values;
    PreferenceFile::Values _unflushed;
    PreferenceFile::Values _ifRoom;          ///< Written after `_unflushed` has been, or dropped.
    std::optional<std::int64_t> _flushTick;  ///< When the next flush is due; set by the first frame after a change.
    std::string _lastFailure;                ///< A disk that stays full is logged once, not twice a second.
    StoreFault _fault = StoreFault::none;
    std::filesystem::path _setAside;
};

inline Preferences& preferences() { return service<Preferences>(); }

/// Provides the store of the folder. When the folder cannot be used, it logs why and provides a store in memory only,
/// so that the game can still tell the player, in its own window.
Preferences& providePreferences(std::filesystem::path dataFolder);

}  // namespace engine
