#pragma once

#include <limits>

#include "Engine/Scene/Component.h"
#include "Scripts/Scenario/ScenarioTextsData.h"
#include "Scripts/UI/Dialogue/MessageBoxPlaceholderTextDataSet.h"
#include "Scripts/UI/Dialogue/MessageMarkup.h"

namespace engine {
class Box;
class Button;
class CanvasGroup;
class Script;
class Text;
}  // namespace engine

namespace Kelvara::tolvane {

class TapReciever;

/// The dialogue window. A caller opens it with whatever is to turn its pages, plays messages in it, and closes it.
/// Closing it in the middle of a message ends that message as cancelled. When it closes right after a tap turned its
/// page, the second half of a double tap is ignored, so that it presses nothing that has just appeared under it.
class MessageTextBox final : public engine::Component {
public:
    static void describe(engine::Fields<MessageTextBox>& fields);

    enum class MessageTextBoxAlign { top, bottom };
    using Buttons = std::vector<engine::Ref<engine::Button>>;

    /// A message's result when it had nothing to turn its pages with. Otherwise that is 0, or the player's choice.
    static constexpr int noAdvanceSource = -1;

    static inline engine::Ref<MessageTextBox> instance;

    MessageTextBoxAlign boxAlign = MessageTextBoxAlign::top;
    engine::Ref<engine::Box> panel;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Object> yesNoButtonSet;   ///< A button whose name starts with "yes" means yes.
    engine::Ref<engine::Object> numSelButtonSet;  ///< Holds "numbutton1" and so on, and perhaps "nobutton".
    ScenarioTextsData textsData;
    engine::Ref<engine::Button> commonNextButton;

    /// Pages are turned by the window's own button, which stays hidden until the caller activates it.
    engine::Ref<engine::Button> doOpen(MessageTextBoxAlign align, bool useCommonNextButton);
    void doOpen(MessageTextBoxAlign align, const engine::Ref<TapReciever>& tapReciever);
    void doOpen(MessageTextBoxAlign align, const engine::Ref<engine::Button>& nextButton);
    /// Given both, the tap receiver turns the pages.
    void doOpen(MessageTextBoxAlign align, const engine::Ref<TapReciever>& tapReciever,
                const engine::Ref<engine::Button>& nextButton);
    /// Opens with the window's own button, and shows that.
    void openWithNextButton(MessageTextBoxAlign align);
    void doClose();

    /// Plays a scenario text, and notes it in the message memory.
    engine::Task<int> textSequence(std::string placeID, std::string messageID, MessagePlaceholders placeholderTexts);
    /// Plays a text in the message mark-up. A choice ends it.
    engine::Task<int> textSequence(std::string textMessage, MessagePlaceholders placeholderTexts);
    /// Opens at the top with the window's own button, plays one scenario text and closes.
    engine::Task<int> tell(std::string placeID, std::string messageID, MessagePlaceholders placeholderTexts = {});
    /// The same with a button of the caller's, which is shown meanwhile.
    engine::Task<int> tellWith(engine::Ref<engine::Button> nextButton, std::string placeID, std::string messageID,
                               MessagePlaceholders placeholderTexts = {});

    /// Notes the message in the play, once, if the log's table lists it.
    static void saveMessageMemory(const std::string& placeID, const std::string& messageID);

    /// Applies the placeholders in order, so a later one also sees what an earlier one put in.
    std::string replacePlaceholder(std::string buffer, const MessagePlaceholders& placeholderTexts) const;

    /// Waits for the page to be turned; false, at once, when there is nothing to turn it with.
    engine::Task<bool> waitNext();
    /// 1 for yes, 0 for no.
    engine::Task<int> getYesNo();
    /// The number on the button pressed; 0 for "nobutton".
    engine::Task<int> getNumSel();
    /// The index of the first of the buttons to be pressed.
    engine::Task<int> waitButtons(Buttons buttons);
    /// 1 after a tap on the tap receiver; `noAdvanceSource` without one.
    engine::Task<int> waitButtons();
    /// 1 after a click on the next button; `noAdvanceSource` without one.
    engine::Task<int> waitShopNextButton();
    /// The receiver whose tap would turn the page now, if any. The stage cover lets that one tap through.
    engine::Ref<TapReciever> awaitedTapReciever() const { return isWaitingForTap ? _tapReciever : nullptr; }
    /// Keeps the open window for a scene script's talk while the state that the script is in now stays active, unless
    /// another talk holds it. There is one window, so another script that wants it meanwhile waits its turn: a close
    /// would end this talk in the middle. Each state of the talk that uses the window holds it anew. Once the state is
    /// left, by going on, by an event or by its object going inactive, the hold is over, and the window stays as it is
    /// for the next talk to take. So a state that waits on something else holds nothing, and silences no other talk.
    void holdFor(engine::Script& talk);
    /// Whether the window is held for the talk of a script other than this one.
    bool isHeldByOther(const engine::Script& talk) const;

    void updateBoxAlign(MessageTextBoxAlign align);
    /// Hides the window without making it any less usable.
    void setForceInvisibleTextBox(bool isInvisible);
    /// Hides the stage's arrows that are showing, or brings back those that it hid.
    void setActiveNaviButtons(bool isActive);
    static void setNumSelButtons(const engine::Ref<engine::Object>& buttons, bool isEnable, int numCount);
    /// Returns whether the button could be pressed before.
    bool enableInteractableCommonNextButton(bool interactable);

private:
    void onWake() override;
    void onEnable() override;
    void onDisable() override { doClose(); }

    /// Makes the window the only thing that responds until one of the set's buttons is pressed; gives its name.
    engine::Task<std::string> choose(engine::Ref<engine::Object> buttonSet);
    engine::Task<int> ask(MessageLine question);
    void showPage(std::string& buffer, const MessagePlaceholders& placeholderTexts);
    /// Lets no press begin until a double tap that began with the last turn of a page would be over.
    void refuseSecondTap() const;

    std::string replacementFor(const MessageBoxPlaceholderTextDataSet& placeholder) const;
    static std::string replacePrice(const MessageBoxPlaceholderTextDataSet& placeholder);
    static std::string replaceGasPrice();
    static std::string replaceStr(const MessageBoxPlaceholderTextDataSet& placeholder);
    static std::string replaceMultiLang(const MessageBoxPlaceholderTextDataSet& placeholder);
    std::string replaceRandomMultiLang(const MessageBoxPlaceholderTextDataSet& placeholder) const;

    engine::Ref<engine::CanvasGroup> group;
    engine::CancelSource asyncCancelers;  ///< Ends every wait for the player when the window closes.
    engine::Ref<TapReciever> _tapReciever;
    engine::Ref<engine::Script> heldBy;
    std::uint64_t heldInEntry = 0;  ///< The entry of a state of `heldBy` that holds the window.
    engine::Ref<engine::Button> _shopNextButton;
    std::vector<engine::Ref<engine::Object>> navibuttons;
    bool isWaitingForTap = false;
    double turnedAt = -std::numeric_limits<double>::infinity();  ///< The game time of the last turn of a page.
};

ENGINE_ENUM(MessageTextBox::MessageTextBoxAlign, top, bottom)

/// The message window's texts, for the screens that hold none of their own. Throws without the window.
inline const ScenarioTextsData& scenarioTexts() { return MessageTextBox::instance->textsData; }

}  // namespace Kelvara::tolvane
