#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Scripts/Scenario/MultiLanguageTextDataSet.h"
#include "Scripts/SceneControllers/Parrts/ItemPickerDataSet.h"

namespace engine {
class Script;
}  // namespace engine

namespace Kelvara::tolvane {

class Entrance;

/// The root of a stage scene. It starts the stage's music and hands the arrival to the entrance the hub names.
class Stage final : public engine::Component {
public:
    static void describe(engine::Fields<Stage>& fields);

    static inline engine::Ref<Stage> instance;  ///< Set while the stage is enabled.

    bool isFPMode = false;       ///< Seen in first person: there is no cart, and arrows jump at once.
    bool isPosterboard = false;  ///< A visit counts towards an achievement.
    std::string bgmName;
    float bgmFadeinTime = 0;
    float currentBGMFadeoutTime = 0;

    // The cart shrinks from `playerScaleMax` at depth 0 to `playerScaleMin` at `depthMax`, times `playerScaleBase`.
    float depthMax = 3;
    float playerScaleBase = 1;
    float playerScaleMin = 0.5F;
    float playerScaleMax = 1;

    std::vector<engine::Ref<Entrance>> enterExitPoints;  ///< By entrance index.

    // A stage that only plays a movie, and then goes to the next stage or, without one, tells a script.
    bool isMovieMode = false;
    bool isMovieSkipEnabled = false;
    engine::Template moviePrefab;
    std::string nextStageName;
    int enterExitIndex = 0;
    engine::Ref<engine::Script> nextScript;
    std::string nextEventName;

    MultiLanguageTextDataSet stageName;
    std::vector<ItemPickerDataSet> itemPickers;
    engine::OrderedMap<std::string, int> scriptWorkIntVariables;  ///< They end with the stage.
    engine::Event<> onStageExit;

    /// Hides the tap objects below the root until their stop shows them, except those named "..._forceSelect".
    void setAllInStageUIDeactive();
    /// The stage has faded in.
    void onInStage();
    void onMovieFinish();

private:
    void onEnable() override;
    void onDisable() override;

    void init();
    void enterBy(int entranceIndex);
    void notePosterboard();
    void playMovie();
    engine::Task<> onNextMoveStage();

    engine::Subscription movieFinished;
};

}  // namespace Kelvara::tolvane
