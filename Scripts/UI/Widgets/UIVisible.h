#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class Camera;
}  // namespace engine

namespace Kelvara::tolvane {

/// Tells when its rectangle comes into the interface camera's view, and when it leaves.
class UIVisible final : public engine::Component {
public:
    static void describe(engine::Fields<UIVisible>& fields);

    engine::Ref<engine::Camera> UICamera;  ///< The running interface camera unless set.
    engine::Event<> m_onVisible;
    engine::Event<> m_onInvisible;

private:
    void onUpdate() override;

    bool _isVisible = false;
};

}  // namespace Kelvara::tolvane
