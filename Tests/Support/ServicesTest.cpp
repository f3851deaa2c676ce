/*
 * Gives a test's application its services, with one temporary folder for both the preferences and
 * the mounted content. `provideServices` runs at construction and again in `relaunch`, after the
 * new application exists.
 */
#include "Tests/Support/ServicesTest.h"

#include "Engine/Core/Clock.h"
#include "Tools/Support/Files.h"

namespace Kelvara::tolvane {

void ServicesTest::relaunch() {
    application.emplace();
    engine::provide<engine::Clock, engine::SimulatedClock>();
    provideServices();
}

void ServicesTest::addContent(std::string_view index) {
    engine::content().mount(folder.path, engine::Json::parse(index));
}

void ServicesTest::addTemplate(const std::string& name, std::string_view object) {
    engine::content().addDocument("template", name, engine::Json::parse(object));
}

void ServicesTest::addSealedTable(const std::string& name, std::string_view json, std::string_view key) {
    // The file is written before the index that names it is mounted. For "shop" the index reads
    // {"table": {"shop": {"file": "shop"}}}, as doubled braces stand for single ones.
    tools::writeFile(folder.path / name, GateKeeper::encryptAES(json, key));
    addContent(fmt::format(R"({{"table": {{"{0}": {{"file": "{0}"}}}}}})", name));
}

void ServicesTest::provideServices() {
    engine::provide<engine::Preferences>(folder.path);
    addContent(
        R"({"project": {"globals": {"Chapter": 1, "Stage": 0, "Bogie": 0, "ReserveTank": 0, "Motto": "onward"}}})");
}

}  // namespace Kelvara::tolvane
