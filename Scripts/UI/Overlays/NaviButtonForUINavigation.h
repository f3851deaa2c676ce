#pragma once

#include <map>

#include "Engine/Scene/Component.h"

namespace engine {
class Button;
class Camera;
class CanvasGroup;
}  // namespace engine

namespace Kelvara::tolvane {

/// An unseen layer of buttons, one over each of the stage's arrows, so that the D-pad can find them. It is on only
/// during a step of the D-pad, and so never takes a click. The static operations do nothing without an instance.
class NaviButtonForUINavigation final : public engine::Component {
public:
    static void describe(engine::Fields<NaviButtonForUINavigation>& fields);

    static constexpr int noKey = -1;
    static inline engine::Ref<NaviButtonForUINavigation> instance;

    engine::Ref<engine::Object> buttonTemplate;  ///< "template" in scenes.
    int forceDeactiveLevel = 0;                  ///< The `NavigationLevel` in force.

    /// Keeps the layer off until that level, or a higher one, is released. Prefer a `NavigationHold`.
    static void setNavigationDeactive(int deactiveLevel);
    static void removeForceNavigationDiactive(int deactiveLevel);

    /// The input controller's requests before and after a step.
    static void setNavigationActiveRequest();
    static void removeNavigationActiveRequest();

    /// The button nearest to the virtual mouse, usable or not; unset when there are none.
    engine::Ref<engine::Button> getSelectableItem() const;

    /// Puts a button over an in-stage object and returns its key. Refuses with `noKey` an object whose name does not
    /// begin with "navi_arrow", whose collider is off, or that no camera shows.
    int addNavi(engine::Component& navi);
    /// Removes the button of that key, if there is one, and then sets `index` to `noKey`.
    void removeNavi(int& index);

    /// Where the object appears in this layer; nothing without both a stage and an interface camera.
    std::optional<engine::Vec2> getNaviScreenPosition(const engine::Component& navi);
    /// Counts from 1, and starts again after the largest integer.
    int getNextIndex();

private:
    void onWake() override;
    void switchLayer(bool isOn);

    bool isActive = false;
    std::map<int, engine::Ref<engine::Component>> targetsDic;
    std::map<int, engine::Ref<engine::Button>> buttonDic;
    int _index = 0;
    engine::Ref<engine::Camera> UICam;
    engine::Ref<engine::Camera> stageCam;
};

}  // namespace Kelvara::tolvane
