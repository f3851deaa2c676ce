#pragma once

#include "Engine/Core/Codec.h"

namespace engine {

/// A sound of the content, as a field names it.
struct Clip {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Clip&) const = default;

    /// Its length; 0 when the field is unset.
    float seconds() const;
};

ENGINE_DECLARE_CODEC(Clip);

}  // namespace engine
