#pragma once

#include <optional>

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace engine {

class VideoPlayer;

/// A sprite stretched over its box, with its border (if it has one) kept in shape; without a sprite, a plain colour.
class Image final : public Graphic {
public:
    static void describe(Fields<Image>& fields);

    Sprite sprite;
    /// Once given, the image shows this player's picture in place of the sprite, and nothing while there is none.
    std::optional<Ref<VideoPlayer>> movie;
    /// Shows the whole sprite, undistorted, as large as fits.
    bool keepAspect = false;
    /// When above 0, the sprite's middle is a pattern with this period, and is repeated instead of stretched.
    float tile = 0;

    void draw(DrawList& list, const Surface& surface) override;

private:
    void drawTiled(DrawList& list, const Rect& area, Color shown) const;
};

}  // namespace engine
