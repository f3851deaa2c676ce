#include "Scripts/Base/FloatParamSet.h"

#include <cmath>

namespace Kelvara::tolvane {

float FloatParamSet::add(float amount) {
    // The bounds come from the save and may be in any order, which std::clamp does not allow.
    if (!std::isnan(amount)) value = std::fmax(min, std::fmin(value + amount, max));
    return value;
}

}  // namespace Kelvara::tolvane
