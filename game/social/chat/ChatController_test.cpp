/*
 * Drives ChatController against a local room peer that holds the same key and IV, over a
 * connection that trusts the test CA file. The fixture installs the settings, creates the
 * controller in an engine world and records what its events raise in a Raised. Tests act on the
 * controller or the peer, then pump the main thread until the expected effect shows. Because
 * frames arrive in order, a marker chat frame sent after the frame under test proves that one was
 * handled, even when it raises nothing.
 */
#include "game/social/chat/ChatController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/net/UrlEscape.h"
#include "engine/runtime/Engine.h"
#include "game/social/chat/ChatSettings.h"
#include "game/social/chat/Cipher.h"
#include "plugins/VeltoLogController.h"
#include "tests/peers/ChatRoomPeer.h"
#include "tests/peers/Pump.h"
#include "tests/peers/TestCertificates.h"

namespace quendle {
namespace {

constexpr const char* Key = "Kx7gqTRw2pLm9sVb4nCd8fHj";
constexpr const char* Iv = "Zt3wQ9aB";
constexpr const char* UserId = "user-4711";
constexpr const char* Nickname = "Brick Queen";
constexpr const char* Room = "guild-17";

// The type is a plain int so tests can also make types outside the enum, such as 42. The result is
// the JSON text before enciphering.
std::string Wrapper(int type, const std::string& data) {
    return engine::RecordJson::ToText(ChatMessageWrapperDTO(static_cast<ChatMessageTypes>(type), data));
}

// Type 4 is UpdateChat. Chat("u2", "one") names its sender "u2-name".
std::string Chat(const std::string& sender, const std::string& text) {
    return Wrapper(4, UpdateChatMessageDTO(sender, sender + "-name", text).ToJson());
}

// What the controller raised, in order, and whether every handler ran on the main thread.
struct Raised {
    int connected = 0;
    int disconnected = 0;
    int errors = 0;
    // Each entry copies the history as it stood at the event, since the controller's own list
    // keeps growing; the int is the online count.
    std::vector<std::pair<std::vector<ChatMessageDTO>, int>> histories;
    // The record is kept as its JSON text, because the handler gets only a reference to it.
    std::vector<std::pair<ChatMessageTypes, std::string>> messages;
    // Overwritten at each disconnect, so it describes the latest one.
    bool historyEmptyAtDisconnect = false;
    // Once set it stays set, so one check at the end of a test covers all handlers that ran before
    // it.
    bool offMainThread = false;
};

class ChatControllerTest : public ::testing::Test {
protected:
    // Only the controller gets this key; the peer keeps Key, so a derived fixture can give the
    // controller a key of its own.
    explicit ChatControllerTest(std::string key = Key) {
        ChatSettings settings;
        settings.host = "127.0.0.1";
        settings.port = peer.Port();
        settings.cipherKey = std::move(key);
        settings.cipherIv = Iv;
        settings.caFile = peers::TestCertificates::Get().CaFile().string();
        // Must come before the controller is made, because Awake takes the settings that are
        // current at that moment.
        ChatSettings::SetCurrent(settings);
        chat = &engine.GetWorld().CreateObject("ChatController").AddComponent<ChatController>();
        const auto mainThread = std::this_thread::get_id();
        const auto check = [this, mainThread] {
            raised.offMainThread |= std::this_thread::get_id() != mainThread;
        };
        chat->ChatServerConnected.Add([this, check] {
            check();
            ++raised.connected;
        });
        chat->ChatServerDisconnected.Add([this, check] {
            check();
            ++raised.disconnected;
            // Read inside the handler, because a connect made from a later handler would change
            // both values.
            raised.historyEmptyAtDisconnect = chat->ChatHistory().empty() && !chat->IsConnectedToChatServer();
        });
        chat->ChatServerErrorOccured.Add([this, check] {
            check();
            ++raised.errors;
        });
        chat->ChatHistoryReceived.Add([this, check](const std::vector<ChatMessageDTO>& history, int online) {
            check();
            raised.histories.emplace_back(history, online);
        });
        chat->ChatMessageReceived.Add([this, check](ChatMessageTypes type, const BaseChatMessageDTO& record) {
            check();
            raised.messages.emplace_back(type, record.ToJson());
        });
    }

    // The settings outlive the fixture, so they are reset to keep this peer's port and key from
    // the next test.
    ~ChatControllerTest() override { ChatSettings::SetCurrent(ChatSettings{}); }

    bool Pump(const std::function<bool()>& done) { return peers::PumpUntil(engine.MainThread(), done); }

    // Connected and welcomed.
    void Join() {
        // Waits for the welcome, not just the open socket. The wait ends at once if a history was
        // already recorded, so this suits only the first welcome of a test. A failed assertion
        // here returns from Join alone, and the test goes on.
        chat->ConnectToChatServer(UserId, Nickname, Room);
        ASSERT_TRUE(Pump([&] { return !raised.histories.empty(); }));
        ASSERT_TRUE(chat->IsConnectedToChatServer());
    }

    // A frame the room sends; returns once it was handled, when a marker chat frame sent after
    // it has arrived.
    void Deliver(const std::string& text) {
        // Needs an open connection. The marker is itself a chat message, so every call adds one
        // entry to the history and one to the raised messages; the counts in the tests include it.
        const int before = Markers();
        peer.SendText(Room, text);
        peer.SendWrapper(Room, Chat("marker", "after"));
        ASSERT_TRUE(Pump([&] { return Markers() > before; }));
    }

    // Enciphered here because SendText passes text on as it is, while SendWrapper takes the plain
    // wrapper.
    std::string Frame(const std::string& sender, const std::string& text) {
        return *peer.Encipher(Chat(sender, text));
    }

    // Recognises markers by sender id alone, so no test may use "marker" as a sender of its own.
    int Markers() const {
        return static_cast<int>(
            std::count_if(raised.messages.begin(), raised.messages.end(), [](const auto& message) {
                return message.second.find(R"("senderId":"marker")") != std::string::npos;
            }));
    }

    // Gives the number as text so several types can be joined and compared at once, as in "489".
    std::string Type(const ChatMessageDTO& entry) {
        return std::to_string(static_cast<int>(entry.messageType));
    }

    // Declared before the engine, so it is listening when the constructor asks for its port and is
    // destroyed after the engine.
    peers::ChatRoomPeer peer{Key, Iv};
    engine::Engine engine;
    // Points to the component made in the engine's world; the fixture never deletes it.
    ChatController* chat = nullptr;
    Raised raised;
};

TEST_F(ChatControllerTest, TheQueryCarriesEachValueEncipheredAndASecondConnectWhileOpenOpensNothing) {
    Join();
    ASSERT_EQ(peer.Connections().size(), 1U);
    const auto connection = peer.Connections()[0];
    EXPECT_EQ(connection.path, "/quendlechat");
    EXPECT_EQ(connection.queryNames, (std::vector<std::string>{"userId", "nickname", "roomId"}));
    EXPECT_EQ(connection.userId, UserId);
    EXPECT_EQ(connection.nickname, Nickname);
    EXPECT_EQ(connection.roomId, Room);
    EXPECT_EQ(raised.connected, 1);
    ASSERT_EQ(raised.histories.size(), 1U);
    EXPECT_EQ(raised.histories[0].second, 1);

    peer.SendWrapper(Room, Chat("u2", "first"));
    // Waits on the history itself, as this frame is sent without a marker.
    ASSERT_TRUE(Pump([&] { return chat->ChatHistory().size() == 1; }));
    chat->ConnectToChatServer(UserId, Nickname, Room);
    // Shows that the first connection still works after the second connect call, and gives a
    // wrongly opened one time to reach the peer.
    Deliver(Frame("u2", "second"));
    EXPECT_EQ(peer.Connections().size(), 1U);
    // "first", "second" and the marker of the one Deliver call.
    EXPECT_EQ(chat->ChatHistory().size(), 3U);
    EXPECT_FALSE(raised.offMainThread);
}

TEST_F(ChatControllerTest, SentNoticesAndChatReachTheServiceAsTheExactWrapper) {
    Join();
    // The caller escapes the message before it goes into the record: "hi & bye" becomes
    // "hi+%26+bye", and the controller sends that text unchanged.
    chat->SendTextMessageToChatServer(
        ChatMessageTypes::UpdateChat,
        UpdateChatMessageDTO(UserId, Nickname, engine::UrlEscape::Escape("hi & bye")));
    chat->SendTextMessageToChatServer(ChatMessageTypes::UpdateGuild, UpdateGuildMessageDTO(UserId, Nickname));
    // The bare form sends the enciphered text without a wrapper.
    chat->SendTextMessageToChatServer("bare text");
    ASSERT_TRUE(peer.WaitForFrames(3));
    const auto frames = peer.ReceivedFrames();
    EXPECT_EQ(
        frames[0].plainText,
        R"({"messageType":4,"messageData":"{\"senderId\":\"user-4711\",\"senderName\":\"Brick Queen\",\"message\":\"hi+%26+bye\"}"})");
    EXPECT_EQ(
        frames[1].plainText,
        R"({"messageType":7,"messageData":"{\"senderId\":\"user-4711\",\"senderName\":\"Brick Queen\"}"})");
    EXPECT_EQ(frames[2].plainText, "bare text");
    EXPECT_EQ(frames[0].userId, UserId);
    // Sent messages are not kept.
    EXPECT_TRUE(chat->ChatHistory().empty());
}

TEST_F(ChatControllerTest, TheWelcomeKeepsChatAndHelpOnlyAndLaterFramesAppendAndRaise) {
    std::vector<std::string> history;
    // One entry for each type from 2 to 9, with the type in the sender id, so the test can tell
    // which ones survive.
    for (int type = 2; type <= 9; ++type) {
        history.push_back(Wrapper(type, R"({"senderId":"s)" + std::to_string(type) + R"(","message":"m"})"));
    }
    // Set before joining, because the welcome carries the history the room has at that time.
    peer.SetHistory(Room, history);
    Join();
    ASSERT_EQ(raised.histories.size(), 1U);
    const auto& [entries, online] = raised.histories[0];
    ASSERT_EQ(entries.size(), 3U);
    // Of the eight entries only types 4, 8 and 9 are kept, in the order they were sent.
    EXPECT_EQ(Type(entries[0]) + Type(entries[1]) + Type(entries[2]), "489");
    EXPECT_EQ(entries[2].messageDto->senderId, "s9");
    EXPECT_EQ(online, 1);
    // Entries that come with the welcome are reported through the history event and not raised one
    // by one.
    EXPECT_TRUE(raised.messages.empty());

    Deliver(Frame("u2", "later"));
    // The frame and its marker; the history then holds 3 + 2 = 5 entries.
    ASSERT_EQ(raised.messages.size(), 2U);
    EXPECT_EQ(raised.messages[0].first, ChatMessageTypes::UpdateChat);
    EXPECT_EQ(raised.messages[0].second, R"({"senderId":"u2","senderName":"u2-name","message":"later"})");
    EXPECT_EQ(chat->ChatHistory().size(), 5U);

    // A second welcome on one connection appends to the first.
    peer.SendWrapper(Room,
                     Wrapper(1, R"({"chatHistory":[)" + Chat("u3", "again") + R"(],"onlineUserCount":4})"));
    ASSERT_TRUE(Pump([&] { return raised.histories.size() == 2; }));
    // The five entries so far plus the one in this welcome.
    EXPECT_EQ(raised.histories[1].first.size(), 6U);
    EXPECT_EQ(raised.histories[1].second, 4);

    // An unknown type raises an empty base record and keeps nothing.
    peer.SendWrapper(Room, Wrapper(42, R"({"senderId":"x"})"));
    ASSERT_TRUE(Pump([&] { return raised.messages.size() == 3; }));
    EXPECT_EQ(static_cast<int>(raised.messages[2].first), 42);
    // The sender "x" is gone because the data of an unknown type is not read.
    EXPECT_EQ(raised.messages[2].second, R"({"senderId":"","senderName":""})");
    EXPECT_EQ(chat->ChatHistory().size(), 6U);
}

TEST_F(ChatControllerTest, BadFramesAreDroppedWithOneWarningAndTheConnectionStaysOpen) {
    Join();
    // Dropping the last four characters removes a whole Base64 group, so the text still decodes,
    // but no longer to full cipher blocks.
    const std::string block = *peer.Encipher("12345678");
    // Ordered from the outer layer inwards: each frame passes the checks before the one it is
    // meant to fail. The foreign key has the same length as the peer's, so the padding fails and
    // not the key.
    const std::string cases[] = {
        "not base64 at all",
        block.substr(0, block.size() - 4),                       // Base64 of no whole block
        *Cipher::Encrypt("{}", "0123456789abcdefghijklmn", Iv),  // deciphers to bad padding
        *peer.Encipher("secret words"),                          // not JSON
        *peer.Encipher(R"({"messageType":"four"})"),             // not a wrapper
        *peer.Encipher(Wrapper(4, "secret words")),              // not the type's record
        *peer.Encipher(Wrapper(1, R"({"chatHistory":5})")),      // not a welcome
    };
    for (const std::string& frame : cases) {
        // A new capture for each frame, so the count of one below belongs to that frame alone.
        engine::LogCapture log;
        Deliver(frame);
        // Cipher, ChatFrames and the controller each word their warnings differently; the sum
        // shows that exactly one of them spoke.
        EXPECT_EQ(log.Count("\n\nCipher.") + log.Count("ChatFrames: ") + log.Count("ChatController: a "), 1)
            << frame;
        EXPECT_FALSE(log.Contains("secret"));
    }
    // A binary frame raises no error and adds nothing to the history.
    peer.SendBinary(Room, "binary");
    Deliver(Frame("u2", "still here"));
    EXPECT_TRUE(chat->IsConnectedToChatServer());
    EXPECT_EQ(raised.errors, 0);
    // Seven markers from the loop, then "still here" and its marker, make nine.
    EXPECT_EQ(chat->ChatHistory().size(), std::size(cases) + 2);

    // A frame above the client's limit ends the connection as every failure does.
    peer.SendText(Room, std::string(1024 * 1024 + 1, 'A'));
    // Pumps directly instead of using Deliver, since no marker can arrive once the connection has
    // ended.
    ASSERT_TRUE(Pump([&] { return raised.disconnected == 1; }));
    EXPECT_EQ(raised.errors, 1);
}

TEST_F(ChatControllerTest, ACloseClearsTheHistoryBeforeTheDisconnectAndAConnectFromItStartsAfresh) {
    Join();
    Deliver(Frame("u2", "one"));
    ASSERT_FALSE(chat->ChatHistory().empty());
    chat->ChatServerDisconnected.Add([this] {
        // Runs after the fixture's handler, which has already counted this close. The test for 1
        // limits the reconnect to the first close; otherwise the later closes would reconnect too.
        if (raised.disconnected == 1) {
            chat->ConnectToChatServer(UserId, Nickname, Room);
        }
    });
    peer.CloseRoom(Room, 1001);
    ASSERT_TRUE(Pump([&] { return raised.histories.size() == 2; }));
    EXPECT_TRUE(raised.historyEmptyAtDisconnect);
    // Still one: the connection that ended reports nothing more after the new one has begun.
    EXPECT_EQ(raised.disconnected, 1);
    EXPECT_EQ(raised.connected, 2);
    // The new connection's history is the new welcome's alone.
    EXPECT_EQ(raised.histories[1].first.size(), 0U);

    // The guild-leave notice makes the service end the connection; the client's own close too.
    chat->SendTextMessageToChatServer(ChatMessageTypes::LeaveGuild, LeaveGuildMessageDTO(UserId, Nickname));
    ASSERT_TRUE(Pump([&] { return raised.disconnected == 2; }));
    EXPECT_FALSE(chat->IsConnectedToChatServer());
    // The count is now 2, so the handler above no longer reconnects and this call has to.
    chat->ConnectToChatServer(UserId, Nickname, Room);
    ASSERT_TRUE(Pump([&] { return raised.connected == 3; }));
    chat->DisconnectFromChatServer();
    ASSERT_TRUE(Pump([&] { return raised.disconnected == 3; }));
    EXPECT_TRUE(peer.WaitForOpenCount(0));
    // Closes by the service and by the client alike are no errors.
    EXPECT_EQ(raised.errors, 0);
}

TEST_F(ChatControllerTest, ARefusedHandshakeReportsItsStatusAndAnAbandonedAttemptLeavesTheNewerAlone) {
    peer.RefuseUpgrades(403);
    chat->ConnectToChatServer(UserId, Nickname, Room);
    // A failed attempt raises both events, although it never connected.
    ASSERT_TRUE(Pump([&] { return raised.errors == 1 && raised.disconnected == 1; }));
    EXPECT_NE(chat->LastErrorText().find("Status Code from Server: 403"), std::string::npos)
        << chat->LastErrorText();
    EXPECT_FALSE(chat->IsConnectedToChatServer());

    peer.RefuseUpgrades(0);
    // Holds one handshake unanswered, so the next attempt stays pending.
    peer.StallUpgrades(1);
    chat->ConnectToChatServer(UserId, Nickname, "room-of-the-stalled");
    // The refused attempt counts as the first, the stalled one as the second.
    ASSERT_TRUE(peer.WaitForConnections(2));
    // Connects while the stalled attempt is pending, which abandons it.
    Join();
    Deliver(Frame("u2", "kept"));
    EXPECT_EQ(raised.connected, 1);
    // Errors and disconnects both stay at the one from the refusal, so the abandoned attempt
    // raised neither.
    EXPECT_EQ(raised.errors, 1);
    EXPECT_EQ(raised.disconnected, 1);
    EXPECT_EQ(chat->ChatHistory().size(), 2U);
    EXPECT_TRUE(chat->IsConnectedToChatServer());
}

// The key has an allowed length of 16 bytes, yet the cipher refuses it.
class UnusableKeyChatTest : public ChatControllerTest {
protected:
    UnusableKeyChatTest() : ChatControllerTest("abcdefghabcdefgh") {}
};

TEST_F(UnusableKeyChatTest, AKeyThatCannotEncipherOpensNothingAndFailsOnTheNextFrame) {
    engine::LogCapture log;
    // Called again because the fixture made the controller before this capture began.
    chat->Awake();
    EXPECT_EQ(log.Count("cipher settings cannot be used"), 1);
    EXPECT_FALSE(log.Contains("abcdefgh"));
    chat->ConnectToChatServer(UserId, Nickname, Room);
    // Nothing is raised inside the connect call itself; the error comes only once the main thread
    // is pumped.
    EXPECT_EQ(raised.errors, 0);
    ASSERT_TRUE(Pump([&] { return raised.errors == 1; }));
    EXPECT_TRUE(peer.Connections().empty());
    EXPECT_FALSE(chat->IsConnectedToChatServer());
}

TEST_F(ChatControllerTest, NoLogLineCarriesTheUserTheKeyTheQueryOrTheFrames) {
    // A static switch shared by all tests, so it is turned off again below.
    velto::VeltoLogController::IsLoggingEnabled = true;
    engine::LogCapture log;
    Join();
    chat->SendTextMessageToChatServer(ChatMessageTypes::UpdateChat,
                                      UpdateChatMessageDTO(UserId, Nickname, "words"));
    peer.WaitForFrames(1);
    Deliver(Frame("u2", "words"));
    // Provokes a warning, so the lines checked include one about a bad frame.
    Deliver("garbage");
    chat->DisconnectFromChatServer();
    ASSERT_TRUE(Pump([&] { return raised.disconnected == 1; }));
    velto::VeltoLogController::IsLoggingEnabled = false;
    // The user id is looked for in plain, enciphered and escaped form, as the query carries it in
    // the last. "userId=" finds the query whatever its values are.
    const std::string secrets[] = {UserId,
                                   Nickname,
                                   Key,
                                   Iv,
                                   "words",
                                   *Cipher::Encrypt(UserId, Key, Iv),
                                   engine::UrlEscape::Escape(*Cipher::Encrypt(UserId, Key, Iv)),
                                   "userId="};
    for (const auto& line : log.Lines()) {
        for (const std::string& secret : secrets) {
            EXPECT_EQ(line.message.find(secret), std::string::npos) << secret << " in " << line.message;
        }
    }
}

}  // namespace
}  // namespace quendle
