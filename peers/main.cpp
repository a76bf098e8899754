// quendle-peers: the game's network peers as one local server process (see LocalPeers). It
// prints the settings file that points the game at them, then one line per request until it is
// interrupted. The certificates are made fresh at each start and removed at exit, as is the
// settings file it wrote.
#include <csignal>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/Files.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsFile.h"
#include "game/meta/profile/GameBackendSettings.h"
#include "game/social/chat/ChatSettings.h"
#include "peers/LocalPeers.h"

namespace {

constexpr std::string_view usage =
    "Usage: quendle-peers [--settings-out FILE] [--codes PATH=CODE,...]... [--social-account ...]\n"
    "Serves the game's network peers on 127.0.0.1 with a test CA made for this run, prints the\n"
    "settings file that points the game at them (and writes it to FILE), then one line per\n"
    "request until interrupted. --codes makes a backend operation answer these return codes in\n"
    "turn (\"none\": no answer), the last one again after, e.g. --codes /app/purchaseProduct=-1,0.\n"
    "--social-account USERID:NICKNAME:TROPHIES makes a social login belong to that other account\n"
    "(by default it belongs to the player's own).\n";

// The backend signs its replies with the prefix the game's own settings asset names.
std::string RequestHashPrefix() {
    const auto shipped = engine::Settings::Load<quendle::GameBackendSettings>(engine::SettingsFile{});
    return shipped ? shipped->requestHashPrefix : std::string();
}

// The chat room shares the cipher key and IV of the game's own settings asset.
quendle::ChatSettings ShippedChat() {
    const auto shipped = engine::Settings::Load<quendle::ChatSettings>(engine::SettingsFile{});
    return shipped ? *shipped : quendle::ChatSettings{};
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path settingsOut;
    std::vector<std::string_view> codes;
    std::string_view socialAccount;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--settings-out" && i + 1 < argc) {
            settingsOut = argv[++i];
        } else if (argument == "--codes" && i + 1 < argc) {
            codes.emplace_back(argv[++i]);
        } else if (argument == "--social-account" && i + 1 < argc) {
            socialAccount = argv[++i];
        } else {
            std::fputs(usage.data(), argument == "--help" ? stdout : stderr);
            return argument == "--help" ? 0 : 2;
        }
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    // Blocked before the servers start their threads, so only the wait below takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // A server that cannot start (no socket, no port, no certificate) says why, for scripts/play.sh
    // to report before it runs the game offline.
    const quendle::ChatSettings chat = ShippedChat();
    std::unique_ptr<peers::LocalPeers> started;
    try {
        started = std::make_unique<peers::LocalPeers>(RequestHashPrefix(), chat.cipherKey, chat.cipherIv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quendle-peers: cannot start: %s\n", error.what());
        return 1;
    }
    peers::LocalPeers& localPeers = *started;
    for (const std::string_view scripted : codes) {
        if (!localPeers.Backend().ScriptCodes(scripted)) {
            std::fprintf(stderr, "quendle-peers: --codes %.*s is not PATH=CODE,...\n",
                         static_cast<int>(scripted.size()), scripted.data());
            return 2;
        }
    }
    if (!socialAccount.empty() && !localPeers.ScriptSocialAccount(socialAccount)) {
        std::fprintf(stderr, "quendle-peers: --social-account %.*s is not USERID:NICKNAME:TROPHIES\n",
                     static_cast<int>(socialAccount.size()), socialAccount.data());
        return 2;
    }
    const std::string settings = localPeers.SettingsText();
    if (!settingsOut.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(settingsOut.parent_path(), ignored);
        if (const auto written = engine::Files::WriteAllText(settingsOut, settings); !written) {
            std::fprintf(stderr, "quendle-peers: %s\n", written.Error().c_str());
            return 1;
        }
    }
    const std::string where = settingsOut.empty() ? "" : " (written to " + settingsOut.string() + ")";
    std::printf("The game's peers are serving; this settings file points the game at them%s:\n%s",
                where.c_str(), settings.c_str());
    std::printf("TLS WebSocket server (echoes every frame): %s\n", localPeers.WebSocketUrl().c_str());
    std::printf("Guild chat rooms: wss://127.0.0.1:%d/quendlechat\n", localPeers.Chat().Port());
    std::printf("Run the game against them with: quendle --wall-clock --settings FILE\n");

    const timespec poll{0, 200'000'000};
    while (sigtimedwait(&stopSignals, nullptr, &poll) < 0) {
        for (const std::string& line : localPeers.NewActivity()) {
            std::printf("%s\n", line.c_str());
        }
    }
    if (!settingsOut.empty()) {
        std::error_code ignored;
        std::filesystem::remove(settingsOut, ignored);
    }
    std::printf("Stopped\n");
    return 0;
}
