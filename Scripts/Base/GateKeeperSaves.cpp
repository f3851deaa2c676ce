#include "Scripts/Base/GateKeeper.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/Application.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"

namespace Kelvara::tolvane {
namespace {

/// Keeps an unreadable save where the next save won't overwrite it. The key comes from the text itself, so each
/// damaged save is kept once and none replaces another.
void keepDamagedSave(const std::string& sealed, std::string_view reason) {
    namespace crypto = engine::crypto;
    const std::string key = GateKeeper::configuration().playDataLocalKey + "_damaged_" +
                            crypto::toHex(crypto::hash(crypto::HashKind::SHA256, sealed));
    engine::preferences().setString(key, sealed);
    engine::logError("The save cannot be read ({}). It is kept under \"{}\".", reason, key);
}

/// Keeps a document from elsewhere that was refused, on its own and only if the disk has room, so that it never holds
/// the play's save back. Each source keeps only its newest.
void keepRefusedDocument(const std::string& sealed, DocumentSource source, std::string_view reason) {
    const std::string key =
        fmt::format("{}_refused_{}", GateKeeper::configuration().playDataLocalKey, engine::nameOf(source));
    engine::preferences().setStringIfRoom(key, sealed);
    engine::logError("The save that came is refused ({}). It is kept under \"{}\" if there is room.", reason, key);
}

/// The stored document, with the play, brought up to date, as its current one.
PlayerDataSet documentWith(PlayDataSet& play) {
    play.saveScriptAllGlobalVal();
    play.updateTimeUpdate();
    PlayerDataSet document = GateKeeper::loadAll();
    document.currentPlayData = play;
    return document;
}

engine::Json unsealedJson(std::string_view sealed) {
    auto json = engine::Json::parse(GateKeeper::decryptAES(sealed, GateKeeper::configuration().playDataKey));
    if (!json.isObject()) json.fail("expected a save document");
    return json;
}

}  // namespace

std::string GateKeeper::sealDocument(const PlayerDataSet& document) {
    return encryptAES(engine::toJson(document).text(), configuration().playDataKey);
}

PlayerDataSet GateKeeper::unsealDocument(std::string_view sealed, DocumentSource source) {
    const engine::Json json = unsealedJson(sealed);
    // Counted before the plays are built: a short text can hold a great many empty ones.
    const engine::Json& plays = json["playDatas"];
    if (const int slots = configuration().ssltSp; plays.isArray() && std::ssize(plays.asArray()) > slots) {
        const std::string reason = fmt::format("it holds {} saved plays for {} slots", plays.asArray().size(), slots);
        keepRefusedDocument(std::string(sealed), source, reason);
        plays.fail(reason);
    }
    return engine::fromJson<PlayerDataSet>(json);
}

std::string GateKeeper::createEmptyPlayDataCode() { return sealDocument({}); }

std::string GateKeeper::loadAllDataCode() { return engine::preferences().getString(configuration().playDataLocalKey); }

PlayerDataSet GateKeeper::loadAll() {
    const std::string sealed = loadAllDataCode();
    if (sealed.empty()) {
        engine::logInfo("No save data was found in the preference store.");
        return {};
    }
    try {
        return engine::fromJson<PlayerDataSet>(unsealedJson(sealed));
    } catch (const std::runtime_error& error) {
        keepDamagedSave(sealed, error.what());
        return {};
    }
}

PlayDataSet GateKeeper::loadCurrentPlay() {
    PlayDataSet play = loadAll().currentPlayData.value_or(PlayDataSet());
    play.loadScriptAllGlobalVal();
    return play;
}

bool GateKeeper::loadIsIntroPlay() { return loadAll().isIntroPlay; }

void GateKeeper::saveAll(PlayerDataSet& document, bool isLocalOnly) {
    const bool isForCloud = !isLocalOnly && document.isCloudBackupOn();
    document.lastSaveAppVer = engine::Application::version();
    if (isForCloud) document.cloudLastUpdateDT = engine::Time::utcNow();
    std::string sealed = sealDocument(document);
    if (isForCloud) updateCloudSync(sealed, document.cloudID).forget();
    engine::preferences().setString(configuration().playDataLocalKey, std::move(sealed));
}

void GateKeeper::saveCurrentPlay(PlayDataSet& play) {
    PlayerDataSet document = documentWith(play);
    saveAll(document);
}

bool GateKeeper::saveNow() {
    if (const auto hub = GameSystem::instance; hub && hub->initialized) saveCurrentPlay(hub->playData);
    return engine::preferences().flush();
}

void GateKeeper::saveToSaveSlot(PlayDataSet& play, int slotIndex, int chapter) {
    play.lastSlotSave_DT = engine::Time::utcNow();
    play.lastSlotSave_capter = chapter;
    PlayerDataSet document = documentWith(play);
    if (const auto slot = static_cast<std::size_t>(slotIndex); slot < document.playDatas.size())
        document.playDatas[slot] = play;
    else
        document.playDatas.push_back(play);
    saveAll(document);
}

void GateKeeper::saveIsIntroPlay(bool isPlayed) {
    PlayerDataSet document = loadAll();
    document.isIntroPlay = isPlayed;
    saveAll(document, true);
}

}  // namespace Kelvara::tolvane
