#pragma once

#include "Scripts/Items/Trade.h"
#include "Scripts/UI/Base/UIPanelBase.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Kelvara::tolvane {

class ButtonEx;
class UITextChangeByLanguage;

/// The window, over the bag, in which the player buys, sells or barters some quantity of one item.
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
    int quantity() const;
    void onChangeSlider();
    void repeatWhileHeld(ButtonEx& button, int by);
    engine::Task<> stepUntilReleased(int by);
    void step(int by);

    void onExplanationButton();
    engine::Task<> setTextSequence(std::string messagePlaceID, std::string messageID);
    void onBartering();
    void rememberForYome() const;
    void onCloseButton();

    Trade trade;
    int largestQuantity = 0;
    engine::CancelSource hold;  ///< Of the step button that is down.
};

}  // namespace Kelvara::tolvane
