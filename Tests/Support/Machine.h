#pragma once

#include <string>
#include <vector>

#include "Engine/Platform/Host.h"

namespace Kelvara::tolvane {

/// The computer that a test plays on. It outlasts a relaunch.
struct Machine {
    engine::SystemLanguage language = engine::SystemLanguage::English;
    bool isOnline = true;
    std::string clipboard;
    std::vector<std::string> openedUrls;
};

/// Answers the engine's questions from a `Machine`, and leaves the real one alone.
class MachineHost final : public engine::Host {
public:
    explicit MachineHost(Machine& machine) : machine(machine) {}

    std::string clipboard() const override { return machine.clipboard; }
    void setClipboard(const std::string& text) override { machine.clipboard = text; }
    engine::SystemLanguage language() const override { return machine.language; }
    bool isNetworkReachable() const override { return machine.isOnline; }
    engine::DeviceInfo deviceInfo() const override {
        return {"test-device", "Test Model", "test-name", "Desktop", "Test Processor", "Test System", 4096};
    }

private:
    void launchBrowser(const std::string& url) override { machine.openedUrls.push_back(url); }

    Machine& machine;
};

}  // namespace Kelvara::tolvane
