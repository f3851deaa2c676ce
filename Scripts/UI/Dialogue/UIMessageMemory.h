#pragma once

#include <map>

#include "Engine/Core/Content.h"
#include "Scripts/Input/ICheckActiveForward.h"
#include "Scripts/UI/Base/UIPanelBase.h"
#include "Scripts/UI/Dialogue/MessageMemoryDataSet.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace Kelvara::tolvane {

/// The log: what each person has told the player, newest first. It keeps only the messages that its table lists.
class UIMessageMemory final : public UIPanelBase, public ICheckActiveForward {
public:
    static void describe(engine::Fields<UIMessageMemory>& fields);

    struct CurrentSelectedDataSet {
        std::string characterNameMessageID;  ///< Empty until there has been someone to select.
        engine::Ref<engine::Button> button;
    };

    static inline engine::Ref<UIMessageMemory> instance;

    engine::Ref<engine::Button> emptyCover;  ///< Shown while nothing has been recorded.
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::ScrollView> NPCScroller;
    engine::Ref<engine::Object> NPCTemplate;  ///< A button with an image named "icon" and a text.
    engine::Ref<engine::Text> messageTexts;
    engine::Ref<engine::ScrollView> messageScroller;
    engine::TextAsset messageMemoryJson;
    engine::TextAsset iconNamesJson;

    /// Selects whoever was selected last time, or else the first speaker.
    void open();
    void close() { closeFrame(); }

    /// Whether the table lists the message.
    bool checkUnlockTarget(const std::string& messagePlaceID, const std::string& messageID) const;

    bool checkActiveForward() override { return isOpen && isReachable(closeButton); }
    void updateSelection(engine::MoveDirection dir) override;

    void onSelectCharacterButton(const engine::Ref<engine::Button>& button, const std::string& characterName);
    void createMessageTexts(const std::string& characterName);
    void createEmptyMessageText();

    /// A message's words, each line ended: a page end becomes an empty line, and every other "@" line is left out.
    static std::string toPlainText(std::string_view message);
    /// The line without its rich-text tags.
    static std::string colorReplace(std::string_view line);

private:
    void onWake() override { init(); }
    void onEnable() override { instance = this; }
    void onDisable() override { instance = nullptr; }
    void onGamePadNo() override { close(); }

    void init();
    static std::vector<std::string> getSavedData();
    void createCharacterNameList();
    engine::Ref<engine::Button> initCharaccterButton(engine::Object& inst, const std::string& characterName);

    std::vector<MessageMemoryDataSet> _messageMaster;
    std::vector<std::string> _messageMemoryCharacterNames;  ///< In the order of the table, and so of the buttons.
    std::map<std::string, MessageMemoryDataSet> _messageMemoryByMessageID;
    std::map<std::string, MessageMemoryIconCharacterNameDataSet> _iconNames;

    CurrentSelectedDataSet _currentSelected;
    std::vector<engine::Ref<engine::Button>> _characterButtons;
    std::vector<std::string> _enabledCharacterNames;
    std::vector<std::string> _currentSavedData;
};

}  // namespace Kelvara::tolvane
