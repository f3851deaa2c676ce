#pragma once

#include "Tools/ContentBuild/Support/Values.h"

namespace content {

/// What the index says of a drawing: its width, height, pivot and border. Throws when it cannot be used.
Json describeSvg(std::string_view svg);

/// The drawing as a `PackedPicture`, one pixel to a canvas unit. Throws when it cannot be drawn.
std::string rasterizeSvg(std::string_view svg);

}  // namespace content
