/*
 * Describes `order` as the component's one field and as its shorthand.
 */
#include "Engine/UI/Foreground.h"

namespace engine {

ENGINE_COMPONENT(Foreground);

void Foreground::describe(Fields<Foreground>& fields) {
    ENGINE_FIELDS(fields, order);
    fields.shorthand("order");
}

}  // namespace engine
