#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Scripts/Scenario/MultiLanguageTextDataSet.h"

namespace engine {
class TextAnimation;
}

namespace Kelvara::tolvane {

/// The caption that names a stage on arrival. Its text is on its own object or below it.
class UIStageName final : public engine::Component {
public:
    static void describe(engine::Fields<UIStageName>& fields);

    static inline engine::Ref<UIStageName> instance;
    static inline bool isDisableDisp = false;  ///< Reserved: the caption does not consult it.

    /// Does nothing without an instance, for an empty name, or for the name that was shown last.
    static void doDisp(const MultiLanguageTextDataSet& stageName);
    void onAnimationCOmplete();

private:
    void onWake() override;
    void show(const std::string& name);

    std::vector<engine::Ref<engine::TextAnimation>> anims;
};

}  // namespace Kelvara::tolvane
