#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// Hides its object, each time that is shown, unless the scripts' variables allow it.
class PlayerNaviButton_ActiveBySaveParams final : public engine::Component {
public:
    enum class CheckMethodType { Equal, LessThan, MoreThan, NotEqual };

    struct SaveParamDataSet {
        bool isWork = false;  ///< Reads the stage's own variables instead of the saved ones.
        bool isShip = false;  ///< Reads the hub's; in `ids`, only together with `isWork`.
        std::string id;
        int initParam = -1;  ///< A variable that was never written passes exactly when this equals `param`.
        int param = 0;
        CheckMethodType checkMethod = CheckMethodType::Equal;

        ENGINE_RECORD(isWork, isShip, id, initParam, param, checkMethod)
    };
    using Conditions = std::optional<std::vector<SaveParamDataSet>>;

    static void describe(engine::Fields<PlayerNaviButton_ActiveBySaveParams>& fields);

    // Either list can let the object show. With neither, it always does.
    Conditions ids;     ///< All must hold. Less and more are strict.
    Conditions ids_or;  ///< One must hold. Less and more include equality.

    bool checkAndParams() const;
    bool checkOrParams() const;

private:
    void onEnable() override;
};

ENGINE_ENUM(PlayerNaviButton_ActiveBySaveParams::CheckMethodType, Equal, LessThan, MoreThan, NotEqual)

}  // namespace Kelvara::tolvane
