#pragma once

#include "Engine/UI/Widget.h"

namespace engine {

/// Cuts off whatever of its object and descendants lies outside its box, for drawing and for ray casts alike.
class Clipper final : public Widget {
public:
    void passDown(Surface& surface) const override;
};

}  // namespace engine
