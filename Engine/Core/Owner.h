#pragma once

#include <string>

#include "Engine/Core/Life.h"

namespace engine {

/// Anything that can be destroyed while others still know of it: an object, a component, an action. References to it
/// turn false, and its tasks, listeners and tweens end, when it dies.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    const Life& life() const { return lifeRecord; }
    bool isAlive() const { return lifeRecord.isAlive(); }
    /// Tells this owner from every other of the process. Never 0.
    int instanceId() const { return serial; }
    /// Where to look for it, for the log.
    virtual std::string label() const = 0;

protected:
    void setLife(Life life) { lifeRecord = std::move(life); }

private:
    Life lifeRecord;
    int serial;
};

/// An owner outside any scene. It dies when it is destroyed, so declare it after whatever its tasks use.
class Lifetime final : public Owner {
public:
    explicit Lifetime(std::string name = {});
    ~Lifetime() override { end(); }

    void end();
    std::string label() const override { return name; }

private:
    std::string name;
};

}  // namespace engine
