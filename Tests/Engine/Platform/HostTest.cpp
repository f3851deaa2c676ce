/*
 * Tests what the game asks of the operating system: opening a web page, describing the device and
 * telling the language from a locale. The addresses that get through are read back from the test's
 * Machine.
 */
#include "Engine/Platform/Host.h"

#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Machine.h"

namespace engine {
namespace {

using HostTest = EngineTest;

TEST_F(HostTest, OpensWebAddressesAndNothingElse) {
    Kelvara::tolvane::Machine machine;
    Kelvara::tolvane::MachineHost host(machine);
    // Each of these must log one error and open nothing, including an option in place of an
    // address and a web address with a space.
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:x", "https://example.org/a b", ""}) {
        host.openUrl(url);
        EXPECT_EQ(takeErrors().size(), 1U) << url;
    }
    host.openUrl("https://example.org/policy.html");
    EXPECT_THAT(machine.openedUrls, testing::ElementsAre("https://example.org/policy.html"));
}

TEST_F(HostTest, DescribesTheMachineTheSameWayEveryTime) {
    const DeviceInfo info = Host().deviceInfo();
    EXPECT_THAT(info.uniqueId, testing::MatchesRegex("[0-9a-f]{32}"));
    // Another Host gives the same ID, so it does not depend on the object asked.
    EXPECT_EQ(info.uniqueId, Host().deviceInfo().uniqueId);
    EXPECT_THAT(info.operatingSystem, testing::StartsWith("Linux "));
    EXPECT_GT(info.memoryMegabytes, 0);
}

TEST_F(HostTest, ChineseIsTraditionalWhereItIsWrittenSo) {
    using enum SystemLanguage;
    // The country settles the script for Chinese alone: Hong Kong with "en" is still English.
    for (const char* country : {"TW", "HK", "MO"}) EXPECT_EQ(languageOfLocale("zh", country), ChineseTraditional);
    for (const char* country : {"CN", "SG", ""}) EXPECT_EQ(languageOfLocale("zh", country), ChineseSimplified);
    EXPECT_EQ(languageOfLocale("ja", "JP"), Japanese);
    EXPECT_EQ(languageOfLocale("en", "HK"), English);
    EXPECT_EQ(languageOfLocale("C", ""), Unknown);
}

}  // namespace
}  // namespace engine
