/*
 * Copies the height of the laid-out text to its box.
 */
#include "Engine/UI/TextFitter.h"

#include "Engine/UI/Text.h"

namespace engine {

ENGINE_COMPONENT(TextFitter);

void TextFitter::arrange() { box().setHeight(get<Text>()->layout().size().y); }

}  // namespace engine
