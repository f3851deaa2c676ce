/*
 * Copies the version into the object's text once, on waking; the text must exist by then.
 */
#include "Scripts/UI/Widgets/UITextApplicationVersion.h"

#include "Engine/Scene/Application.h"
#include "Engine/UI/Text.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UITextApplicationVersion);

void UITextApplicationVersion::onWake() { get<engine::Text>()->setText(engine::Application::version()); }

}  // namespace Kelvara::tolvane
