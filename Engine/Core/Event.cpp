/*
 * Keeps an event's listeners and calls them in the order they were added. Adding builds a new
 * list, while removing only marks a listener, so a raise under way can finish with the list it
 * began with. Marked listeners and those whose life is over are skipped at once, and dropped from
 * the list at the next `add`.
 */
#include "Engine/Core/Event.h"

#include <algorithm>

#include "Engine/Core/Failure.h"

namespace engine {
namespace {

bool isListening(const std::shared_ptr<detail::Listener>& listener) {
    return !listener->isRemoved && listener->life.isAlive();
}

}  // namespace

std::shared_ptr<detail::Listener> EventBase::add(detail::Listener listener) {
    auto next = std::make_shared<Listeners>();
    if (listeners) std::ranges::copy_if(*listeners, std::back_inserter(*next), isListening);
    // Appending to the old list would upset a raise that is going through it. A listener added
    // during a raise is first heard at the next one.
    listeners = next;
    return next->emplace_back(std::make_shared<detail::Listener>(std::move(listener)));
}

// Being marked as authored, this listener is passed over by `removeIf`, so even `clear` keeps it;
// it ends with its owner's life.
void EventBase::bind(const Owner& owner, std::function<void()> call) {
    add({.call = [call = std::move(call)](const void*) { call(); },
         .owner = &owner,
         .life = owner.life(),
         .isAuthored = true});
}

void EventBase::removeIf(const std::function<bool(const detail::Listener&)>& predicate) {
    if (!listeners) return;
    // The mark is on the shared listener, so it also counts in a list that a raise is holding.
    for (const auto& listener : *listeners)
        if (!listener->isAuthored && predicate(*listener)) listener->isRemoved = true;
}

void EventBase::remove(const Owner* owner) {
    removeIf([&](const auto& listener) { return listener.owner == owner; });
}

void EventBase::removeMethod(const Owner* owner, const detail::MethodKey& method) {
    removeIf([&](const auto& listener) { return listener.owner == owner && listener.method == method; });
}

void EventBase::clear() {
    removeIf([](const auto&) { return true; });
}

bool EventBase::isHeard() const { return listeners && std::ranges::any_of(*listeners, isListening); }

void EventBase::raiseWith(const void* arguments) const {
    const std::shared_ptr<const Listeners> snapshot = listeners;
    if (!snapshot) return;
    for (const auto& listener : *snapshot)
        if (isListening(listener)) guarded(listener->owner, [&] { listener->call(arguments); });
}

}  // namespace engine
