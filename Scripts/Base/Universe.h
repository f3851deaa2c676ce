#pragma once

#include <optional>

#include "Engine/Core/ProcessWide.h"
#include "Engine/Platform/Resolution.h"
#include "Engine/Platform/SystemLanguage.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Base/PlayDataSet.h"

namespace Kelvara::tolvane {

/// The application's root, on an object named "Universe": the home of the settings in force and of what one scene
/// hands to the next. The first to wake outlives its scene, and any later one removes itself. It saves the game when
/// the application is paused.
class Universe final : public engine::Component {
public:
    static bool initialized;  ///< The root has started, so the language is settled.
    static engine::SystemLanguage Language;
    static bool isVibrationEnable;
    static bool isToastDisable;
    static bool isOriginalRotation;
    static std::optional<PlayDataSet> currentPlayData;  ///< From the title screen to the hub, which clears it.
    static bool isNewGame;                              ///< That play has only just been made.
    static engine::Resolution defaultNativeResolution;  ///< The screen's, as first seen.

    /// Unset when there is no root. Asking before one has woken puts the stored language in force.
    static engine::Ref<Universe> instance();

    /// The language to show texts in, even before a root has woken.
    static engine::SystemLanguage language();
    /// Also chooses the font faces that go with it.
    static void setLanguage(engine::SystemLanguage language);

    /// What a global integer of the scripts held when the root woke; 0 for an unknown name.
    static int getScriptGlobalDefaultValue(std::string_view name);

private:
    void onWake() override;
    void onStart() override { initialized = true; }
    void onPause(bool isPaused) override;

    static void takeUpSettings();
    static void scriptGrobalsDefaultValuesSave();

    static std::optional<engine::OrderedMap<std::string, int>> _ScriptGrobalDefaultValues;
    static inline engine::Ref<Universe> _instance;
    static const engine::ProcessWide processWide;
};

}  // namespace Kelvara::tolvane
