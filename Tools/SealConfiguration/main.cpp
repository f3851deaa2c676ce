// Checks a configuration file and writes the source file that holds it, sealed under a new random key.

#include <fmt/format.h>

#include <fstream>
#include <iterator>

#include "Engine/Platform/Crypto.h"
#include "Scripts/Base/GatekeeperDefineDataSet.h"
#include "Scripts/Utils/RijndaelDataConverter.h"

namespace {

namespace crypto = engine::crypto;
using Kelvara::tolvane::GatekeeperDefineDataSet;
using Kelvara::tolvane::RijndaelDataConverter;

// This goes through fmt::format, so doubled braces come out single, and the {} fields take the
// sealed text and then the two key pieces. The text lands between plain quotes and must need no
// escaping.
constexpr std::string_view sourceTemplate = R"(// Written by the build.
#include "Scripts/Base/SealedConfiguration.h"

namespace Kelvara::tolvane {{
constinit const std::string_view SealedConfiguration::text = "{}";
constinit const std::array<std::array<unsigned char, 32>, 2> SealedConfiguration::keyPieces{{{{{{{}}}, {{{}}}}}}};
}}
)";

void check(const engine::Json& json) {
    const auto values = engine::fromJson<GatekeeperDefineDataSet>(json, {.isAuthored = true});
    // Walks the members of the data set, so a member added there becomes required here without
    // further change. It looks in the JSON itself, where a missing value shows as null.
    GatekeeperDefineDataSet::visitMembers(values, [&json](std::string_view name, const auto&) {
        if (json[name].isNull()) json.fail(fmt::format("\"{}\" is missing", name));
    });
    // This list is kept by hand: a new cipher key must be added to have its length checked.
    for (const char* name : {"playDataKey", "iljPath", "filPath", "mtjPath", "acjPath", "mmjPath", "mijPath", "fijPath",
                             "ftjPath", "btjPath", "sijPath", "iijPath"}) {
        // Counts bytes, not characters: an accented letter in UTF-8 takes two.
        if (json[name].asString().size() != crypto::aesKeySize)
            json.fail(fmt::format("\"{}\" is a cipher key and must be {} bytes long", name, crypto::aesKeySize));
    }
}

std::string numberList(std::string_view bytes) {
    // As unsigned char, the byte 0xff prints as 255, not as a negative number.
    return fmt::format("{}", fmt::join(std::vector<unsigned char>(bytes.begin(), bytes.end()), ", "));
}

std::string sealedSource(std::string_view configuration) {
    const std::string first = crypto::randomBytes(crypto::aesKeySize);
    const std::string second = crypto::randomBytes(crypto::aesKeySize);
    std::string key = first;
    // The key is the XOR of the two pieces, and only the pieces are written out. Bytes 12 and 10
    // give the key byte 6; a reader must combine both pieces the same way to open the text.
    for (std::size_t i = 0; i < key.size(); ++i) key[i] ^= second[i];
    return fmt::format(sourceTemplate, RijndaelDataConverter::seal(configuration, key), numberList(first),
                       numberList(second));
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 3) {
        fmt::print(stderr, "usage: seal_configuration CONFIGURATION.json OUTPUT.cpp\n");
        return 2;
    }
    try {
        std::ifstream input(arguments[1]);
        const auto json = engine::Json::parse(std::string(std::istreambuf_iterator<char>(input), {}));
        // Comes before the output is opened, since opening empties it: a rejected configuration
        // leaves the previous source file intact.
        check(json);
        std::ofstream output(arguments[2]);
        // The flush brings a write error, such as a full disk, to light here; the stream's
        // destructor would swallow it.
        if (!(output << sealedSource(json.text())).flush()) throw std::runtime_error("the output cannot be written");
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", arguments[1], error.what());
        return 1;
    }
}
