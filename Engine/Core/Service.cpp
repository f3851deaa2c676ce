/*
 * Owns the services in the order they were made, passes phases and pauses to them in that order,
 * and ends them in reverse.
 */
#include "Engine/Core/Service.h"

#include <vector>

#include "Engine/Core/Failure.h"

namespace engine::detail {
namespace {

struct Entry {
    std::unique_ptr<Service> service;
    // The typed slot that look-ups read, kept here so that ending the service can clear it.
    Service** slot;
};
std::vector<Entry> entries;

/// By index, because a service may bring another into being.
void forEachService(auto call) {
    // The size is read again on each turn, so a service made during the pass is reached by that
    // same pass.
    for (std::size_t i = 0; i < entries.size(); ++i) guarded(nullptr, [&] { call(*entries[i].service); });
}

}  // namespace

void addService(std::unique_ptr<Service> service, Service*& slot) {
    if (slot) throw std::logic_error("a service must be provided before its first use");
    slot = service.get();
    entries.push_back({std::move(service), &slot});
}

void runPhase(Phase phase) {
    forEachService([phase](Service& service) { service.onPhase(phase); });
}

void pauseServices(bool isPaused) {
    forEachService([isPaused](Service& service) { service.onPause(isPaused); });
}

void endServices() {
    while (!entries.empty()) {
        // The entry leaves the list first, so a service that this destructor brings into being is
        // appended and ended by a later turn.
        Entry newest = std::move(entries.back());
        entries.pop_back();
        newest.service.reset();
        *newest.slot = nullptr;
    }
}

}  // namespace engine::detail
