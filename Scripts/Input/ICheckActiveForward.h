#pragma once

#include "Engine/Input/Input.h"

namespace engine {
class ScrollView;
}

namespace Kelvara::tolvane {

/// For windows with a scrolling list that the D-pad can walk, rows out of view included. The component lies on or
/// above the scroll view.
class ICheckActiveForward {
public:
    /// Whether the window is in front, so that its list may be walked.
    virtual bool checkActiveForward() = 0;
    /// The D-pad has selected a row of the list; the window scrolls it into view before returning.
    virtual void updateSelection(engine::MoveDirection dir) = 0;

protected:
    ~ICheckActiveForward() = default;

    /// After a step up or down, scrolls to the selected object if it is a row of this list.
    static void revealSelection(engine::ScrollView& list, engine::MoveDirection dir);
};

}  // namespace Kelvara::tolvane
