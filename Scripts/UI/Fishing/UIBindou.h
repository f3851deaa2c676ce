#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine/Audio/Clip.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"
#include "Engine/Scene/Template.h"
#include "Scripts/UI/Base/UIPanelBase.h"
#include "Scripts/UI/Dialogue/MessageBoxPlaceholderTextDataSet.h"
#include "Scripts/UI/Fishing/BondouDataSet.h"

namespace Kelvara::tolvane {

class ScrollSnapSelector;

/// The trap screen. At a free place it offers to set a trap, with or without ground bait; at a set one it offers to
/// haul it, shows the catch in the bag's window, and offers to set another.
class UIBindou final : public UIPanelBase {
public:
    static void describe(engine::Fields<UIBindou>& fields);

    /// The data of a trap place, which goes with its stage.
    using Place = engine::Ref<BondouDataSet>;

    static inline engine::Ref<UIBindou> instance;  ///< Set while the screen is enabled.

    /// By `BindouSize`.
    static constexpr std::array<int, bindouSizeCount> bindouItemIDs{
        184446287, 182997962, 198389680, 183906858, 183906860, 183906870, 183906880, 183906890, 183906895};
    /// Silver and gold.
    static constexpr std::array groundBeitItemIDs{100352105, 179918440};

    std::string itemListTitleMessagePlaceID = "_Bindou";
    std::string itemListTitleMessageID = "title";
    std::string newBindouSetConfirmMessagePlaceID, newBindouSetConfirmMessageID;
    std::string bindouUpConfirmMessagePlaceID, bindouUpConfirmMessageID;
    /// Said instead of hauling when the bag holds all of that trap it can; the trap's name fills in.
    std::string bindouUpNoRoomMessagePlaceID, bindouUpNoRoomMessageID;
    engine::Ref<engine::CanvasGroup> bindouSetPanel;

    engine::Ref<ScrollSnapSelector> bindouSelector;
    engine::Ref<engine::Button> bindouSelectUpButton, bindouSelectDownButton;
    engine::Ref<engine::Object> bindouNothing, bindouSelectTemplate;

    engine::Ref<ScrollSnapSelector> groundBeitSelector;
    engine::Ref<engine::Button> groundBeitSelectUpButton, groundBeitSelectDownButton;
    engine::Ref<engine::Object> groundBeitNothing, groundBeitSelectTemplate;

    engine::Ref<engine::Button> setButton, cancelButton;
    engine::Template sePrefab;
    engine::Clip bindouSetSE, bindouUpSE;

    void onBindouTap(const Place& place);

    // What is no trap counts as the smallest.
    static BindouSize bindouIDToBindouSize(int itemID);
    static int bindouSizeToBindouID(BindouSize size);

private:
    void onEnable() override;
    void onDisable() override;
    void onGamePadNo() override { close(); }

    // UIBindou.cpp
    /// Says the text over covered side panels; whether the player gives the first answer. Leaving the stage cancels it.
    engine::Task<bool> ask(std::string placeID, std::string messageID, MessagePlaceholders placeholderTexts = {});
    engine::Task<> bindouSetConfirm(Place place);
    engine::Task<> bindouUpConfirm(Place place);
    engine::Task<> bindouUp(Place place);
    static BindouCatch doCollect(BondouDataSet& place);
    /// The trap item that is down at the place.
    static int setTrapID(const std::string& placeID);
    /// Puts the catch and the trap itself in the bag, which frees the place.
    static void stow(const std::string& placeID, const BindouCatch& caught);

    // UIBindouPanel.cpp
    void open(const Place& place);
    void close() { closeFrame(); }
    void initNewBindouPanel();
    void doSetBindou();
    /// Takes the chosen trap and ground bait out of the bag.
    BindouSetings takeChosenTrap();
    void onCancel();
    void onBindouSelectUpButton();
    void onBindouSelectDownButton();
    void onGroundBeitSelectUpButton();
    void onGroundBeitSelectDownButton();

    Place _bindouData;
    std::vector<int> bindouItems, groundBeitItems;  ///< As listed, from the top.
};

}  // namespace Kelvara::tolvane
