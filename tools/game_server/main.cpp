// The game-server stand-in: a TCP server on 127.0.0.1 that frames as the game
// server does and answers each request id from a scenario file of canned
// replies (see GameScenario.h).
//
//   game_server --scenario FILE [--port N] [--idle-seconds N] [--watch-stdin]
//
// Port 0 (the default) takes an ephemeral port; one line
// "game_server listening on 127.0.0.1:<port>" says where, once it is ready.
// It prints the id of every frame it receives and nothing of their content
// (the account login carries the login ticket). It stops on SIGTERM/SIGINT,
// when stdin closes (--watch-stdin), or after --idle-seconds (300 unless given)
// without a connection, a frame or a reply.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <signal.h>
#include <string>
#include <thread>
#include <unistd.h>

#include "GameScenario.h"

namespace {

std::atomic<bool> g_stop(false);

void onSignal(int) { g_stop = true; }

bool positive(const char* text, long max, long& out) {
    if (text == nullptr || *text == '\0') return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || v < 0 || v > max) return false;
    out = v;
    return true;
}

int usage(const char* why) {
    if (why) std::fprintf(stderr, "game_server: %s\n", why);
    std::fprintf(stderr, "usage: game_server --scenario FILE [--idle-seconds N] [--watch-stdin]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scenarioPath;
    long idleSeconds = 300;
    bool watchStdin = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--scenario" && i + 1 < argc) {
            scenarioPath = argv[++i];
        } else if (a == "--idle-seconds" && i + 1 < argc) {
            if (!positive(argv[++i], 86400, idleSeconds) || idleSeconds == 0)
                return usage("--idle-seconds wants a positive number of seconds");
        } else if (a == "--watch-stdin") {
            watchStdin = true;
        } else if (a == "--help" || a == "-h") {
            usage(nullptr);
            return 0;
        } else {
            return usage(("unknown option " + a).c_str());
        }
    }
    if (scenarioPath.empty()) return usage("--scenario is required");
    GameScenario scenario;
    std::string error;
    if (!scenario.load(scenarioPath, error)) {
        std::fprintf(stderr, "game_server: %s\n", error.c_str());
        return 2;
    }
    signal(SIGTERM, onSignal);
    signal(SIGINT, onSignal);
    signal(SIGPIPE, SIG_IGN);

    LoopbackGameServer server{std::chrono::seconds(idleSeconds)};
    if (!server.listening()) {
        std::fprintf(stderr, "game_server: cannot listen on 127.0.0.1\n");
        return 1;
    }
    scenario.install(server);
    std::printf("game_server listening on %s:%u\n", server.host(), server.port());
    std::fflush(stdout);

    size_t logged = 0;
    while (!g_stop && !server.stopped()) {
        if (watchStdin) {
            struct pollfd p = {0, POLLIN, 0};
            if (poll(&p, 1, 0) > 0) {
                char buf[256];
                if (read(0, buf, sizeof buf) <= 0) break;
            }
        }
        const std::vector<LoopbackGameServer::Frame> frames = server.frames();
        for (; logged < frames.size(); ++logged) {
            const bool answered = scenario.onRequest.count(frames[logged].id) != 0;
            std::printf("game_server: request %u on connection %d%s\n", frames[logged].id, frames[logged].connection,
                        answered ? "" : " (no reply in the scenario)");
        }
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    server.stop();
    std::printf("game_server: stopped after %zu requests\n", logged);
    return 0;
}
