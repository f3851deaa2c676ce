/*
 * Builds the log panel, in which the player rereads recorded messages speaker by speaker. Waking
 * reads the tables and indexes their rows by key. Each opening then copies the keys saved in the
 * current play, drops those that the table does not list and makes a button for each speaker left.
 * Selecting a speaker joins that person's messages into one text without mark-up. The message
 * window asks the same index whether a message is to be saved, so both sides must build their keys
 * alike. The copied keys are a snapshot, and a message saved while the panel is open appears at
 * the next opening.
 */
#include "Scripts/UI/Dialogue/UIMessageMemory.h"

#include "Engine/Core/Strings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Main/MenuPanels.h"
#include "Scripts/UI/Dialogue/MessageMarkup.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Scripts/Utils/Lists.h"

namespace Kelvara::tolvane {
namespace {

// Each message already ends its last line, so the leading line break here leaves an empty line
// above the rule.
constexpr std::string_view separator = "\n━━━━━━━━━━━━━━━━━━━━━━━━━━━━\n\n";

}  // namespace

ENGINE_COMPONENT(UIMessageMemory);

void UIMessageMemory::describe(engine::Fields<UIMessageMemory>& fields) {
    fields.inherit<UIPanelBase>();
    ENGINE_FIELDS(fields, emptyCover, closeButton, NPCScroller, NPCTemplate, messageTexts, messageScroller,
                  messageMemoryJson, iconNamesJson);
}

void UIMessageMemory::init() {
    const GatekeeperDefineDataSet& keys = GateKeeper::configuration();
    _messageMaster = GateKeeper::readTable<std::vector<MessageMemoryDataSet>>(messageMemoryJson, keys.mmjPath);
    for (const MessageMemoryDataSet& row : _messageMaster) {
        // Speakers are kept in the order of their first row, which later decides the order of the
        // buttons.
        addOnce(_messageMemoryCharacterNames, row.characterNameMessageID);
        // When two rows have the same key, emplace keeps the first and ignores the later one.
        _messageMemoryByMessageID.emplace(MessageMemorySaveDataSet{row.messagePlaceID, row.messageID}.key(), row);
    }
    using IconTable = std::vector<MessageMemoryIconCharacterNameDataSet>;
    for (const auto& row : GateKeeper::readTable<IconTable>(iconNamesJson, keys.mijPath))
        _iconNames.emplace(row.characterNameMessageID, row);

    closeButton->onClick.listen(this, &UIMessageMemory::close);
    emptyCover->onClick.listen(this, &UIMessageMemory::close);
    MenuPanels::plugIn(UIPanelNames::MessageMemory, this, &UIMessageMemory::open, &UIMessageMemory::close);
}

void UIMessageMemory::open() {
    openFrame();
    createCharacterNameList();
}

bool UIMessageMemory::checkUnlockTarget(const std::string& messagePlaceID, const std::string& messageID) const {
    return _messageMemoryByMessageID.contains(MessageMemorySaveDataSet{messagePlaceID, messageID}.key());
}

void UIMessageMemory::updateSelection(engine::MoveDirection dir) {
    if (isOpen) revealSelection(*NPCScroller, dir);
}

// Returns a copy, so the caller can filter it without removing anything from the play's own
// record. Without a game the list is empty.
std::vector<std::string> UIMessageMemory::getSavedData() {
    return GameSystem::instance ? currentPlay().messageMemorys : std::vector<std::string>();
}

void UIMessageMemory::createCharacterNameList() {
    for (const auto& button : std::exchange(_characterButtons, {})) button->object().destroy();
    _enabledCharacterNames.clear();
    _currentSavedData = getSavedData();
    // Every key that remains has a row, and the at() lookups here and in createMessageTexts rely
    // on that.
    std::erase_if(_currentSavedData, [this](const auto& key) { return !_messageMemoryByMessageID.contains(key); });
    for (const std::string& key : _currentSavedData)
        addOnce(_enabledCharacterNames, _messageMemoryByMessageID.at(key).characterNameMessageID);

    // These names are references, so assigning to them changes _currentSelected itself.
    auto& [selectedName, selectedButton] = _currentSelected;
    // Walks the table's speakers rather than the saved ones. With A, B and C in the table and
    // messages recorded from C and then A, the buttons are A, C.
    for (const std::string& speaker : _messageMemoryCharacterNames) {
        if (!isListed(_enabledCharacterNames, speaker)) continue;
        const engine::Ref row = CommonHelper::addRow(NPCTemplate);
        _characterButtons.push_back(initCharaccterButton(*row, speaker));
        // Applies only when nobody has been selected before; otherwise the name from the last
        // opening is kept.
        if (selectedName.empty()) selectedName = speaker;
        // The buttons of the last opening were destroyed above, so the selection needs the new
        // one.
        if (selectedName == speaker) selectedButton = _characterButtons.back();
    }

    emptyCover->object().setActive(selectedName.empty());
    if (selectedName.empty())
        createEmptyMessageText();
    else
        onSelectCharacterButton(selectedButton, selectedName);
}

engine::Ref<engine::Button> UIMessageMemory::initCharaccterButton(engine::Object& inst,
                                                                  const std::string& characterName) {
    inst.name = "npc";
    // Looking up a speaker without an icon row adds an empty row, and with an empty icon name the
    // template's own picture stays.
    const std::string& iconName = _iconNames[characterName].iconName;
    for (const auto& image : inst.getAllInChildren<engine::Image>())
        if (!iconName.empty() && engine::toLower(image->object().name) == "icon")
            image->sprite = ItemLibrary::getIcon(iconName);
    inst.getInChildren<engine::Text>()->setText(
        scenarioTexts().getText(MessageMemoryDataSet::characterNameMessagePlaceID, characterName));

    const engine::Ref button = inst.get<engine::Button>();
    // Captures copies of the button and the name, because the handler runs long after the
    // arguments are gone.
    button->onClick.listen(this, [this, button, characterName] { onSelectCharacterButton(button, characterName); });
    return button;
}

void UIMessageMemory::onSelectCharacterButton(const engine::Ref<engine::Button>& button,
                                              const std::string& characterName) {
    // The selected button cannot be pressed again, and all the others become available.
    for (const auto& other : _characterButtons) other->interactable = other != button;
    // The arguments may refer to _currentSelected itself, as they do on opening. The braces build
    // a complete new value before anything is overwritten.
    _currentSelected = {characterName, button};
    createMessageTexts(characterName);
}

// Reads the keys from the back. With m1, m2 and m3 saved and m2 from someone else, the text is m3,
// the separator, m1.
void UIMessageMemory::createMessageTexts(const std::string& characterName) {
    std::string text;
    bool isFirst = true;
    for (auto key = _currentSavedData.rbegin(); key != _currentSavedData.rend(); ++key) {
        const MessageMemoryDataSet& row = _messageMemoryByMessageID.at(*key);
        if (row.characterNameMessageID != characterName) continue;
        // A message may have no words at all, and still it has its place.
        if (!std::exchange(isFirst, false)) text += separator;
        text += toPlainText(scenarioTexts().getText(row.messagePlaceID, row.messageID));
    }
    messageTexts->setText(text);
    messageScroller->setVerticalNormalizedPosition(1);
}

void UIMessageMemory::createEmptyMessageText() { messageTexts->setText(""); }

// "Hi", "@" and "Bye" on three lines become "Hi\n\nBye\n". Only an "@" in the very first column
// marks a command, so a line with a blank before it counts as words.
std::string UIMessageMemory::toPlainText(std::string_view message) {
    std::string text;
    for (const std::string& line : linesOf(message)) {
        if (!line.starts_with('@'))
            text += colorReplace(line) + '\n';
        else if (engine::trim(line) == "@")
            text += '\n';
    }
    return text;
}

std::string UIMessageMemory::colorReplace(std::string_view line) {
    std::string plain;
    while (true) {
        // Whatever stands between "<" and the next ">" is taken for a tag. "<b>Hi</b>!" loses
        // "<b>", then adds "Hi" and loses "</b>", and finally adds the "!".
        const std::size_t opening = line.find('<');
        const std::size_t closing = line.find('>', opening);
        // Reached when no complete tag is left. A "<" that is never closed, or a lone ">", stays
        // in the text.
        if (closing == std::string_view::npos) return plain.append(line);
        plain += line.substr(0, opening);
        line.remove_prefix(closing + 1);
    }
}

}  // namespace Kelvara::tolvane
