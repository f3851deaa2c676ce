/*
 * Keeps one journal for all probes, so that entries such as "Door.wake" and "Lamp.start" show the
 * order across objects.
 */
#include "Tests/Support/Probe.h"

#include "Engine/Core/ProcessWide.h"

namespace engine {

ENGINE_COMPONENT(Probe);
const ProcessWide processWide(Probe::journal);

void Probe::describe(Fields<Probe>& fields) {
    ENGINE_FIELDS(fields, number, other, m_onPoke);
    ENGINE_OPERATIONS(fields, note);
}

void Probe::note(const std::string& what) {
    journal.push_back(object().name + '.' + what);
    if (react) react(what);
}

}  // namespace engine
