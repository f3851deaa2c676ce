#pragma once

#include "Engine/UI/Layout.h"

namespace engine {

/// Keeps its box as high as the text on the same object.
class TextFitter final : public Layout {
private:
    void arrange() override;
};

}  // namespace engine
