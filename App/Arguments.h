#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>

namespace Kelvara::tolvane {

/// What the command line asks for.
struct Arguments {
    struct Mistake : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static constexpr std::string_view usage = R"(Usage: tolvane [options]

  --windowed         Play in a window instead of on the whole screen.
  --data-dir FOLDER  Keep saves and settings there instead of in ~/.local/share/tolvane.
  --version          Show the version.
  --help             Show this text.
)";

    /// Reads the words after the program's name. Throws a `Mistake` that names the one it cannot use.
    static Arguments parse(std::span<char*> words);

    bool isWindowed = false;
    bool wantsHelp = false;
    bool wantsVersion = false;
    std::filesystem::path dataFolder;  ///< Empty for the standard one.
};

}  // namespace Kelvara::tolvane
