/*
 * Tests the rectangle on every update and raises an event only when the answer changes.
 */
#include "Scripts/UI/Widgets/UIVisible.h"

#include "Engine/Render/Camera.h"
#include "Engine/UI/Box.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UIVisible);

void UIVisible::describe(engine::Fields<UIVisible>& fields) {
    ENGINE_FIELDS(fields, UICamera, m_onVisible, m_onInvisible);
}

void UIVisible::onUpdate() {
    const auto camera = UICamera ? UICamera : engine::Camera::forInterface();
    const bool isVisible = camera && CommonHelper::checkUIVisible(*camera, *get<engine::Box>());
    // _isVisible starts false, so a rectangle out of view at first raises nothing, while one in
    // view raises m_onVisible.
    if (std::exchange(_isVisible, isVisible) != isVisible) (isVisible ? m_onVisible : m_onInvisible).raise();
}

}  // namespace Kelvara::tolvane
