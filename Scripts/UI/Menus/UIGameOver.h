#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"

namespace engine {
class Button;
}

namespace Kelvara::tolvane {

class UITextChangeByLanguage;

/// Tells how the play ended. Its one way out leads to the title without saving, so the play goes on from its last save.
class UIGameOver final : public engine::Component {
public:
    static void describe(engine::Fields<UIGameOver>& fields);

    static inline engine::Ref<UIGameOver> instance;

    engine::Ref<engine::Button> endButton;
    engine::Ref<UITextChangeByLanguage> info;

    /// Shows that scenario text, or nothing when there is no such text.
    void setInfo(std::string_view placeID, std::string_view messageID);
    void doOpen();

private:
    void onWake() override { instance = this; }
    void onEnable() override;
    void onDisable() override;

    void onEndButton() { doExitGame(); }
    void doExitGame();
    void loadTitle();
};

}  // namespace Kelvara::tolvane
