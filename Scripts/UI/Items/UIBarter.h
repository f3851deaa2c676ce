#pragma once

#include "Engine/Core/Color.h"
#include "Scripts/UI/Base/UIPanelBase.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Kelvara::tolvane {

class ButtonEx;
class ShopItemList;
class UITextChangeByLanguage;

/// The window, over the bag, in which the player buys, sells or barters some quantity of one item. The quantity
/// counts the item that the player has picked, and the other side of the counter is that many times the rate.
class UIBarter final : public UIPanelBase {
public:
    static void describe(engine::Fields<UIBarter>& fields);

    static inline engine::Ref<UIBarter> instance;

    // What the player gives, and what the player gets.
    engine::Ref<engine::Image> fromIcon, toIcon;
    engine::Ref<UITextChangeByLanguage> fromItemName, toItemName;
    engine::Ref<engine::Text> fromItemCount, toItemCount;

    engine::Color nomalMoneyColor{0, 0, 0, 1};
    engine::Color dontEnoughMoneyColor{1, 0, 0, 1};
    engine::Ref<engine::Slider> slider;
    engine::Ref<ButtonEx> countUp, countDown;
    engine::Ref<engine::Button> explanationButton, barteringButton, closeButton;
    engine::Ref<engine::Button> explanationNextButton;  ///< Turns the pages of the explanation.

    /// Opens on the trade that the list offers for the item.
    void open(const ShopItemList& shopItems, int itemID);
    void close();

private:
    void onWake() override;
    void onEnable() override;
    void onDisable() override { instance = nullptr; }
    void onGamePadNo() override;
    void showFrame(bool isShown) override;

    void init();
    bool isBuying() const { return !_isBarter && !_isPlayerSelling; }

    void bindQuantityControls();
    void initQuantity();
    /// What the purse, the stock and the room allow; 0 when the trade cannot be made at all.
    int largestQuantity() const;
    /// How many more of what the player gets can be held: items up to their stack limit, stamps up to theirs.
    int roomForReceived() const;
    int quantity() const;
    /// Stops at the largest int.
    int totalFor(int count) const;
    void onChangeSlider();

    void onCountUp() { step(+1); }
    void onCountDown() { step(-1); }
    void step(int by);
    // Each step button going down, and coming up again.
    void onCountUpDown();
    void onCountDownDown();
    void onCountUpUp() { isCountUpHold = false; }
    void onCountDownUp() { isCountDownHold = false; }
    engine::Task<> stepWhile(bool UIBarter::* isHeld, void (UIBarter::*onStep)());

    void onExplanationButton();
    engine::Task<> setTextSequence(std::string messagePlaceID, std::string messageID);
    void onBartering();
    void exchange(int count) const;
    engine::Task<> afterTradingTextSequence(std::string messagePlaceID, std::string messageID);
    void rememberForYome() const;
    void onCloseButton();

    // The trade on show.
    bool _isBarter = false;
    bool _isPlayerSelling = false;
    int _fromItemID = 0;
    int _fromCount = 0;  ///< How many the player has to give.
    int _toItemID = 0;
    int _exchangeRate = 0;
    int _stampCount = 0;
    std::string _explanationMessagePlaceID, _explanationMessageID;
    std::string _afterTradingMessagePlaceID, _afterTradingMessageID;
    std::string _afterTradingYomeMessagePlaceID, _afterTradingYomeMessageID;

    bool isCountUpHold = false;
    bool isCountDownHold = false;
    engine::CancelSource repeat;  ///< Keeps a quick second press from taking over the first one's pause.
};

}  // namespace Kelvara::tolvane
