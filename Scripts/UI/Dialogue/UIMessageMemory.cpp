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
#include "Scripts/UI/Dialogue/MessageTextBox.h"

namespace Kelvara::tolvane {
namespace {

constexpr std::string_view separator = "\n━━━━━━━━━━━━━━━━━━━━━━━━━━━━\n\n";

bool lists(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

std::string scenarioText(std::string_view placeID, std::string_view textID) {
    return MessageTextBox::instance->textsData.getText(placeID, textID);
}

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
        if (!lists(_messageMemoryCharacterNames, row.characterNameMessageID))
            _messageMemoryCharacterNames.push_back(row.characterNameMessageID);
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

std::vector<std::string> UIMessageMemory::getSavedData() {
    return GameSystem::instance ? GameSystem::instance->playData.messageMemorys : std::vector<std::string>();
}

void UIMessageMemory::createCharacterNameList() {
    for (const auto& button : std::exchange(_characterButtons, {})) button->object().destroy();
    _enabledCharacterNames.clear();
    _currentSavedData = getSavedData();
    std::erase_if(_currentSavedData, [this](const auto& key) { return !_messageMemoryByMessageID.contains(key); });
    for (const std::string& key : _currentSavedData) {
        const std::string& speaker = _messageMemoryByMessageID.at(key).characterNameMessageID;
        if (!lists(_enabledCharacterNames, speaker)) _enabledCharacterNames.push_back(speaker);
    }

    auto& [selectedName, selectedButton] = _currentSelected;
    for (const std::string& speaker : _messageMemoryCharacterNames) {
        if (!lists(_enabledCharacterNames, speaker)) continue;
        const engine::Ref row = engine::instantiate(NPCTemplate, NPCTemplate->parent());
        _characterButtons.push_back(initCharaccterButton(*row, speaker));
        if (selectedName.empty()) selectedName = speaker;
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
    inst.setActive(true);
    const std::string& iconName = _iconNames[characterName].iconName;
    for (const auto& image : inst.getAllInChildren<engine::Image>())
        if (!iconName.empty() && engine::toLower(image->object().name) == "icon")
            image->sprite = ItemLibrary::getIcon(iconName);
    inst.getInChildren<engine::Text>()->setText(
        scenarioText(MessageMemoryDataSet::characterNameMessagePlaceID, characterName));

    const engine::Ref button = inst.get<engine::Button>();
    button->onClick.listen(this, [this, button, characterName] { onSelectCharacterButton(button, characterName); });
    return button;
}

void UIMessageMemory::onSelectCharacterButton(const engine::Ref<engine::Button>& button,
                                              const std::string& characterName) {
    for (const auto& other : _characterButtons) other->interactable = other != button;
    _currentSelected = {characterName, button};
    createMessageTexts(characterName);
}

void UIMessageMemory::createMessageTexts(const std::string& characterName) {
    std::string text;
    for (auto key = _currentSavedData.rbegin(); key != _currentSavedData.rend(); ++key) {
        const MessageMemoryDataSet& row = _messageMemoryByMessageID.at(*key);
        if (row.characterNameMessageID != characterName) continue;
        if (!text.empty()) text += separator;
        text += toPlainText(scenarioText(row.messagePlaceID, row.messageID));
    }
    messageTexts->setText(text);
    messageScroller->setVerticalNormalizedPosition(1);
}

void UIMessageMemory::createEmptyMessageText() { messageTexts->setText(""); }

std::string UIMessageMemory::toPlainText(std::string_view message) {
    const std::string lines = engine::replaceAll(engine::trimEnd(message), "\r\n", "\n");
    std::string text;
    for (const std::string_view line : engine::split(lines, "\n\r")) {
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
        const std::size_t opening = line.find('<');
        const std::size_t closing = line.find('>', opening);
        if (closing == std::string_view::npos) return plain.append(line);
        plain += line.substr(0, opening);
        line.remove_prefix(closing + 1);
    }
}

}  // namespace Kelvara::tolvane
