#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Codec.h"
#include "Engine/Platform/Resolution.h"
#include "Engine/Platform/SystemLanguage.h"
#include "Scripts/UI/Base/UIPanelBase.h"

namespace engine {
class Dropdown;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace Kelvara::tolvane {

/// The options, and the three manuals. One lies hidden in the title and one in the game scene, where it also puts the
/// stored settings in force when it starts. Each control stores its setting the moment it changes.
///
/// The controls that end in `_win` are those of the desktop layout. The phone layout is the one shown.
class UIOption final : public UIPanelBase {
public:
    static void describe(engine::Fields<UIOption>& fields);

    struct LanguageDataSet {
        engine::SystemLanguage language = engine::SystemLanguage::English;
        std::string label;

        ENGINE_RECORD(language, label)
    };

    static inline engine::Ref<UIOption> instance;

    static constexpr const char* mixer_master_key = "Master";
    static constexpr const char* mixer_bgm_key = "BGM";
    static constexpr const char* mixer_movie_key = "Movie";
    static constexpr const char* mixer_se_key = "SE";
    static constexpr const char* mixer_UI_key = "UI";
    static constexpr float usualMusicDecibels = -10;

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::CanvasGroup> layoutSP, layoutWin;

    engine::Ref<engine::CanvasGroup> confirmDialog;  ///< Asks whether to keep a new resolution.
    engine::Ref<engine::Text> confirmDialogCounter;
    engine::Ref<engine::Button> confirmDialogApply, confirmDialogCancel;
    engine::Ref<engine::Dropdown> resolution_win;
    engine::Ref<engine::Button> resolutionChangeButton_win;

    engine::Ref<engine::Dropdown> language;
    engine::Ref<engine::Dropdown> language_win;  ///< Left as the scene gives it.
    std::vector<LanguageDataSet> languages;

    // Volumes are in decibels.
    engine::Ref<engine::Button> soundInitButton, soundInitButton_win;
    engine::Ref<engine::Slider> masterVolume, bgmVolume, movieVolume, seVolume;
    engine::Ref<engine::Slider> masterVolume_win, bgmVolume_win, movieVolume_win, seVolume_win;
    float masterDefaultValue = 0;
    float bgmDefaultValue = usualMusicDecibels;
    float movieDefaultValue = usualMusicDecibels;
    float seDefaultValue = 0;

    engine::Ref<engine::Toggle> vibrationToggle, toastToggle, turnToggle;
    engine::Ref<engine::Toggle> vibrationToggle_win, toastToggle_win, turnToggle_win;

    // The manuals lie in the child named "help", which takes the place of all the other children.
    float helpFadeinTime = 1.2F;
    engine::Ref<engine::Button> commonManualButton, fishingManualButton, controllerManualButton;
    engine::Ref<engine::Button> commonManualButton_win, fishingManualButton_win, controllerManualButton_win;
    engine::Ref<engine::Object> manualCommon, manualFishing, manualController;
    engine::Ref<engine::Button> manualCloseButton;

    bool isWaitingForChangeResolution = false;

    /// Opens on the option pages. Until it closes, nothing else responds.
    void open();
    /// Does nothing when the panel is closed.
    void close();

    /// These open the panel first, if need be, and then it closes with the stage.
    void openManual_Common() { openManual(manualCommon); }
    void openManual_Fishing() { openManual(manualFishing); }
    void openManual_Controller() { openManual(manualController); }
    void closeManual();
    /// Shows the fishing manual, and completes once the panel has been closed by any means.
    engine::Task<> openManual_Fishing_Task();

    float getMovieVolume() const;

private:
    void onWake() override;
    void onStart() override { startUp().forget(); }
    void showFrame(bool isShown) override;
    /// Closes an open list alone, else the panel.
    void onGamePadNo() override;

    engine::Task<> startUp();
    void init();
    void bindButtons();
    void changeOptionOrHelp(bool isHelp);
    void openManual(const engine::Ref<engine::Object>& manual);

    void initLanguage();
    void initVolumes();
    void initToggles();
    void applyStoredVolumes();
    void onChange_language(int index);
    void onChange_masterVolume(float decibels);
    void onChange_bgmVolume(float decibels);
    void onChange_movieVolume(float decibels);
    void onChange_seVolume(float decibels);
    void onClick_resetVolume();
    void onChange_vibrationEnable(bool isOn);
    void onChange_toastDisable(bool isOn);
    void onChange_turnToggle(bool isOn);

    void listResolutions();
    void doChangeResolution();
    engine::Task<> waitingChangeResolution();
    void onChangeResolutionApply();
    void onChangeResolutionCancel();

    std::vector<engine::Ref<engine::Object>> optionParts;
    std::vector<engine::Resolution> resolutionList;  ///< What the dropdown's options stand for.
    engine::Resolution tempCurrentResolution;        ///< The one to return to.
    engine::Resolution tempToResolution;
};

}  // namespace Kelvara::tolvane
