/*
 * Passes four pointer callbacks on as events, each through one check that the object is active at
 * that moment.
 */
#include "Scripts/Input/TapReciever.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(TapReciever);

void TapReciever::describe(engine::Fields<TapReciever>& fields) {
    ENGINE_FIELDS(fields, m_onPointerDown, m_onPointerUp, m_onPointerUpAsMe, m_onPointerUpOutside);
}

void TapReciever::raiseIfActive(const engine::Event<>& event) const {
    if (object().isActive()) event.raise();
}

}  // namespace Kelvara::tolvane
