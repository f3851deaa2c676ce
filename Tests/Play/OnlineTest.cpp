/*
 * Runs the game's online features against a development server on this machine: cloud backup,
 * support requests and the boot's check for a newer copy. The Online fixture points the game at
 * the server through environment variables, and install() replaces the Game while the server and
 * its folder live on, which is how one test plays several devices. Tests tap through the panels,
 * let settle() wait for the network, and then compare the local save with what backupOf() fetches.
 * answer() puts a chosen reply on one path until behave() lifts it. Two tests without the fixture
 * check the login ID and the reading of replies directly.
 */
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Platform/Http.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/UI/TextInput.h"
#include "Scripts/Base/CloudBackupProtocol.h"
#include "Scripts/Base/GateKeeper.h"
#include "Tests/Support/OtherWriter.h"
#include "Tests/Support/Play.h"
#include "Tools/DevServer/DevServer.h"

namespace Kelvara::tolvane {
namespace {

using Reply = DevServer::Reply;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* loginPath = "/Client/LoginWithCustomID";
constexpr const char* updatePath = "/Client/UpdateUserData";
constexpr int stallStatus = -1;  ///< Stands for a reply that comes too late.

/// One installation at a time, and a server that outlasts them.
class Online : public testing::Test {
protected:
    // The members are built before this body runs, so the server can already give its URL. The
    // variables have to be set before install() makes a Game that reads them.
    Online() {
        setenv("TOLVANE_BACKEND_TITLE", "test", 1);
        for (const char* setting : urlSettings) setenv(setting, server.url().c_str(), 1);
    }
    ~Online() override {
        for (const char* setting : urlSettings) unsetenv(setting);
        unsetenv("TOLVANE_BACKEND_TITLE");
    }

    /// A fresh installation at its title, with a play that can be told by its stamps.
    void install(std::optional<int> stamps) {
        // emplace() destroys the former Game first, so two never exist together. The play is
        // stored before launch(), so that the boot already finds it.
        game.emplace();
        if (stamps) storePlay(*stamps);
        launch();
    }
    void launch() {
        game->start();
        settle();
        game->waitForScene("title");
    }
    void relaunch() {
        game->relaunch();
        launch();
    }

    static void storePlay(int stamps) {
        PlayerDataSet document = GateKeeper::loadAll();
        document.currentPlayData.emplace().stamp = stamps;
        document.currentPlayData->playTime = 1000;
        GateKeeper::saveAll(document, true);
    }
    static int storedStamps() { return GateKeeper::loadAll().currentPlayData.value_or(PlayDataSet()).stamp; }
    // Leaves the protocol logged in as this id, which decides where a later direct upload goes.
    // The local save is not touched. Throws when the backup cannot be read.
    PlayerDataSet backupOf(const std::string& id) {
        auto login =
            CloudBackupProtocol::login(engine::Application::owner(), id, CloudBackupProtocol::Login::downloading);
        settle();
        return GateKeeper::loadAll(login.result());
    }

    /// The network runs in real time, however fast the frames come.
    void settle() {
        // Asks for four quiet frames in a row, since the end of one request can start the next a
        // little later. After quiet, quiet, busy the count is back at 0 and four more are needed.
        // The sleep keeps the frames from racing ahead while a reply is on its way.
        for (int quietFrames = 0; quietFrames < 4; game->run()) {
            const bool isBusy = engine::service<engine::Http>().isBusy();
            quietFrames = isBusy ? 0 : quietFrames + 1;
            if (isBusy) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void tapAndSettle(std::string_view path) {
        game->tap(path);
        settle();
    }
    void fill(std::string_view path, const std::string& text) {
        game->tap(path);
        game->type(text);
    }
    /// From the title, through the panel; returns the id that it then shows.
    std::string sync(const std::string& typedID = "") {
        if (!game->isShown("CloudBackup")) game->tap("Extras/Backup");
        game->tap("CloudBackup/Enable");
        if (!typedID.empty()) fill("TypedID", typedID);
        tapAndSettle("Link/Yes");
        return game->get<engine::TextInput>("CloudID")->text();
    }

    void answer(std::string path, const Reply& reply) {
        // A stall is a matter of timing: the client gives up after 0.1 seconds while the server
        // sleeps for 0.4, so the reply comes too late. Other replies get 20 seconds. The handler
        // captures path and reply by value because it outlives this call.
        engine::service<engine::Http>().secondsAllowed = reply.status == stallStatus ? 0.1F : 20;
        server.interfere([path, reply](const DevServer::Request& request) -> std::optional<Reply> {
            if (request.path != path) return std::nullopt;
            if (reply.status == stallStatus) std::this_thread::sleep_for(std::chrono::milliseconds(400));
            return reply;
        });
    }
    // No request has an empty path, so each one falls through to the server's own answer, and the
    // time limit goes back to 20 seconds.
    void behave() { answer("", {}); }

    // The text in fine is a complete login reply for an account without data. With a redirect
    // status or padded beyond largestReply it must not count as one, or the game would take a
    // network fault for an empty account.
    static std::vector<Reply> badReplies() {
        const std::string fine =
            R"({"code":200,"status":"OK","data":{"SessionTicket":"t","InfoResultPayload":{"UserData":{}}}})";
        return {{503, R"({"code":503,"status":"Down","error":"Down","errorCode":1123,"errorMessage":"Down"})"},
                {200, fine, true},
                {stallStatus},
                {200, "<html>Sign in to this network</html>"},
                {302, fine},
                {200, fine + std::string(engine::Http::largestReply, ' ')}};
    }

    static constexpr std::array urlSettings{"TOLVANE_BACKEND_URL", "TOLVANE_HELPDESK_URL"};
    // Destroyed from the bottom up: the game goes first, then the server it talks to, then the
    // folder the server writes in. Port 0 is not the real one; url() tells that.
    tools::TemporaryFolder serverFolder;
    DevServer server{serverFolder.path, 0};
    std::optional<Game> game;
};

TEST(BackendProtocol, TheLoginIDCarriesTheChecksumLowByteFirst) {
    // The checksum 29B1 is written low byte first, as B129. Dashes in the ID itself are dropped
    // before the checksum is joined on with one, so ab-cd begins with abcd-.
    EXPECT_EQ(CloudBackupProtocol::cloudCustomID("123456789"), "123456789-B129");
    EXPECT_THAT(CloudBackupProtocol::cloudCustomID("ab-cd"), testing::StartsWith("abcd-"));
}

TEST(BackendProtocol, APartialEnvelopeIsNeverAnAccountWithoutData) {
    for (const char* data : {R"({})", R"({"SessionTicket":"t"})", R"({"SessionTicket":"t","InfoResultPayload":{}})",
                             R"({"SessionTicket":"t","InfoResultPayload":{"UserData":{"playData":{}}}})",
                             R"({"SessionTicket":"t\r\nHost: x","InfoResultPayload":{"UserData":{}}})"}) {
        // Both flags have to be false: a success would look like an account with no backup, and a
        // lost account would drop the cloud ID at boot. The envelopes break off one layer deeper
        // each time, and the last has a line break in its ticket.
        const auto reply = BackendReply::read(BackendReply::Call::loginWithData, 200,
                                              fmt::format(R"({{"code":200,"status":"OK","data":{}}})", data));
        EXPECT_FALSE(reply.isSuccess || reply.isAccountLost()) << data;
    }
}

TEST_F(Online, PlainHttpGoesOnlyToThisMachine) {
    install(std::nullopt);
    // 127.0.0.1 by another name would answer, were it asked.
    const auto refused =
        engine::service<engine::Http>().post({engine::replaceAll(server.url(), "127.0.0.1", "[::ffff:127.0.0.1]")});
    const auto allowed = engine::service<engine::Http>().post({server.url()});
    settle();
    EXPECT_EQ(refused->status, 0);
    EXPECT_EQ(allowed->status, 404);
}

TEST_F(Online, ASecondDevelopmentServerCannotTakeThePortOfOneThatRuns) {
    const std::string url = server.url();
    const int port = engine::parseInt(url.substr(url.rfind(':') + 1)).value();
    EXPECT_THAT([&] { const DevServer second(serverFolder.path, port); },
                testing::ThrowsMessage<std::runtime_error>(fmt::format("port {} is in use", port)));
}

TEST_F(Online, APlayMovesToASecondInstallationByItsID) {
    install(777);
    sync();
    game->tap("CloudBackup/Copy");
    game->wait(0.8F);
    const std::string id = game->machine.clipboard;
    game->tap("CloudBackup/Close");
    game->tap("Continue");
    game->waitForStage("home_desk");
    game->play().stamp = 888;
    // Going to the background saves and uploads, so the backup moves on from 777 to 888, the
    // number that the second installation has to show.
    game->minimiseBriefly();
    settle();

    install(std::nullopt);
    sync("not an id");
    EXPECT_TRUE(game->isShown("input_error"));
    game->tap("Result/Yes");
    game->tap("Link/No");
    sync(" " + id + " ");
    game->tap("Continue");
    game->waitForStage("home_desk");
    EXPECT_EQ(game->play().stamp, 888);
    EXPECT_EQ(GateKeeper::loadAll().cloudID, id);
}

TEST_F(Online, TheBootOffersANewerCopyInLocalTimeToEveryHand) {
    // A fixed zone with summer time: in July it is two hours ahead of UTC, so 10:00Z must show as
    // 12:00:00.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    const engine::Defer restoreZone = [] { unsetenv("TZ"); };
    install(1);
    sync();
    for (const auto& [hand, button, stamps] :
         {std::tuple(Hand::touch, "No", 2), {Hand::gamepad, "Yes", 1}, {Hand::mouse, "Yes", 1}}) {
        storePlay(2);
        PlayerDataSet older = GateKeeper::loadAll();
        older.cloudLastUpdateDT = *engine::DateTime::parse("2020-07-01T10:00:00Z");
        GateKeeper::saveAll(older, true);
        // Not launch(), which waits for the title, as the offer comes up before it. Each round
        // starts from 2 stamps here and 1 in the backup, so No keeps 2 and Yes brings 1.
        game->relaunch();
        game->use(hand);
        game->start();
        settle();
        EXPECT_TRUE(game->shows("This device: 2020/07/01 12:00:00"));
        game->tap(fmt::format("NewerBackup/{}", button));
        game->waitForScene("title");
        EXPECT_EQ(storedStamps(), stamps);
    }
    relaunch();  // With equal times nothing is asked.
}

TEST_F(Online, PlayMadeWhileTheBackupIsOffSurvivesSwitchingItOnAgainAndRemovingIt) {
    install(1);
    const std::string id = sync();
    game->tap("CloudBackup/Disable");
    storePlay(2);
    EXPECT_EQ(sync(), id);
    EXPECT_EQ(storedStamps(), 2);
    // Switching on again keeps the play here but does not send it yet, so the backup still holds
    // 1. The link after the removal is what uploads the 2.
    EXPECT_EQ(backupOf(id).currentPlayData->stamp, 1);

    game->tap("CloudBackup/Delete");
    tapAndSettle("ConfirmRemoval/Yes");
    EXPECT_TRUE(game->isShown("deleted"));
    EXPECT_FALSE(backupOf(id).currentPlayData || GateKeeper::loadAll().isCloudBackupOn());
    game->tap("Result/Yes");
    EXPECT_EQ(sync(), id);
    EXPECT_EQ(backupOf(id).currentPlayData->stamp, 2);
}

TEST_F(Online, AnEmptySaveNeverOverwritesABackedUpPlayAndAnUnreadableBackupChangesNothing) {
    install(5);
    const std::string id = sync();
    install(std::nullopt);
    game->wait(60);
    sync();
    game->tap("CloudBackup/Disable");
    sync(id);
    EXPECT_EQ(storedStamps(), 5);

    // Goes to the account that sync(id) logged in to. The game must then neither take the rubbish
    // nor write over it: the play here stays at 5, and backupOf() still throws at the end.
    CloudBackupProtocol::upload(engine::Application::owner(), "rubbish").forget();
    settle();
    relaunch();
    EXPECT_THAT(game->takeErrors(), ElementsAre(HasSubstr("cannot be read")));
    game->tap("Extras/Backup");
    game->tap("CloudBackup/Disable");
    sync();
    EXPECT_TRUE(game->isShown("backup_unreadable"));
    EXPECT_EQ(storedStamps(), 5);
    EXPECT_THROW(backupOf(id), std::runtime_error);
}

TEST_F(Online, ANewerBackupWithoutAPlayNeverReplacesThePlayHereOnThePanelOrAtBoot) {
    install(std::nullopt);
    const std::string id = sync();  // A fresh installation links an id before anyone plays.
    install(5);
    sync(id);
    EXPECT_EQ(storedStamps(), 5);
    EXPECT_EQ(GateKeeper::loadAll().cloudID, id);
    EXPECT_EQ(backupOf(id).currentPlayData.value_or(PlayDataSet()).stamp, 5);

    PlayerDataSet emptied;
    // Dated ahead of the play here, so the date alone would call for an offer; the missing play
    // has to prevent it.
    emptied.cloudLastUpdateDT = *engine::DateTime::parse("2030-01-01T00:00:00Z");
    CloudBackupProtocol::upload(engine::Application::owner(), GateKeeper::sealDocument(emptied)).forget();
    settle();
    game->relaunch();
    game->start();
    settle();
    EXPECT_FALSE(game->isShown("NewerBackup"));
    game->waitForScene("title");
    EXPECT_EQ(storedStamps(), 5);
}

TEST_F(Online, TheBackgroundUploadLogsInAgainForAnotherIDOrAfterARefusedTicket) {
    install(1);
    const std::string otherID = sync();
    install(2);
    const std::string id = sync();
    game->tap("CloudBackup/Close");
    game->tap("Continue");
    game->waitForStage("home_desk");
    const auto save = [&](int stamps) {
        game->play().stamp = stamps;
        game->minimiseBriefly();
        settle();
    };
    // Moves the login to the other ID behind the game's back. An upload that merely used the open
    // session would put the 3 into otherID, which has to stay at 1.
    backupOf(otherID);
    save(3);
    EXPECT_EQ(backupOf(otherID).currentPlayData->stamp, 1);
    EXPECT_EQ(backupOf(id).currentPlayData->stamp, 3);

    answer(updatePath, {401, R"({"code":401,"status":"No","error":"Expired","errorCode":1074,"errorMessage":""})"});
    save(4);
    EXPECT_FALSE(CloudBackupProtocol::isLoggedInAs(id));
    behave();
    save(5);
    EXPECT_EQ(backupOf(id).currentPlayData->stamp, 5);
}

TEST_F(Online, OnlyALostAccountDropsTheCloudIDAtBoot) {
    install(1);
    const std::string id = sync();
    for (const Reply& reply : badReplies()) {
        game->relaunch();
        // Set between the relaunch and the launch, so that the boot's own login meets the bad
        // reply.
        answer(loginPath, reply);
        launch();
        EXPECT_EQ(GateKeeper::loadAll().cloudID, id) << reply.status;
    }
    behave();
    // Now the server itself no longer knows the account, and this time the ID has to go while the
    // play stays.
    std::filesystem::remove_all(serverFolder.path / "backups");
    relaunch();
    EXPECT_EQ(GateKeeper::loadAll().cloudID, "");
    EXPECT_EQ(storedStamps(), 1);
}

TEST_F(Online, ABadReplyAtAnyStepOfThePanelLeavesTheSaveWholeAndThePanelUsable) {
    install(9);
    const std::string id = sync();
    for (const char* path : {loginPath, updatePath}) {
        for (const Reply& reply : badReplies()) {
            answer(path, reply);
            game->tap("CloudBackup/Delete");
            tapAndSettle("ConfirmRemoval/Yes");
            EXPECT_TRUE(game->isShown("signin_error")) << path << reply.status;
            game->tap("Result/Yes");
            EXPECT_EQ(GateKeeper::loadAll().cloudID, id);
        }
    }
    for (const char* path : {loginPath, updatePath}) {
        for (const Reply& reply : badReplies()) {
            install(9);
            answer(path, reply);
            sync();
            // A failed login is answered on the panel and logs no error, while a failed upload
            // logs one and leaves no Result to close. In both cases the date stays unset, so
            // nothing counts as backed up.
            EXPECT_EQ(game->takeErrors().size(), path == updatePath ? 1 : 0);
            if (path == loginPath) game->tap("Result/Yes");
            game->tap("Link/No");
            EXPECT_EQ(storedStamps(), 9);
            EXPECT_EQ(GateKeeper::loadAll().cloudLastUpdateDT, engine::DateTime());
        }
    }
}

TEST_F(Online, ASupportRequestCarriesTheSaveAndAPINBringsItToAnotherInstallation) {
    install(42);
    game->tap("Extras/Support");
    game->tap("HelpDesk/Send");
    EXPECT_TRUE(game->isShown("no_email"));
    game->press(engine::GamepadButton::South);
    EXPECT_FALSE(game->isShown("no_email")) << "The back button takes the answer away first.";
    EXPECT_TRUE(game->isShown("HelpDesk/Send"));
    fill("Writing/Email", "odile+9@example.org");
    fill("HelpDesk/Letter", "蛙 & é🐸=!");
    tapAndSettle("HelpDesk/Send");
    EXPECT_TRUE(game->isShown("sent"));
    const auto request = engine::Json::parse(engine::readFile(serverFolder.path / "requests/1.json"));
    // The emoji is dropped, while & and = arrive as typed; unescaped they would split a form body.
    // The plus in the address is tested by the later fetch, which has to match the address stored
    // from this request.
    EXPECT_EQ(request["text"].asString(), "蛙 & é=!");
    EXPECT_EQ(request["deviceModel"].asString(), "Test Model");
    DevServer::prepareSave(serverFolder.path, request["email"].asString(), "1234",
                           engine::readFile(serverFolder.path / "requests/1.save"));

    install(7);
    const std::string ownID = sync();
    game->tap("CloudBackup/Close");
    game->tap("Extras/Support");
    game->tap("HavePin");
    fill("Fetching/Email", "odile+9@example.org");
    fill("Pin", "123");
    tapAndSettle("Fetch");
    EXPECT_TRUE(game->isShown("no_such_save"));
    game->tap("HelpDeskAnswer/Yes");
    // Each reply must leave the 7 stamps alone. The text has to match exactly, so -2 is a known
    // answer and the same with a leading space is not. Even a code made by GateKeeper is refused
    // when it holds no play.
    for (const auto& [reply, message] : {std::pair(Reply{404}, "unreachable"),
                                         {{204}, "server_error"},
                                         {{200, " -2"}, "unknown_reply"},
                                         {{200, "-2"}, "no_pin"},
                                         {{200, std::string(40, 'x')}, "unreadable"},
                                         {{200, GateKeeper::createEmptyPlayDataCode(), true}, "unreachable"},
                                         {{200, GateKeeper::createEmptyPlayDataCode()}, "unreadable"},
                                         {{stallStatus}, "unreachable"}}) {
        answer("/helpdesk/recieve.php", reply);
        tapAndSettle("Fetch");
        EXPECT_TRUE(game->isShown(message)) << reply.body;
        game->tap("HelpDeskAnswer/Yes");
        EXPECT_EQ(storedStamps(), 7);
    }
    behave();
    game->tap("Pin");
    // The field still holds 123, so a 4 at its end makes 1234, the PIN that prepareSave() was
    // given.
    game->type(engine::EditCommand::End);
    game->type("4");
    {
        // Gets in the way of the preferences file, so storing the received save fails and the
        // notice comes up. The block ends this, and the save goes through afterwards.
        const OtherWriter otherCopy(game->dataFolder() / engine::Preferences::fileName);
        tapAndSettle("Fetch");
        game->tap("SaveNotice/Yes");
    }
    EXPECT_THAT(game->takeErrors(), ElementsAre(HasSubstr("Could not save")));
    game->wait(1);
    EXPECT_TRUE(game->isShown("received_waiting")) << "The title waits until the player has read it.";
    game->tap("HelpDeskAnswer/Yes");
    game->waitUntil("the title is back", [&] { return game->canPress("Continue"); });
    EXPECT_EQ(storedStamps(), 42);
    EXPECT_EQ(GateKeeper::loadAll().cloudID, ownID);
}

TEST_F(Online, NothingPrivateReachesTheLog) {
    install(3);
    const std::string id = sync();
    game->tap("CloudBackup/Disable");
    PlayerDataSet newer = GateKeeper::loadAll();
    // A later date than the backup's makes sync() upload rather than fetch, so the whole save
    // travels in a request.
    newer.cloudLastUpdateDT = *engine::DateTime::parse("2030-01-01T00:00:00Z");
    GateKeeper::saveAll(newer, true);

    std::vector<std::string> log;
    const engine::LogSink former = engine::redirectLog([&](engine::LogLevel level, std::string_view line) {
        log.emplace_back(line);
        if (former) former(level, line);
    });
    const engine::Defer restore = [&] { engine::redirectLog(former); };
    // A service that quotes the whole request back in its message, ticket and save included.
    auto sent = std::make_shared<DevServer::Request>();
    server.interfere([sent](const DevServer::Request& request) -> std::optional<Reply> {
        if (request.path != updatePath) return std::nullopt;
        *sent = request;
        const engine::Json error = engine::Json::Members{{"code", 400},
                                                         {"status", "BadRequest"},
                                                         {"error", "InvalidParams"},
                                                         {"errorCode", 1000},
                                                         {"errorMessage", request.ticket + ' ' + request.body}};
        return Reply{400, error.text()};
    });
    sync();
    EXPECT_EQ(game->takeErrors().size(), 1);
    game->tap("Link/No");
    game->tap("CloudBackup/Close");

    const std::string email = "odile+9@example.org";
    const std::string pin = "73915084";
    game->tap("Extras/Support");
    fill("Writing/Email", email);
    fill("HelpDesk/Letter", "hello");
    tapAndSettle("HelpDesk/Send");
    game->tap("HelpDeskAnswer/Yes");
    game->tap("HavePin");
    fill("Fetching/Email", email);
    fill("Pin", pin);
    tapAndSettle("Fetch");
    EXPECT_TRUE(game->isShown("no_such_save"));

    const auto& configuration = GateKeeper::configuration();
    // An empty ticket would be found in every line, and it would also mean that no upload had
    // reached the handler.
    ASSERT_FALSE(sent->ticket.empty());
    const std::string uploaded = engine::Json::parse(sent->body)["Data"]["playData"].asString();
    // A slice from further inside the save catches a line that quotes it without its beginning.
    // The ID is searched for without dashes too, as the login sends it that way.
    for (const std::string& secret :
         {id, engine::replaceAll(id, "-", ""), sent->ticket, email, pin, configuration.hupPath, configuration.hdlPath,
          uploaded.substr(40, 40), GateKeeper::loadAllDataCode().substr(40, 40)})
        EXPECT_THAT(log, testing::Each(testing::Not(HasSubstr(secret)))) << secret;
}

TEST_F(Online, WithoutSettingsOrANetworkTheGameSaysSo) {
    install(1);
    game->tap("Extras/Privacy");
    EXPECT_THAT(game->machine.openedUrls, ElementsAre(server.url() + "/policy.html"));
    game->machine.isOnline = false;
    EXPECT_EQ(GateKeeper::helpSend("a@example.org", "hello").result(), -13);

    // Emptied rather than removed, to stand for a build without settings; the fixture's destructor
    // unsets both.
    for (const char* setting : {"TOLVANE_BACKEND_TITLE", "TOLVANE_HELPDESK_URL"}) setenv(setting, "", 1);
    game->tap("Extras/Privacy");
    EXPECT_TRUE(game->isShown("unreachable"));
    game->tap("HelpDeskAnswer/Yes");
    sync();
    EXPECT_TRUE(game->isShown("signin_error"));
}

}  // namespace
}  // namespace Kelvara::tolvane
