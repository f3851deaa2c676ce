#pragma once

namespace Kelvara::tolvane {

/// Keeps the music silent for as long as it exists. When several overlap, the last to end brings the music back.
class [[nodiscard]] MusicMute {
public:
    MusicMute();
    ~MusicMute();
    MusicMute(const MusicMute&) = delete;
    MusicMute& operator=(const MusicMute&) = delete;

private:
    static inline int holders = 0;
};

}  // namespace Kelvara::tolvane
