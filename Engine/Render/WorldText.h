#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/TextLayout.h"
#include "Engine/Tween/Tweenable.h"

namespace engine {

/// A text among the sprites, such as a counter on a dial. It is centred on its object vertically and never wraps.
class WorldText final : public Drawable, public Fadeable {
public:
    static void describe(Fields<WorldText>& fields);

    std::string text;
    Color color;
    Font font = Font::Sans;
    float size = 32;  ///< In canvas units, like the art around it.
    TextAlign align = TextAlign::Center;

    float alpha() const override { return color.a; }
    void setAlpha(float alpha) override { color.a = alpha; }

    void draw(DrawList& list, const Camera& camera) override;

private:
    TextLayout layout;
};

}  // namespace engine
