#pragma once

namespace Kelvara::tolvane {

/// What it costs, in stamps, to fill a tank of one size.
struct GasPriceDataSet {
    int maxGas = 0;
    int price = 0;
};

}  // namespace Kelvara::tolvane
