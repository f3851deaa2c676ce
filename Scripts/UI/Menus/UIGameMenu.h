#pragma once

#include "Scripts/UI/Base/UIPanelBase.h"

namespace Kelvara::tolvane {

/// The game scene's menu. It leads to three other panels, or saves and leaves for the title.
class UIGameMenu final : public UIPanelBase {
public:
    static void describe(engine::Fields<UIGameMenu>& fields);

    static inline engine::Ref<UIGameMenu> instance;

    engine::Ref<engine::Button> backButton, achieveButton, memoryButton, optionButton, exitButton, closeButton;

    /// For the hub. Others ask it through `GameSystem::openUIPanel`.
    void open() { openFrame(); }
    void close() { closeFrame(); }

private:
    void onWake() override;
    void onGamePadNo() override { onCloseButton(); }

    void init();
    void onCloseButton();
    void openAchievePanel();
    void openMessageMemoryPanel();
    void openOptionPanel();
    /// Saves and leaves for the title. Does nothing during a stage swap, and stays, saying why, when the save fails.
    void gameExit();
    void loadTitle();

    bool isLoading = false;
};

}  // namespace Kelvara::tolvane
