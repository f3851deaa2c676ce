#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kelvara::tolvane {

/// What the game backend answered to a login or an upload.
struct BackendReply {
    enum class Call { login, loginWithData, update };

    /// The user-data key under which the sealed save document is kept.
    static constexpr const char* playDataKey = "playData";

    /// Anything but a whole envelope of the kind that the call expects is a failure without an error code. In
    /// particular, it never reads as an account without data.
    static BackendReply read(Call call, int httpStatus, std::string_view body);

    /// The account was not found, is banned or has been deleted.
    bool isAccountLost() const { return errorCode == 1001 || errorCode == 1002 || errorCode == 1322; }
    bool isTicketRefused() const { return errorCode == 1074 || errorCode == 1100; }

    bool isSuccess = false;
    int errorCode = 0;
    std::string errorMessage;

    std::string sessionTicket;
    bool isNewlyCreated = false;
    std::optional<std::string> playData;
};

}  // namespace Kelvara::tolvane
