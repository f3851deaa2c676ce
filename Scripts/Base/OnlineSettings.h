#pragma once

#include <string>

namespace Kelvara::tolvane {

/// Where the online services are. Each setting is a build option, which an environment variable of the same name
/// overrides. An address has no slash at its end, and is empty when there is no such service.
struct OnlineSettings {
    static std::string backendTitle();  ///< TOLVANE_BACKEND_TITLE
    static std::string backendUrl();    ///< TOLVANE_BACKEND_URL; by default, the title's own host.
    static std::string helpDeskUrl();   ///< TOLVANE_HELPDESK_URL
};

}  // namespace Kelvara::tolvane
