#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Content.h"
#include "Engine/Core/Task.h"
#include "Engine/Platform/Resolution.h"
#include "Engine/Platform/SystemLanguage.h"
#include "Scripts/Base/GatekeeperDefineDataSet.h"
#include "Scripts/Base/PlayerDataSet.h"

namespace Kelvara::tolvane {

struct BackendReply;

/// Where a save document that comes from elsewhere was sent from.
ENGINE_ENUM_CLASS(DocumentSource, cloud, helpDesk)

/// Everything that is kept: the configuration, the sealed tables, the save document and the player's settings.
///
/// The save document is never held in memory. Each save reads it from the store, changes its own part and writes it
/// back, so that what another screen stored meanwhile is not lost. Only `saveNow` waits for the disk.
class GateKeeper {
public:
    GateKeeper() = delete;

    // The configuration and sealed texts

    /// The configuration built into the program. It is read on first use, and needs no application.
    static const GatekeeperDefineDataSet& configuration();
    /// Reads the configuration again.
    static void defStandard();
    static void openDiscord();

    static std::string encryptAES(std::string_view text, std::string_view key);
    /// Throws for a wrong key or a damaged text. White space at the end of the text does not come back.
    static std::string decryptAES(std::string_view sealed, std::string_view key);

    /// Reads a sealed table: `readTable<ShopItemList>(asset, configuration().sijPath)`. An unset or empty asset gives
    /// an empty table; one that cannot be unsealed or read throws.
    template <class Table>
    static Table readTable(const engine::TextAsset& asset, std::string_view key) {
        return engine::fromJson<Table>(unsealTable(asset, key));
    }

    // The save document

    /// The document as stored, sealed; empty when there is none.
    static std::string loadAllDataCode();
    /// The stored document, or a new one. One that cannot be read is logged and kept under a key of its own.
    static PlayerDataSet loadAll();
    /// The play to continue, or a new one. Either way the scripts' globals become that play's.
    static PlayDataSet loadCurrentPlay();
    static bool loadIsIntroPlay();

    /// Stamps the document and stores it. Unless `isLocalOnly`, it also goes to the cloud backup, if that is on.
    static void saveAll(PlayerDataSet& document, bool isLocalOnly = false);
    static void saveCurrentPlay(PlayDataSet& play);
    /// Saves the hub's play, if there is one yet, and flushes the store. False when the disk refused it: the old
    /// save is then still whole, and the store tries again by itself.
    static bool saveNow();
    /// Saves the play as the current one and in a slot. An index past the used slots takes the first free one.
    static void saveToSaveSlot(PlayDataSet& play, int slotIndex, int chapter);
    static void saveIsIntroPlay(bool isPlayed);

    /// A new document, sealed: what a removed cloud backup is overwritten with.
    static std::string createEmptyPlayDataCode();
    static std::string sealDocument(const PlayerDataSet& document);
    /// A document that comes from elsewhere. Throws when the text is not a sealed save document, or when it holds more
    /// saved plays than there are slots. The newest such refused document from each source is kept aside, once the
    /// play is saved, if the disk has room for it.
    static PlayerDataSet unsealDocument(std::string_view sealed, DocumentSource source);

    // The cloud backup and the help desk

    static bool isUpdateCloudSync;  ///< A background upload is running.

    /// The document that came with a login, or a new one when none did. Throws when it cannot be read.
    static PlayerDataSet loadAll(const BackendReply& login);
    /// Uploads in the background, for as long as the hub lives, and tells nobody how it went. While one upload runs,
    /// another is dropped: the next save brings the backup up to date.
    static engine::Task<> updateCloudSync(std::string sealed, std::string cloudID);

    // These two give a `HelpDeskResultCode`.
    static engine::Task<int> helpSend(std::string email, std::string text);
    static engine::Task<int> helpRecieve(std::string email, std::string pin);

    /// False when there is no help desk, whose page it is.
    static bool openPrivacyPolicy();

    // Settings, which all plays share. Volumes are in decibels.

    static void saveLanguage(engine::SystemLanguage language);
    /// Japanese, either Chinese, or English, which any other choice turns into and is stored as. The first run takes
    /// the device's language.
    static engine::SystemLanguage loadLanguage();

    /// Stores nothing: a phone keeps its native resolution.
    static void saveScreenResolution(const engine::Resolution&) {}
    /// False, with the screen's present resolution, when none is stored.
    static bool loadScreenResolution(engine::Resolution& resolution);
    static void setSavedScreenResolutionOrDefault();

    static void saveAudioMasterVolume(float decibels);
    static float loadAudioMasterVolume(float fallback);
    static void saveAudioBGMVolume(float decibels);
    static float loadAudioBGMVolume(float fallback);
    static void saveAudioMovieVolume(float decibels);
    static float loadAudioMovieVolume(float fallback);
    static void saveAudioSEVolume(float decibels);
    static float loadAudioSEVolume(float fallback);

    static void savePlayerOriginalTurn(bool isOn);
    static bool loadPlayerOriginalTurn();
    static void saveToastDisable(bool isDisabled);
    static bool loadToastDisable();
    static void saveVibrationEnable(bool isOn);
    static bool loadVibrationEnable();

private:
    static engine::Json unsealTable(const engine::TextAsset& asset, std::string_view key);
};

}  // namespace Kelvara::tolvane
