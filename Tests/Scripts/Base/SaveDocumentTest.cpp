/*
 * Checks that a save lives through relaunches, damage, a full disk and documents received from
 * elsewhere. Tests put text in place with seal() and store(), just as the loader would find it,
 * and read it back with storedJson() to compare the JSON itself. A relaunch() between writing and
 * reading shows that the data was really stored and not just held in memory. Text that cannot be
 * read or is refused is kept under another key, and the tests learn that key from the quotes in
 * the logged error.
 */
#include "Engine/Core/Strings.h"
#include "Scripts/Base/BackendReply.h"
#include "Scripts/Base/HelpDeskProtocol.h"
#include "Scripts/Base/HelpDeskResultCode.h"
#include "Scripts/Base/Universe.h"
#include "Tests/Support/FullDisk.h"
#include "Tests/Support/ServicesTest.h"

namespace Kelvara::tolvane {
namespace {

using engine::globals;
using testing::ElementsAre;
using testing::HasSubstr;

// Members stand in the order in which they are written out, since the text is compared byte for
// byte. Several values are chosen to break a careless round trip: 9007199254740993 is 2^53 + 1,
// which a double cannot hold, "z|met" comes before "a|met" and item 900 before 17, so sorting
// would show, and the name mixes a wide character with escaped quotes, a line break and a
// backslash.
constexpr std::string_view fullPlay =
    R"({"id":"3f2b8c1e-0d4a-4b6f-9a77-5c1e2d3f4a5b","saveName":"","systemLanguage":0,)"
    R"("Items":{"900":{"id":900,"count":2},"17":{"id":17,"count":2147483647}},"pickupedIDs":["a+/="],)"
    R"("haveObtainedItemIDs":[900,17],"itemUseIDs":["key"],"aquaticIDs":[17],)"
    R"("bindous":{"pier":{"bindouID":"pier","startTime":9007199254740993,"bindouSize":8,"groundBeit":2}},)"
    R"("bindouUsed":["pier"],"fishingUsed":["lock"],"posterboradUsed":["market"],"areaUnlocked":["quay"],)"
    R"("playMakerIntVariables":{"z|met":1,"a|met":-1},"playMakerStringVariables":{"a|name":"嫁 \"é\"\n\\"},)"
    R"("playMakerIntGlobalVariables":{"Chapter":3},"playMakerStringGlobalVariables":{"Motto":""},)"
    R"("achievements":{"frogs":{"value":4,"rewardedRank":1,"isFirstToasted":1,"isCompleteToasted":2}},)"
    R"("messageMemorys":["quay|fare"],"lastSlotSave_DT":"0001-01-01T00:00:00","lastSlotSave_capter":2,"stamp":250,)"
    R"("crabCount":1,"frogCount":3,"press1Disabled":1,"press2Disabled":0,"ego":{"value":23.983334,"min":0.0,"max":110.0},)"
    R"("gas":{"value":0.1,"min":0.0,"max":13.0},"playTime":3725000,"moveTime":61000,)"
    R"("createTime":"2027-01-15T08:00:00Z","updateTime":"2027-01-15T09:02:05.1234567Z"})";

// Doubled braces come out as single ones. The play is passed as an argument, so its own braces are
// not read as format fields. The running version goes in last, because a save writes that version
// and any other would spoil the comparison.
std::string fullDocument() {
    return fmt::format(
        R"({{"commonID":"0a1b2c3d-0d4a-4b6f-9a77-5c1e2d3f4a5b","currentPlayData":{0},"playDatas":[{0},{0}],)"
        R"("isIntroPlay":true,"isEnableCloudSync":false,"cloudID":"","cloudLastUpdateDT":"2027-01-15T09:02:05.12Z",)"
        R"("removedCloudID":"gone","removedCloudTime":"2026-12-31T23:59:59Z","lastSaveAppVer":"{1}"}})",
        fullPlay, engine::Application::version());
}

class SaveDocument : public ServicesTest {
protected:
    std::string seal(std::string_view json) const { return GateKeeper::encryptAES(json, configuration.playDataKey); }
    void store(const std::string& text) const { engine::preferences().setString(configuration.playDataLocalKey, text); }
    std::string storedJson() const {
        return GateKeeper::decryptAES(GateKeeper::loadAllDataCode(), configuration.playDataKey);
    }

    // Initialised after the ServicesTest base, so the services are there when the configuration is
    // asked for.
    const GatekeeperDefineDataSet& configuration = GateKeeper::configuration();
};

TEST_F(SaveDocument, SurvivesARelaunchByteForByte) {
    auto document = GateKeeper::unsealDocument(seal(fullDocument()), DocumentSource::cloud);
    GateKeeper::saveAll(document);
    relaunch();
    // The first comparison covers what was written, the second what is read back and written out
    // once more.
    EXPECT_EQ(storedJson(), fullDocument());
    EXPECT_EQ(engine::toJson(GateKeeper::loadAll()).text(), fullDocument());
}

TEST_F(SaveDocument, AFirstRunHasANewDocumentAndStoresNothing) {
    // With nothing stored, each load makes up a new document, so the two IDs differ.
    EXPECT_NE(GateKeeper::loadAll().commonID, GateKeeper::loadAll().commonID);
    const PlayDataSet play = GateKeeper::loadCurrentPlay();
    EXPECT_THAT(engine::toJson(play).text(),
                HasSubstr(R"("ego":{"value":24.0,"min":0.0,"max":100.0},"gas":{"value":10.0,"min":0.0,"max":10.0})"));
    EXPECT_EQ(play.createTime, engine::Time::utcNow());
    EXPECT_THAT(GateKeeper::decryptAES(GateKeeper::createEmptyPlayDataCode(), configuration.playDataKey),
                HasSubstr(R"("currentPlayData":null,"playDatas":[])"));
    // Comes last, so that it would also catch a load above that stores something.
    EXPECT_EQ(GateKeeper::loadAllDataCode(), "");
}

TEST_F(SaveDocument, SlotsFillWithoutGapsAndOutlastLaterSaves) {
    PlayDataSet play;
    // A slot outside the list appends instead of leaving a gap. The chapters go from [1] to [1, 2]
    // with slot 5, to [3, 2] when slot 0 is replaced, and to [3, 2, 4] with slot -1.
    for (const auto& [slot, chapter] : {std::pair{0, 1}, {5, 2}, {0, 3}, {-1, 4}})
        GateKeeper::saveToSaveSlot(play, slot, chapter);
    GateKeeper::saveIsIntroPlay(true);
    play.stamp = 9;
    GateKeeper::saveCurrentPlay(play);
    relaunch();

    const PlayerDataSet document = GateKeeper::loadAll();
    const auto chapter = [](int number) { return testing::Field(&PlayDataSet::lastSlotSave_capter, number); };
    EXPECT_THAT(document.playDatas, ElementsAre(chapter(3), chapter(2), chapter(4)));
    EXPECT_EQ(document.playDatas.back().stamp, 0);
    EXPECT_EQ(document.currentPlayData->stamp, 9);
    EXPECT_TRUE(GateKeeper::loadIsIntroPlay());
}

TEST_F(SaveDocument, OnlyASaveMeantForTheCloudMovesTheCloudTime) {
    PlayerDataSet document{.isEnableCloudSync = true};
    GateKeeper::saveAll(document);
    document.cloudID = engine::crypto::newGuid();
    // Sync is on and there is a cloud ID, yet neither a save with `true` nor a changed flag may
    // move the time. The plain saveAll() further down does.
    GateKeeper::saveAll(document, true);
    GateKeeper::saveIsIntroPlay(true);
    EXPECT_EQ(GateKeeper::loadAll().cloudLastUpdateDT, engine::DateTime());
    GateKeeper::saveAll(document);
    EXPECT_EQ(GateKeeper::loadAll().cloudLastUpdateDT, engine::Time::utcNow());
}

TEST_F(SaveDocument, GlobalsTravelWithTheirPlayAndANewPlayResetsThem) {
    open(R"([{"name": "Universe", "Universe": {}}])");
    globals().set("Chapter", 4);
    globals().set<std::string>("Motto", "homeward");
    PlayDataSet play;
    // The play itself was given no globals, so the save has to collect them from the engine.
    GateKeeper::saveCurrentPlay(play);

    PlayDataSet().loadScriptAllGlobalVal();
    EXPECT_EQ(globals().get<int>("Chapter"), 1);
    EXPECT_EQ(globals().get<std::string>("Motto"), "");

    // The returned play is not needed, because loading it is what puts the globals back.
    GateKeeper::loadCurrentPlay();
    EXPECT_EQ(globals().get<int>("Chapter"), 4);
    EXPECT_EQ(globals().get<std::string>("Motto"), "homeward");
}

TEST_F(SaveDocument, EveryUnreadableSaveIsKeptWhole) {
    // Each text fails at a different stage: too short, cut off after sealing, JSON that breaks
    // off, JSON that is no object, a member of the wrong type, and a document sealed with another
    // key.
    const std::vector<std::string> damaged{"short",
                                           seal(fullDocument()).substr(0, 400),
                                           seal("{\"commonID\":"),
                                           seal("null"),
                                           seal(R"({"currentPlayData":{"stamp":"many"}})"),
                                           GateKeeper::encryptAES("{}", configuration.iljPath)};
    std::vector<std::string> keys;
    for (const std::string& text : damaged) {
        store(text);
        // Changing one flag rewrites the whole document, so the damaged text has to be set aside
        // before it is overwritten.
        GateKeeper::saveIsIntroPlay(true);
        const auto errors = takeErrors();
        ASSERT_THAT(errors, ElementsAre(HasSubstr("It is kept under"))) << text;
        // Splitting at the quotes makes the last piece but one the text between the final pair,
        // which is the key. It is copied into a string, as the errors last only for this turn of
        // the loop.
        keys.emplace_back(engine::split(errors[0], "\"").end()[-2]);
        EXPECT_TRUE(GateKeeper::loadIsIntroPlay());
    }
    relaunch();
    // Checked after all six, so a key used twice would show as an older text overwritten by a
    // newer one.
    for (std::size_t i = 0; i < damaged.size(); ++i) EXPECT_EQ(engine::preferences().getString(keys[i]), damaged[i]);
}

TEST_F(SaveDocument, ATextCutInTheMiddleOfACharacterLeavesTheSaveReadable) {
    PlayDataSet play;
    // These are the first two bytes of a three-byte UTF-8 character. They come back as one
    // replacement character, and no error is reported.
    play.playMakerStringVariables["quay|name"] = "Odile \xE3\x81";
    GateKeeper::saveCurrentPlay(play);
    relaunch();
    EXPECT_EQ(GateKeeper::loadCurrentPlay().playMakerStringVariables["quay|name"], "Odile \uFFFD");
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_F(SaveDocument, AReceivedDocumentWithMorePlaysThanSlotsIsRefusedAndOnlyTheNewestOfEachSourceKeptAside) {
    PlayerDataSet received;
    // Exactly as many plays as there are slots is still accepted. The limit is passed only by the
    // one added below.
    received.playDatas.resize(static_cast<std::size_t>(configuration.ssltSp));
    EXPECT_EQ(HelpDeskProtocol::takeReceiveReply(GateKeeper::sealDocument(received)), HelpDeskResultCode::done);

    // Puts a known document in place after the accepted one, so that the comparison further down
    // shows whether a refusal changed it.
    store(seal(fullDocument()));
    received.playDatas.emplace_back();
    const std::string tooMany = GateKeeper::sealDocument(received);
    received.playDatas.emplace_back();
    const std::string evenMore = GateKeeper::sealDocument(received);
    for (const std::string& refused : {tooMany, evenMore})
        EXPECT_EQ(HelpDeskProtocol::takeReceiveReply(refused), HelpDeskResultCode::unreadableSave);
    // The same document by the other route: here the refusal is thrown instead of returned as a
    // code.
    EXPECT_THROW(GateKeeper::loadAll(BackendReply{.isSuccess = true, .playData = tooMany}), std::runtime_error);
    EXPECT_EQ(storedJson(), fullDocument());
    const auto errors = takeErrors();
    ASSERT_THAT(errors, ElementsAre(HasSubstr("It is kept under"), HasSubstr("It is kept under"),
                                    HasSubstr("It is kept under")));
    const auto keyIn = [](const std::string& error) { return engine::split(error, "\"").end()[-2]; };
    // The two help desk refusals share a key, so the second text replaces the first. The one from
    // the backend has its own key, which is why `tooMany` can still be read there.
    EXPECT_EQ(keyIn(errors[0]), keyIn(errors[1]));
    relaunch();
    EXPECT_EQ(engine::preferences().getString(keyIn(errors[1])), evenMore);
    EXPECT_EQ(engine::preferences().getString(keyIn(errors[2])), tooMany);
}

TEST_F(SaveDocument, ARefusedDocumentThatTheDiskHasNoRoomForNeverHoldsThePlayBack) {
    PlayerDataSet refused;
    refused.playDatas.resize(static_cast<std::size_t>(configuration.ssltSp) + 1);
    // 200,000 bytes make 400,000 hex digits, twice the room given below, and being random they
    // would hardly shrink if packed.
    refused.playDatas[0].playMakerStringVariables["note"] = engine::crypto::toHex(engine::crypto::randomBytes(200'000));
    PlayDataSet play;
    play.stamp = 7;
    {
        // The disk is full only inside this block, so the save and the flush have to happen here
        // to prove anything.
        const FullDisk room(200'000);
        EXPECT_THROW(
            GateKeeper::loadAll(BackendReply{.isSuccess = true, .playData = GateKeeper::sealDocument(refused)}),
            std::runtime_error);
        GateKeeper::saveCurrentPlay(play);
        EXPECT_TRUE(engine::preferences().flush());
    }
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("It is kept under"), HasSubstr("was dropped")));
    relaunch();
    EXPECT_EQ(GateKeeper::loadCurrentPlay().stamp, 7);
}

TEST_F(SaveDocument, MissingNullAndUnknownMembersAreNoDamage) {
    // A null or absent member takes its default: ego keeps the given 3 but gets its maximum of
    // 100, and gas starts at 10. The unknown member is passed over.
    store(seal(
        R"({"playDatas":null,"later":1,"currentPlayData":{"Items":null,"ego":{"value":3},"gas":null,"stamp":5}})"));
    const PlayDataSet play = GateKeeper::loadCurrentPlay();
    EXPECT_TRUE(play.Items.empty());
    EXPECT_EQ(std::tuple(play.stamp, play.ego.value, play.ego.max, play.gas.value), std::tuple(5, 3, 100, 10));
}

/// Calls `visit` for every value of the tree, the root aside.
void forEachValue(engine::Json& json, const std::function<void(engine::Json&)>& visit) {
    // The value is visited before its children, so a visitor that replaces it has to put it back
    // before returning. Otherwise the descent would go through the replacement.
    const auto descend = [&](engine::Json& value) {
        visit(value);
        forEachValue(value, visit);
    };
    if (json.isArray()) std::ranges::for_each(json.asArray(), descend);
    if (json.isObject()) std::ranges::for_each(json.asObject(), descend, &engine::Json::Member::value);
}

TEST_F(SaveDocument, NoWrongValueStopsAPlayFromBeingUsedAndSavedAgain) {
    auto play = engine::Json::parse(fullPlay);
    const auto wrongValues = engine::Json::parse(
        R"([null, "x", [null], {"x":null}, 0, 2147483647, -2147483648, 9223372036854775807, -9223372036854775808, 3e38, -3e38])");
    // One value at a time is wrong while the rest stay right, so a failure points at a single
    // member. Whole arrays and objects are replaced too, not just the values in them.
    forEachValue(play, [&](engine::Json& value) {
        const engine::Json right = value;
        for (const engine::Json& wrong : wrongValues.asArray()) {
            value = wrong;
            store(seal(R"({"currentPlayData":)" + play.text() + "}"));
            PlayDataSet loaded = GateKeeper::loadCurrentPlay();
            run();
            // The calls from here on do sums with whatever was loaded. When the count of frogs is
            // 2147483647, for instance, adding 1 goes past the largest int.
            loaded.updatePlayTime();
            loaded.updateTankUpgrade();
            loaded.movingGasConsumption(1);
            loaded.setEgoDiff(3e38F);
            loaded.addAchievementParam("frogs", 1);
            BelongingDataSet::subItem(loaded.Items, {900, -1});
            EXPECT_NE(loaded.getPlayTimeString() + loaded.getMoveDistance(), "");
            GateKeeper::saveCurrentPlay(loaded);
            // Errors are taken and ignored, since a wrong value may well be reported. What counts
            // is that the text stored afterwards can be unsealed without throwing.
            takeErrors();
            EXPECT_NO_THROW(GateKeeper::unsealDocument(GateKeeper::loadAllDataCode(), DocumentSource::cloud))
                << play.text();
        }
        value = right;
    });
}

}  // namespace
}  // namespace Kelvara::tolvane
