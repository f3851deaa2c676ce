#pragma once

#include "Engine/UI/ScrollView.h"

namespace Kelvara::tolvane {

/// A scroll view whose dragging can be switched off and on, even in the middle of a drag.
class UndraggableScrollRect final : public engine::ScrollView {
public:
    static void describe(engine::Fields<UndraggableScrollRect>& fields);

    bool IsDraggable() const { return isDraggable; }
    /// During a drag, switching off lets go of the content, and switching on takes hold again where the pointer is.
    void setIsDraggable(bool isOn);

    void onBeginDrag(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;

private:
    bool isDraggable = true;
    engine::Ref<engine::Object> draggingTarget;
};

}  // namespace Kelvara::tolvane
