#pragma once

#include "Engine/Input/Control.h"
#include "Engine/Scene/Component.h"

namespace engine {

ENGINE_ENUM(Key, W, A, S, D, Up, Down, Left, Right, Enter, Space, Escape, Backspace)

/// Lets a scene bind calls to a key: `KeyTrigger: {key: Escape, onDown: "Menu:open"}`.
class KeyTrigger final : public Component {
public:
    static void describe(Fields<KeyTrigger>& fields);

    Key key = Key::Escape;
    Event<> onDown;

private:
    void onUpdate() override;
};

}  // namespace engine
