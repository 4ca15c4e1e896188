// The returning account's whole road as the host program plays it (launch,
// login, loading, the home scene, the chapter page, a chapter battle and its
// result, back to the home window), unpaced and paced at 60 frames a second.
// Each repetition starts its own game-server and account-server stand-ins on
// 127.0.0.1 (ephemeral ports, a fresh data and writable folder; they stop when
// their stdin closes, or after an idle minute) and times the host process from
// its start to its exit.
//
// The floor is what the road cannot do without, counted from the run's own
// output: a frame for each reply it received, the loading scene's check
// (kCheckSeconds of frames at 60 a second) and the fight's own frames (from
// the battle scene's opening to its result window's). Paced, those frames take
// a 60th of a second each; unpaced, each costs what a frame of the fight cost
// in the same run (the fight's wall time over its frames). Two figures a mode:
// the wall time over the floor's, and the frames played over the floor's.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "BenchRatio.h"
#include "QX_SceneLoading.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

const std::string kSource = QX_BENCH_SOURCE;
constexpr double kFrameRate = 60.0;

// A child process; its stdin a pipe whose closing tells the stand-ins to stop.
struct Child {
    pid_t pid = -1;
    int stdinFd = -1;  // our end of its stdin, or -1
    int stdoutFd = -1; // our end of its stdout and stderr, or -1 (they go to outFile)

    // outFile empty: stdout and stderr to a pipe read through stdoutFd.
    bool start(const std::vector<std::string>& args, const std::string& outFile, bool stdinPipe,
               const std::vector<std::string>& extraEnv) {
        int in[2] = {-1, -1}, out[2] = {-1, -1};
        if (stdinPipe && pipe2(in, O_CLOEXEC) != 0) return false;
        if (outFile.empty() && pipe2(out, O_CLOEXEC) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (stdinPipe) posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        else posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        if (outFile.empty()) {
            posix_spawn_file_actions_adddup2(&actions, out[1], 1);
            posix_spawn_file_actions_adddup2(&actions, out[1], 2);
        } else {
            posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            posix_spawn_file_actions_adddup2(&actions, 1, 2);
        }
        std::vector<std::string> argText = args;
        std::vector<char*> argv;
        for (std::string& a : argText) argv.push_back(&a[0]);
        argv.push_back(nullptr);
        std::vector<std::string> envText;
        for (char** e = environ; *e; ++e) envText.emplace_back(*e);
        envText.insert(envText.end(), extraEnv.begin(), extraEnv.end());
        std::vector<char*> envp;
        for (std::string& e : envText) envp.push_back(&e[0]);
        envp.push_back(nullptr);
        const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (stdinPipe) close(in[0]);
        if (outFile.empty()) close(out[1]);
        if (rc != 0) {
            pid = -1;
            if (stdinPipe) close(in[1]);
            if (outFile.empty()) close(out[0]);
            return false;
        }
        stdinFd = stdinPipe ? in[1] : -1;
        stdoutFd = outFile.empty() ? out[0] : -1;
        return true;
    }

    // Closes its stdin (a stand-in stops on that) and waits; killed after 10 s.
    int finish() {
        if (stdinFd >= 0) close(stdinFd);
        stdinFd = -1;
        if (stdoutFd >= 0) close(stdoutFd);
        stdoutFd = -1;
        if (pid <= 0) return -1;
        int status = 0;
        const auto end = Clock::now() + std::chrono::seconds(10);
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (Clock::now() > end) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    ~Child() { finish(); }
};

// Waits for a stand-in's "listening on 127.0.0.1:PORT" line in its log.
int portOf(const std::string& log) {
    const std::string mark = "listening on 127.0.0.1:";
    const auto end = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < end) {
        std::ifstream in(log);
        std::string line;
        while (std::getline(in, line)) {
            const size_t at = line.find(mark);
            if (at != std::string::npos) return std::atoi(line.c_str() + at + mark.size());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

// What one road printed, with the moments the fight began and ended.
struct RoadRun {
    bool done = false;
    std::string last;  // the last line (a stall names its step)
    double wall = 0;   // seconds from the host's start to its exit
    long frames = 0, requests = 0, replies = 0;
    long fightBegin = -1, fightEnd = -1;  // frames
    Clock::time_point fightBeginAt, fightEndAt;
};

// The frame number of "host: frame N: opened CLASS", or -1.
long openedAt(const std::string& line, const std::string& cls) {
    long frame = 0;
    char name[256];
    if (std::sscanf(line.c_str(), "host: frame %ld: opened %255s", &frame, name) != 2) return -1;
    return cls == name ? frame : -1;
}

bool playRoad(bool paced, RoadRun& run, std::string& error) {
    char tmpl[] = "/tmp/qx_bench_returning_XXXXXX";
    const char* made = mkdtemp(tmpl);
    if (made == nullptr) {
        error = "no temporary folder";
        return false;
    }
    const std::string dir = made;
    struct Cleanup {
        std::string dir;
        ~Cleanup() {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    } cleanup{dir};

    Child game, account, host;
    if (!game.start({QX_BENCH_GAME_SERVER, "--scenario", kSource + "tools/game_server/scenarios/returning.txt",
                     "--watch-stdin", "--idle-seconds", "60"},
                    dir + "/game.log", true, {})) {
        error = "the game server did not start";
        return false;
    }
    const int gamePort = portOf(dir + "/game.log");
    if (gamePort <= 0) {
        error = "the game server named no port";
        return false;
    }
    // The account server's list names the game server stand-in (both servers of the list).
    std::error_code ec;
    fs::copy(kSource + "tools/account_server/data", dir + "/data", fs::copy_options::recursive, ec);
    fs::create_directories(dir + "/writable", ec);
    {
        std::ofstream list(dir + "/data/servers.txt", std::ios::trunc);
        list << "2,本地一服,1,127.0.0.1," << gamePort << "\n1,本地二服,2,127.0.0.1," << gamePort;
    }
    if (!account.start({QX_BENCH_ACCOUNT_SERVER, "--data", dir + "/data", "--watch-stdin", "--idle-seconds", "60"},
                       dir + "/account.log", true, {})) {
        error = "the account server did not start";
        return false;
    }
    const int accountPort = portOf(dir + "/account.log");
    if (accountPort <= 0) {
        error = "the account server named no port";
        return false;
    }
    const std::string http = "http://127.0.0.1:" + std::to_string(accountPort) + "/";
    std::vector<std::string> args = {QX_BENCH_HOST, "--resources", kSource, "--steps",
                                     kSource + "tools/roads/returning.steps",
                                     "--setting", "account_server_address=" + http + "account/",
                                     "--setting", "notice_server_address=" + http + "notice/",
                                     "--setting", "loading_notice_address=" + http + "notice/loading_notice"};
    if (paced) args.push_back("--paced");

    const Clock::time_point begin = Clock::now();
    if (!host.start(args, "", false, {"QX_WRITABLE_DIR=" + dir + "/writable/"})) {
        error = "the host did not start";
        return false;
    }
    // Lines as they come, each seen when it arrives (the host flushes every frame).
    std::string pending;
    char buf[65536];
    const auto limit = begin + std::chrono::seconds(300);
    for (;;) {
        pollfd p{host.stdoutFd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) {
            if (Clock::now() > limit) break;
            continue;
        }
        const ssize_t n = read(host.stdoutFd, buf, sizeof buf);
        if (n <= 0) break;
        const Clock::time_point at = Clock::now();
        pending.append(buf, static_cast<size_t>(n));
        size_t nl;
        while ((nl = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            if (!line.empty()) run.last = line;
            long f;
            if (run.fightBegin < 0 && (f = openedAt(line, "QX_SceneGame")) >= 0) {
                run.fightBegin = f;
                run.fightBeginAt = at;
            } else if (run.fightBegin >= 0 && run.fightEnd < 0 && (f = openedAt(line, "QX_LayerResultPve")) >= 0) {
                run.fightEnd = f;
                run.fightEndAt = at;
            }
            char scene[256];
            double seconds = 0;
            if (std::sscanf(line.c_str(), "road done: %255s after %ld frames, %lf s, %ld requests, %ld replies", scene,
                            &run.frames, &seconds, &run.requests, &run.replies) == 5)
                run.done = true;
        }
    }
    const int code = host.finish();
    run.wall = std::chrono::duration<double>(Clock::now() - begin).count();
    game.finish();
    account.finish();
    if (!run.done || code != 0) {
        error = "the road did not end: " + run.last;
        return false;
    }
    if (run.fightBegin < 0 || run.fightEnd <= run.fightBegin) {
        error = "the road printed no fight";
        return false;
    }
    return true;
}

void BM_ReturningRoad(benchmark::State& state) {
    const bool paced = state.range(0) != 0;
    RoadRun last;
    for (auto _ : state) {
        RoadRun run;
        std::string error;
        if (!playRoad(paced, run, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(run.wall);
        last = run;
    }
    const long fightFrames = last.fightEnd - last.fightBegin;
    const long checkFrames = static_cast<long>(QX_SceneLoading::kCheckSeconds * kFrameRate + 0.5);
    const long floorFrames = last.replies + checkFrames + fightFrames;
    const double fightWall = std::chrono::duration<double>(last.fightEndAt - last.fightBeginAt).count();
    const double frameSeconds = paced ? 1.0 / kFrameRate : fightWall / static_cast<double>(fightFrames);
    state.counters["frames"] = static_cast<double>(last.frames);
    state.counters["replies"] = static_cast<double>(last.replies);
    state.counters["requests"] = static_cast<double>(last.requests);
    state.counters["fight_frames"] = static_cast<double>(fightFrames);
    state.counters["floor_frames"] = static_cast<double>(floorFrames);
    state.counters["frame_ms"] = frameSeconds * 1000.0;
    state.counters["wall_s"] = last.wall;
    state.counters["floor_s"] = static_cast<double>(floorFrames) * frameSeconds;
}
BENCHMARK(BM_ReturningRoad)->ArgName("paced")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

QX_BENCH_COUNTER_RATIO("unpaced road wall / floor", "BM_ReturningRoad/paced:0/iterations:1/manual_time", "wall_s",
                       "floor_s", 1.2);
QX_BENCH_COUNTER_RATIO("unpaced road frames / floor", "BM_ReturningRoad/paced:0/iterations:1/manual_time", "frames",
                       "floor_frames", 1.2);
QX_BENCH_COUNTER_RATIO("paced road wall / floor", "BM_ReturningRoad/paced:1/iterations:1/manual_time", "wall_s",
                       "floor_s", 1.2);
QX_BENCH_COUNTER_RATIO("paced road frames / floor", "BM_ReturningRoad/paced:1/iterations:1/manual_time", "frames",
                       "floor_frames", 1.2);

}  // namespace
