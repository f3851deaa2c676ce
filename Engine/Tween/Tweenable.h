#pragma once

#include "Engine/Core/Math.h"

namespace engine {

/// A component with an opacity (or a volume) from 0 to 1.
class Fadeable {
public:
    virtual float alpha() const = 0;
    virtual void setAlpha(float alpha) = 0;

protected:
    ~Fadeable() = default;
};

/// A component with a size.
class Resizable {
public:
    virtual Vec2 size() const = 0;
    virtual void setSize(Vec2 size) = 0;

protected:
    ~Resizable() = default;
};

}  // namespace engine
