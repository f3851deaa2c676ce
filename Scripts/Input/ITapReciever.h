#pragma once

namespace Kelvara::tolvane {

/// For components of stage objects that can be tapped. The object needs a collider.
class ITapReciever {
public:
    virtual void OnPointerDown() {}
    /// A press that began on the object has ended on it: the tap. `OnPointerUp` follows.
    virtual void OnPointerUpAsButton() = 0;
    /// A press has ended on the object, wherever it began.
    virtual void OnPointerUp() {}
    /// A press that began on the object has ended elsewhere.
    virtual void OnPointerUpOutsideButton() {}

protected:
    ~ITapReciever() = default;
};

}  // namespace Kelvara::tolvane
