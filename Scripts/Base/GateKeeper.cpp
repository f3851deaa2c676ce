/*
 * Unseals the program's built-in configuration and the content tables, and wraps the cipher that
 * both use. The configuration is unsealed once, on first use, and held for later calls, while a
 * table is unsealed each time it is asked for.
 */
#include "Scripts/Base/GateKeeper.h"

#include <fmt/format.h>

#include "Engine/Platform/Host.h"
#include "Scripts/Base/SealedConfiguration.h"
#include "Scripts/Utils/RijndaelDataConverter.h"

namespace Kelvara::tolvane {
namespace {

GatekeeperDefineDataSet unsealConfiguration() {
    const auto& [first, second] = SealedConfiguration::keyPieces;
    std::string key;
    // The key is put together byte by byte from two pieces with XOR, so the second must be at
    // least as long as the first.
    for (std::size_t i = 0; i < first.size(); ++i) key += static_cast<char>(first[i] ^ second[i]);
    return engine::fromJson<GatekeeperDefineDataSet>(
        engine::Json::parse(GateKeeper::decryptAES(SealedConfiguration::text, key)));
}

GatekeeperDefineDataSet& heldConfiguration() {
    static GatekeeperDefineDataSet held = unsealConfiguration();
    return held;
}

}  // namespace

const GatekeeperDefineDataSet& GateKeeper::configuration() { return heldConfiguration(); }

// Assigns into the held object, so references that `configuration` gave out remain valid and show
// the values just read. If unsealing throws, the old values stay.
void GateKeeper::defStandard() { heldConfiguration() = unsealConfiguration(); }

void GateKeeper::openDiscord() { engine::service<engine::Host>().openUrl(configuration().discordPath); }

std::string GateKeeper::encryptAES(std::string_view text, std::string_view key) {
    return RijndaelDataConverter::seal(text, key);
}

std::string GateKeeper::decryptAES(std::string_view sealed, std::string_view key) {
    return RijndaelDataConverter::unseal(sealed, key);
}

engine::Json GateKeeper::unsealTable(const engine::TextAsset& asset, std::string_view key) {
    const std::string sealed = asset.text();
    if (sealed.empty()) return {};
    try {
        return engine::Json::parse(decryptAES(sealed, key));
    } catch (const std::runtime_error& error) {
        // Adds the asset's name, since the cipher's own error cannot tell which table failed.
        throw std::runtime_error(fmt::format("the table \"{}\" cannot be read: {}", asset.name, error.what()));
    }
}

}  // namespace Kelvara::tolvane
