#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Service.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/DrawList.h"

namespace engine {

class Camera;
class Drawable;

/// Turns what the cameras see into pictures. Nothing is drawn unless it is asked.
class Renderer final : public Service {
public:
    /// What the screen shows where no camera draws, as beside the frame in a very wide window.
    Color borderColor = Color::black();

    /// Collects the frame as it stands, which needs no window. The result lasts until the next call.
    const Geometry& compose();

    /// Shows the frame, unless the window shows the very same already and has not lost it. Says whether it drew.
    bool present(Window& window);

    /// The frame as it stands, at the size of the `Screen`. For a run without a window: it needs no display.
    Picture screenshot();

private:
    struct Place {
        int sortingOrder;
        float nearness;
        int age;
        Drawable* drawable;
        auto operator<=>(const Place&) const = default;
    };

    void drawView(const Camera& camera);

    DrawList list;
    Geometry shown;
    std::vector<Place> backToFront;
    std::unique_ptr<Window> offscreen;
};

}  // namespace engine
