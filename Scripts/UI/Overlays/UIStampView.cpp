/*
 * Writes the stamp count into the text beside it, padded with zeros.
 */
#include "Scripts/UI/Overlays/UIStampView.h"

#include "Engine/UI/Text.h"
#include "Scripts/Base/PlayerDataSet.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UIStampView);

void UIStampView::describe(engine::Fields<UIStampView>& fields) { ENGINE_FIELDS(fields, digitCount); }

void UIStampView::onWake() { _stampText = get<engine::Text>(); }

void UIStampView::setStamp(int count) {
    _stamp = count;
    // Only the display is clamped. With digitCount 7, 42 reads "0000042".
    _stampText->setText(fmt::format("{:0{}}", std::clamp(count, 0, PlayerDataSet::stampMax), digitCount));
}

}  // namespace Kelvara::tolvane
