/*
 * Works out each online address afresh on every call, from the environment first and the build's
 * macros second.
 */
#include "Scripts/Base/OnlineSettings.h"

#include <cstdlib>

#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {
namespace {

std::string setting(const char* name, const char* builtIn) {
    const char* overriding = std::getenv(name);
    // A variable that is set but empty still overrides the built-in value.
    std::string value = overriding ? overriding : builtIn;
    while (value.ends_with('/')) value.pop_back();
    return value;
}

}  // namespace

std::string OnlineSettings::backendTitle() { return setting("TOLVANE_BACKEND_TITLE", TOLVANE_BACKEND_TITLE); }

std::string OnlineSettings::backendUrl() {
    const std::string title = backendTitle();
    // Without an acceptable title there is no backend, even if its URL is set.
    if (title.empty() || !CommonHelper::chekcAlphaNumeric(title)) return {};
    const std::string url = setting("TOLVANE_BACKEND_URL", TOLVANE_BACKEND_URL);
    return url.empty() ? "https://" + title + ".playfabapi.com" : url;
}

std::string OnlineSettings::helpDeskUrl() { return setting("TOLVANE_HELPDESK_URL", TOLVANE_HELPDESK_URL); }

}  // namespace Kelvara::tolvane
