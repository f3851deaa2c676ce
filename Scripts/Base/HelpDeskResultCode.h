#pragma once

namespace Kelvara::tolvane {

/// How a request to the help desk ended. -1 to -6 and -100 are the help desk's own refusals, passed on as they are.
struct HelpDeskResultCode {
    static constexpr int done = 0;
    static constexpr int oddStatus = -10;    ///< The HTTP status was neither 200 nor an error.
    static constexpr int unreachable = -13;  ///< Offline, no whole reply, or an HTTP error.
    static constexpr int unknownReply = -255;
    static constexpr int unreadableSave = -65535;
};

}  // namespace Kelvara::tolvane
