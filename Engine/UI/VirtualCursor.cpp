/*
 * Steers the virtual mouse with a stick and lets a box follow it. onUpdate() moves the device, and
 * onLateUpdate() copies its position to the box, so moves made by others in between show as well.
 */
#include "Engine/UI/VirtualCursor.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"

namespace engine {

ENGINE_COMPONENT(VirtualCursor);

void VirtualCursor::describe(Fields<VirtualCursor>& fields) { ENGINE_FIELDS(fields, speed, stickProcessors); }

void VirtualCursor::placeAt(Vec2 position) {
    input().virtualMouse.position = position;
    box().setAnchoredPosition(position);
}

void VirtualCursor::onEnable() {
    steer.bind({GamepadStick::Left});
    steer.setProcessors(stickProcessors);
    input().virtualMouse.press.bind({GamepadButton::East, Key::Enter, Key::Space});
    input().virtualMouse.isSetAside = false;
}

void VirtualCursor::onStart() {
    if (const auto home = object().getInParents<Canvas>()) placeAt(home->size() / 2.0F);
}

void VirtualCursor::onUpdate() {
    const Vec2 tilt = steer.read(input());
    // A stick at rest reports no move. At full tilt and speed 1000, a frame of 0.016 seconds moves
    // it 16 units.
    if (tilt != Vec2()) input().moveVirtualMouse(input().virtualMouse.position + tilt * speed * Time::delta());
}

void VirtualCursor::onLateUpdate() {
    placeAt(input().virtualMouse.position);
    if (auto* picture = object().peek<Graphic>()) {
        picture->color.a = input().pointer().device == Device::VirtualMouse ? 1 : 0;
    }
}

// Empties the binding, so the keys no longer press the virtual mouse.
void VirtualCursor::onDisable() { input().virtualMouse.press.bind({}); }

}  // namespace engine
