#pragma once

#include "Engine/Platform/Devices.h"
#include "Engine/UI/Box.h"
#include "Tests/Support/EngineTest.h"

namespace engine {

/// A canvas on a screen of the reference size, and a mouse. Points are canvas units from the middle of the screen.
class InterfaceTest : public EngineTest {
protected:
    /// Opens a scene with these objects, separated by commas, in a canvas.
    void show(const std::string& objects) {
        open(R"([{"name": "UICamera", "Camera": {"halfHeight": 512}}, {"name": "Canvas", "Canvas": {}, "children": [)" +
             objects + "]}]");
    }

    template <class T>
    static T& the(std::string_view name) {
        return *find(name)->get<T>();
    }

    /// Left, bottom, right and top, to the nearest unit.
    static std::array<int, 4> sidesOf(std::string_view name) {
        const Rect rect = boundsOf(the<Box>(name).worldRect(), find("Canvas")->localToWorld().inverse());
        return {roundToInt(rect.min.x), roundToInt(rect.min.y), roundToInt(rect.max().x), roundToInt(rect.max().y)};
    }

    static Vec2 onScreen(Vec2 point) { return point + Vec2(960, 540); }

    void send(DeviceEvent event) {
        service<Devices>().push(std::move(event));
        run();
    }
    void moveTo(Vec2 point) { send(MouseMoveEvent{onScreen(point)}); }
    void pressAt(Vec2 point) {
        moveTo(point);
        send(MouseButtonEvent{MouseButton::Left, true});
    }
    void release() { send(MouseButtonEvent{MouseButton::Left, false}); }
    void clickAt(Vec2 point) {
        pressAt(point);
        release();
    }
};

}  // namespace engine
