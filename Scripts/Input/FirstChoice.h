#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// On the answer of a question that the first step of the arrow keys or the D-pad goes to, whichever way it points: in
/// a question that replaces, overwrites or removes something, the answer that keeps it. Once taken, it is taken again
/// only after its question has gone and come back.
class FirstChoice final : public engine::Component {
public:
    /// Whether it is the question's first step, which then has been taken.
    bool take() { return !std::exchange(isTaken, true); }

private:
    void onEnable() override { isTaken = false; }
    void onUpdate() override;

    bool isTaken = false;
};

}  // namespace Kelvara::tolvane
