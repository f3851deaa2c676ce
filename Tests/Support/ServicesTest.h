#pragma once

#include "Engine/Platform/Preferences.h"
#include "Engine/Script/Variables.h"
#include "Scripts/Base/GateKeeper.h"
#include "Tests/Support/EngineTest.h"
#include "Tools/Support/TemporaryFolder.h"

namespace Kelvara::tolvane {

/// A bare application with a preference store and a few of the scripts' globals, and with no shipped content.
class ServicesTest : public engine::EngineTest {
protected:
    ServicesTest() { provideServices(); }
    ~ServicesTest() override { application.reset(); }

    /// Ends the application and starts another on the same data folder.
    void relaunch();
    /// Adds the entries of a content index.
    void addContent(std::string_view index);
    void addTemplate(const std::string& name, std::string_view object);
    void addSealedTable(const std::string& name, std::string_view json, std::string_view key);

    tools::TemporaryFolder folder;

private:
    void provideServices();
};

}  // namespace Kelvara::tolvane
