// What libFuzzer calls. It leaves options that start with two dashes alone, so one of those chooses the target.

#include <fmt/core.h>

#include <map>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/Application.h"
#include "Tests/Fuzz/Targets.h"
#include "Tools/Support/TemporaryFolder.h"

namespace {

using namespace Kelvara::tolvane;

const std::map<std::string_view, void (*)(std::string_view)> targets{{"--target=save", fuzz::save},
                                                                     {"--target=markup", fuzz::markup},
                                                                     {"--target=richtext", fuzz::richText},
                                                                     {"--target=backend", fuzz::backend},
                                                                     {"--target=helpdesk", fuzz::helpDesk}};
void (*target)(std::string_view) = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** words) {
    if (*count < 2 || !targets.contains((*words)[1])) {
        for (const auto& [option, function] : targets) fmt::print(stderr, "Usage: fuzz {} [OPTION...]\n", option);
        std::exit(EXIT_FAILURE);
    }
    target = targets.at((*words)[1]);
    engine::redirectLog([](engine::LogLevel, std::string_view) {});
    static const tools::TemporaryFolder folder;
    // Never ended: libFuzzer leaves through `exit`, which takes the engine's statics away first.
    [[maybe_unused]] static const auto* const volatile application = new engine::Application;
    engine::provide<engine::Preferences>(folder.path);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    target({data, size});
    return 0;
}
