#pragma once

#include "Engine/UI/Selectable.h"

namespace engine {

class ToggleGroup;

/// A control that a click switches on and off.
class Toggle final : public Selectable {
public:
    static void describe(Fields<Toggle>& fields);

    Ref<Object> mark;        ///< Active exactly while the toggle is on. Optional.
    Ref<ToggleGroup> group;  ///< Optional.
    Event<bool> onValueChanged;

    bool isOn() const { return on; }
    /// Raises `onValueChanged` when the state changes, after the rest of the group has been switched off.
    void setOn(bool isOn);
    void setOnSilently(bool isOn);

    void onSubmit() override { setOn(!on); }

private:
    void onWake() override;

    bool on = false;
};

}  // namespace engine
