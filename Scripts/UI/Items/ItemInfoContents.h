#pragma once

#include "Scripts/UI/Items/ItemInfoContentsBase.h"

namespace Kelvara::tolvane {

/// Information in one or more pages, which its buttons and the gamepad's shoulders turn. Labels named "text" are notes
/// for the author, and are emptied.
class ItemInfoContents final : public ItemInfoContentsBase {
public:
    static void describe(engine::Fields<ItemInfoContents>& fields);

    // Each button is optional.
    engine::Ref<engine::Button> prevButton;
    engine::Ref<engine::Button> nextButton;
    std::vector<engine::Ref<engine::Object>> pages;
    int pageNum = 0;

    /// Shows the first page and waits until the player has closed it.
    engine::Task<> closeWait();
    /// Closes when there are no pages, or no button to turn them.
    void next();
    void prev();

private:
    void onWake() override;
    void turnTo(int page);
    void showPage(int page);
    int lastPage() const { return static_cast<int>(pages.size()) - 1; }
};

}  // namespace Kelvara::tolvane
