#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Input/ITapReciever.h"

namespace Kelvara::tolvane {

/// Turns the presses on its object's collider into events, for as long as the object is active.
class TapReciever : public engine::Component, public ITapReciever {
public:
    static void describe(engine::Fields<TapReciever>& fields);

    engine::Event<> m_onPointerDown;
    engine::Event<> m_onPointerUp;
    engine::Event<> m_onPointerUpAsMe;  ///< The tap.
    engine::Event<> m_onPointerUpOutside;

    void OnPointerDown() override { raiseIfActive(m_onPointerDown); }
    void OnPointerUpAsButton() override { raiseIfActive(m_onPointerUpAsMe); }
    void OnPointerUp() override { raiseIfActive(m_onPointerUp); }
    void OnPointerUpOutsideButton() override { raiseIfActive(m_onPointerUpOutside); }

private:
    void raiseIfActive(const engine::Event<>& event) const;
};

}  // namespace Kelvara::tolvane
