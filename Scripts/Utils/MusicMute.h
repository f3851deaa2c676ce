#pragma once

#include "Scripts/Utils/Guard.h"

namespace Kelvara::tolvane {

/// Keeps the music silent for as long as it exists. When several overlap, the last to end brings the music back.
class MusicMute : Guard {
public:
    [[nodiscard]] MusicMute();
    ~MusicMute();

private:
    static inline int holders = 0;
};

}  // namespace Kelvara::tolvane
