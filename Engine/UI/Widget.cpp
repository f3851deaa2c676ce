/*
 * Ties a widget to its object's box, in both directions.
 */
#include "Engine/UI/Widget.h"

namespace engine {

void Widget::onRead(const Json& /*values*/) {
    ownBox = &Box::of(object());
    ownBox->ownWidgets.push_back(this);
}

}  // namespace engine
