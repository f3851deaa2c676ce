#pragma once

#include <string>

#include "Engine/Core/Service.h"
#include "Engine/Platform/SystemLanguage.h"

namespace engine {

/// What a help desk wants to know about the machine. Whatever cannot be found out reads "Unknown".
struct DeviceInfo {
    std::string uniqueId;  ///< The same on every run, and of no use for recognising the machine in another program.
    std::string model;
    std::string name;
    std::string type;  ///< "Desktop" or "Handheld".
    std::string processor;
    std::string operatingSystem;
    int memoryMegabytes = 0;
};

/// The machine the game runs on, and its desktop. Tests replace it.
class Host : public Service {
public:
    [[nodiscard]] virtual std::string clipboard() const;
    virtual void setClipboard(const std::string& text);

    /// Shows a web page in the player's browser. Anything but a plain http or https address is a logged error.
    void openUrl(const std::string& url);

    [[nodiscard]] virtual DeviceInfo deviceInfo() const;
    [[nodiscard]] virtual SystemLanguage language() const;

    /// Whether the machine is on any network. It says nothing about a particular server.
    [[nodiscard]] virtual bool isNetworkReachable() const;

protected:
    virtual void launchBrowser(const std::string& url);
};

}  // namespace engine
