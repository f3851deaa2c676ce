/*
 * Answers reads from a map in memory and collects changes in a second map until they are written
 * out together. The first output phase after a change sets a deadline, and the first one at or
 * past it flushes; pausing and destruction flush at once. Changes leave the second map only after
 * a successful write, so a failed one is repeated with whatever has been added since.
 */
#include "Engine/Platform/Preferences.h"

#include <cmath>
#include <limits>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace engine {
namespace {

/// Long enough that a dragged slider doesn't write to the disk on every frame.
constexpr std::int64_t flushDelayMilliseconds = 500;

}  // namespace

// The members are initialised in the order of their declaration, so the folder comes before the
// file in it, and the set-aside path is read only after `open` has had its chance to set it.
Preferences::Preferences(std::filesystem::path dataFolder)
    : _folder(std::in_place, std::move(dataFolder)),
      _file(std::in_place, _folder->path() / fileName),
      _values(_file->open()),
      _setAside(_file->setAsidePath()) {}

Preferences::Preferences(StoreFault unusable) : _fault(unusable) {}

Preferences::~Preferences() { flush(); }

// Null both when the key is absent and when its value is of another kind.
template <class Kind>
const Kind* Preferences::find(std::string_view key) const {
    const auto entry = _values.find(key);
    return entry != _values.end() ? std::get_if<Kind>(&entry->second) : nullptr;
}

std::string Preferences::getString(std::string_view key, std::string fallback) const {
    const auto* text = find<std::string>(key);
    if (text) return *text;
    return fallback;
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const auto* whole = find<std::int64_t>(key);
    // A stored 3000000000 does not fit a 32-bit `int` and gives the fallback instead of a wrapped
    // number.
    return whole && std::in_range<int>(*whole) ? static_cast<int>(*whole) : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    if (const auto* whole = find<std::int64_t>(key)) return static_cast<float>(*whole);
    const auto* real = find<double>(key);
    // NaN fails this comparison, as do infinity and 1e39, so none of them reaches the cast.
    return real && std::abs(*real) <= std::numeric_limits<float>::max() ? static_cast<float>(*real) : fallback;
}

void Preferences::set(std::string_view key, PreferenceFile::Value value) {
    if (const auto entry = _values.find(key); entry != _values.end() && entry->second == value) return;
    _unflushed[std::string(key)] = _values[std::string(key)] = std::move(value);
}

bool Preferences::flush() {
    // Cleared before the outcome is known, so that after a failure the next output phase starts a
    // fresh delay and the write is tried again.
    _flushTick.reset();
    if (!_file) return false;
    if (_unflushed.empty()) {
        flushIfRoom();
        return true;
    }
    try {
        _file->write(_unflushed);
    } catch (const std::runtime_error& failure) {
        const auto* storeFailure = dynamic_cast<const StoreFailure*>(&failure);
        _fault = storeFailure != nullptr ? storeFailure->fault : StoreFault::other;
        if (std::exchange(_lastFailure, failure.what()) != failure.what())
            logError("Could not save to {}: {}", _folder->path().string(), failure.what());
        return false;
    }
    _unflushed.clear();
    _lastFailure.clear();
    _fault = StoreFault::none;
    flushIfRoom();
    return true;
}

void Preferences::flushIfRoom() {
    for (auto& [key, value] : _ifRoom) {
        try {
            _file->write({{key, value}});
            // Only a text that has reached the disk becomes readable.
            _values.insert_or_assign(key, std::move(value));
        } catch (const std::runtime_error& failure) {
            logError("\"{}\" was dropped: {}", key, failure.what());
        }
    }
    _ifRoom.clear();
}

void Preferences::onPhase(Phase phase) {
    if (phase != Phase::output || (_unflushed.empty() && _ifRoom.empty())) return;
    // Later changes do not move the deadline: with a first frame at tick 1000, one made at 1200 is
    // still written at 1500.
    if (!_flushTick) _flushTick = Time::tickCount() + flushDelayMilliseconds;
    if (Time::tickCount() >= *_flushTick) flush();
}

Preferences& providePreferences(std::filesystem::path dataFolder) {
    try {
        return provide<Preferences>(std::move(dataFolder));
    } catch (const StoreFailure& failure) {
        logError("{}", failure.what());
        return provide<Preferences>(failure.fault);
    }
}

}  // namespace engine
