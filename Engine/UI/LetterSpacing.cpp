/*
 * Describes `spacing` as the component's one field and as its shorthand.
 */
#include "Engine/UI/LetterSpacing.h"

namespace engine {

ENGINE_COMPONENT(LetterSpacing);

void LetterSpacing::describe(Fields<LetterSpacing>& fields) {
    ENGINE_FIELDS(fields, spacing);
    fields.shorthand("spacing");
}

}  // namespace engine
