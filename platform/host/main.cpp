// The host program: starts the game library headless the way the Android
// application does (library load, JNI_OnLoad, the renderer's native init with
// a surface size), then drives the frame loop through the renderer's frame
// entry, printing each scene, window and layer as it opens. With a step file
// it plays a road through the game (see --help) and says where it ended.
//
// By default it loads the development library (libqxgame_dev.so, every symbol)
// and the road's driver beside it (libqxdriver.so), which watches and presses
// the game; with --no-driver it runs plain frames on the shipped library
// (libqxgame.so, which exports its JNI entries only) and nothing else.
//
// There is no Java VM here: the library gets none, so every Java call is
// skipped as on a device without the Java side.
//
// Exit codes: 0 after a run (or a road that reached its end), 1 when the
// library cannot be loaded or a road stalls, 2 for a wrong command line or
// resources that cannot be found.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <jni.h>
#include <limits.h>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#ifndef QX_HOST_LIBRARY
// The build may define these three names as paths. The bare names used otherwise hold no slash, so
// dlopen looks for them in the loader's search path and not in the current folder.
#define QX_HOST_LIBRARY "libqxgame_dev.so"
#endif
#ifndef QX_HOST_SHIPPED_LIBRARY
#define QX_HOST_SHIPPED_LIBRARY "libqxgame.so"
#endif
#ifndef QX_HOST_DRIVER
#define QX_HOST_DRIVER "libqxdriver.so"
#endif

namespace {

const char kHelp[] =
    "usage: qx_host [options]\n"
    "  --library PATH     the game library (default: the development library built beside this host,\n"
    "                     or with --no-driver the shipped one)\n"
    "  --driver PATH      the road driver library (default: the one built beside this host)\n"
    "  --no-driver        plain frames on the library alone: no driver, so no road, no --setting, no\n"
    "                     scene or window names and no layouts built from their declarations\n"
    "  --resources DIR    the resource root (default: found from the host's own location,\n"
    "                     the first parent folder holding config/http.xml, else the current folder)\n"
    "  --width W          surface width, a positive number (default 720)\n"
    "  --height H         surface height, a positive number (default 1280)\n"
    "  --frames N         frames to run without a road (default 180)\n"
    "  --seconds S        seconds to run without a road, paced at 60 frames a second\n"
    "  --steps FILE       a road to play (below); ends with \"road done\" (exit 0) or \"road stalled\" (exit 1)\n"
    "  --paced            play the road at 60 frames a second (default: as fast as it goes)\n"
    "  --setting KEY=VALUE  a settings-store text set before launch (the account server's address, ...)\n"
    "  --help             this text\n"
    "Road steps, one a line (# comments):\n"
    "  wait CLASS [SECONDS]            until a scene, window or layer of that class is open (default 10 s);\n"
    "                                  CLASS.MEMBER waits until that window's layout member is shown\n"
    "  wait-new CLASS [SECONDS]        until one of that class opens that was not open when the step\n"
    "                                  before began (the window a press brings, even in an old one's place)\n"
    "  press WINDOW HANDLER [SECONDS]  presses the handler's item or button in the window at its point,\n"
    "                                  through the touch dispatch as a finger would, retrying until the touch\n"
    "                                  reaches it; a stall names the window that took the touch instead\n"
    "  type WINDOW MEMBER TEXT         puts the text into the window's edit-box member\n"
    "  sdk-login TOKEN                 the SDK's login callback as the Java side makes it (never printed)\n";

// These types must match the exported functions by hand: dlsym gives a bare address, and neither
// the compiler nor the loader notices a changed parameter list.
typedef jint (*OnLoadFn)(JavaVM* vm, void* reserved);
typedef void (*InitFn)(JNIEnv* env, jobject renderer, jint width, jint height);
typedef void (*FrameFn)(JNIEnv* env, jobject renderer);
typedef void (*VoidFn)();
typedef void (*SettingFn)(const char*, const char*);
typedef int (*TextFn)(char* out, int size);
typedef int (*FindFn)(const char*);
typedef int (*PressFn)(const char*, const char*);
typedef int (*TypeFn)(const char*, const char*, const char*);
typedef void (*LoginFn)(const char*);
typedef void (*CountsFn)(long*, long*);

// Reports a missing name and returns null instead of ending the program, so that the caller can
// look up a whole group and have every missing name printed before it gives up.
template <typename T>
T symbol(void* lib, const char* name) {
    void* p = dlsym(lib, name);
    if (!p) std::fprintf(stderr, "host: the library lacks %s\n", name);
    return reinterpret_cast<T>(p);
}

int usage(const std::string& why) {
    std::fprintf(stderr, "host: %s\n%s", why.c_str(), kHelp);
    return 2;
}

// Leaves out untouched on failure, so a default set by the caller survives. errno is cleared first
// because strtod reports an overflow through it and never resets it. The test !(v > 0) also turns
// away NaN, which a plain v <= 0 would let through. The upper bound of 1e9 keeps the later casts
// to jint and long in range.
bool positiveNumber(const char* text, double& out) {
    if (text == nullptr || *text == '\0') return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text, &end);
    if (errno != 0 || *end != '\0' || !(v > 0) || v > 1e9) return false;
    out = v;
    return true;
}

// Tests for read access only, so a readable folder passes as well.
bool isFile(const std::string& path) { return access(path.c_str(), R_OK) == 0; }

std::string findResources() {
    char exe[PATH_MAX];
    // readlink writes no terminator; the byte held back here leaves room for the one added below.
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
        exe[n] = '\0';
        std::string dir = exe;
        while (true) {
            // Cuts one name off the path at each turn: /opt/qx/bin/qx_host tries /opt/qx/bin,
            // /opt/qx and /opt. The loop ends when only the leading slash is left, so the root
            // folder itself is not tried.
            size_t slash = dir.rfind('/');
            if (slash == std::string::npos || slash == 0) break;
            dir.erase(slash);
            if (isFile(dir + "/config/http.xml")) return dir;
        }
    }
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) && isFile(std::string(cwd) + "/config/http.xml")) return cwd;
    return std::string();
}

// One line of the road. The text is what the step and stall lines print, and the seconds are the
// limit for the whole step, retries included; they stay at 10 unless the line gives its own limit.
struct Step {
    int line = 0;
    std::string text, verb;
    std::vector<std::string> args;
    double seconds = 10;
};

// Reads the whole road before anything is loaded, so a bad line ends the program before the game
// starts. On failure the steps read so far stay in the vector and the error names the file and,
// for a bad line, its number.
bool readSteps(const std::string& path, std::vector<Step>& steps, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + " cannot be read";
        return false;
    }
    std::string line;
    int no = 0;
    while (std::getline(in, line)) {
        ++no;
        size_t hash = line.find('#');
        // Cuts from the first # wherever it stands, also inside a word, so no argument can hold
        // one. Words are split at white space, which makes the text of a type step a single word.
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Step s;
        s.line = no;
        if (!(words >> s.verb)) continue;
        std::string w;
        while (words >> w) s.args.push_back(w);
        s.text = s.verb;
        // The number of words the verb cannot do without. Zero marks an unknown verb, so a new
        // verb has to be given its count here, and one that takes no words would need another
        // mark.
        size_t need = s.verb == "wait" || s.verb == "wait-new" ? 1 : s.verb == "press" ? 2 : s.verb == "type" ? 3 : s.verb == "sdk-login" ? 1 : 0;
        if (need == 0) {
            error = path + ":" + std::to_string(no) + ": unknown step \"" + s.verb + "\"";
            return false;
        }
        // The wait verbs and press may have one word more, the time limit. "press W h 5" has three
        // words where two are needed, so the last becomes 5 seconds and the text stays "press W
        // h".
        if (s.args.size() < need || s.args.size() > need + (s.verb == "wait" || s.verb == "wait-new" || s.verb == "press" ? 1 : 0)) {
            error = path + ":" + std::to_string(no) + ": \"" + s.verb + "\" takes " + std::to_string(need) + " words";
            return false;
        }
        if (s.args.size() > need && !positiveNumber(s.args.back().c_str(), s.seconds)) {
            error = path + ":" + std::to_string(no) + ": the time limit must be a positive number of seconds";
            return false;
        }
        // For sdk-login the text stays the bare verb, so the token does not appear in the step and
        // stall lines, which print this text.
        if (s.verb != "sdk-login")
            for (size_t i = 0; i < need; ++i) s.text += " " + s.args[i];
        steps.push_back(s);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string library, driverPath, resources, stepsPath;
    double width = 720, height = 1280, frames = 180, seconds = 0;
    bool paced = false, noDriver = false;
    std::vector<std::pair<std::string, std::string>> settings;
    for (int i = 1; i < argc; ++i) {
        std::string opt = argv[i];
        if (opt == "--help" || opt == "-h") {
            std::printf("%s", kHelp);
            return 0;
        }
        if (opt == "--paced") {
            paced = true;
            continue;
        }
        if (opt == "--no-driver") {
            noDriver = true;
            continue;
        }
        // From here on each option takes the next word as its value. A new flag without a value
        // has to be handled above this line, or it would swallow the option after it.
        if (i + 1 >= argc) return usage("option " + opt + " needs a value");
        const char* v = argv[++i];
        if (opt == "--library") library = v;
        else if (opt == "--driver") driverPath = v;
        else if (opt == "--resources") resources = v;
        else if (opt == "--steps") stepsPath = v;
        else if (opt == "--width" || opt == "--height" || opt == "--frames" || opt == "--seconds") {
            double n = 0;
            if (!positiveNumber(v, n)) return usage(opt + " wants a positive number, not \"" + v + "\"");
            if (opt == "--width") width = n;
            else if (opt == "--height") height = n;
            else if (opt == "--frames") frames = n;
            else seconds = n;
        } else if (opt == "--setting") {
            std::string kv = v;
            size_t eq = kv.find('=');
            // Splits at the first equals sign, so the value may hold more of them: "a=b=c" sets a
            // to "b=c". An empty value is accepted, an empty key is not.
            if (eq == std::string::npos || eq == 0) return usage("--setting wants KEY=VALUE");
            settings.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        } else {
            return usage("unknown option " + opt);
        }
    }
    // Without the driver its function pointers stay null. Refusing steps and settings here is what
    // keeps the code below from calling through them.
    if (noDriver && (!stepsPath.empty() || !settings.empty() || !driverPath.empty()))
        return usage("--no-driver takes no --steps, --setting or --driver");
    if (library.empty()) library = noDriver ? QX_HOST_SHIPPED_LIBRARY : QX_HOST_LIBRARY;
    if (driverPath.empty()) driverPath = QX_HOST_DRIVER;
    if (resources.empty()) resources = findResources();
    // Checks a folder given on the command line as well as a found one.
    if (resources.empty() || !isFile(resources + "/config/http.xml")) {
        std::fprintf(stderr, "host: cannot find the resources (a folder holding config/http.xml); give --resources DIR\n");
        return 2;
    }
    // Set before the library is loaded, so that code run while it loads sees it too. The host's
    // Java side reads it for the version text.
    setenv("QX_RESOURCE_ROOT", resources.c_str(), 1);
    std::vector<Step> steps;
    std::string error;
    if (!stepsPath.empty() && !readSteps(stepsPath, steps, error)) {
        std::fprintf(stderr, "host: %s\n", error.c_str());
        return 2;
    }

    std::printf("host: resources in %s\n", resources.c_str());
    std::printf("host: loading %s\n", library.c_str());
    // RTLD_NOW makes an unresolved symbol fail here with a message, not in the middle of a run at
    // the first call that needs it.
    void* lib = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::fprintf(stderr, "host: cannot load the library: %s\n", dlerror());
        return 1;
    }
    // A Java VM calls JNI_OnLoad itself when it loads a library, but dlopen does not, so the host
    // looks it up and calls it by hand.
    OnLoadFn onLoad = symbol<OnLoadFn>(lib, "JNI_OnLoad");
    InitFn init = symbol<InitFn>(lib, "Java_com_quenor_kite_KiteRenderer_nativeInit");
    FrameFn render = symbol<FrameFn>(lib, "Java_com_quenor_kite_KiteRenderer_nativeRender");
    if (!onLoad || !init || !render) return 1;
    VoidFn start = nullptr, declared = nullptr;
    SettingFn setting = nullptr;
    TextFn poll = nullptr, lastReply = nullptr, lastCover = nullptr;
    FindFn find = nullptr;
    PressFn press = nullptr;
    TypeFn type = nullptr;
    LoginFn sdkLogin = nullptr;
    CountsFn counts = nullptr;
    if (!noDriver) {
        void* drv = dlopen(driverPath.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!drv) {
            std::fprintf(stderr, "host: cannot load the driver: %s\n", dlerror());
            return 1;
        }
        start = symbol<VoidFn>(drv, "qx_driver_start");
        declared = symbol<VoidFn>(drv, "qx_driver_declared_layouts");
        setting = symbol<SettingFn>(drv, "qx_driver_setting");
        poll = symbol<TextFn>(drv, "qx_driver_poll");
        find = symbol<FindFn>(drv, "qx_driver_find");
        press = symbol<PressFn>(drv, "qx_driver_press");
        type = symbol<TypeFn>(drv, "qx_driver_type");
        sdkLogin = symbol<LoginFn>(drv, "qx_driver_sdk_login");
        counts = symbol<CountsFn>(drv, "qx_driver_counts");
        lastReply = symbol<TextFn>(drv, "qx_driver_last_reply");
        lastCover = symbol<TextFn>(drv, "qx_driver_last_cover");
        // One missing entry ends the run even if the road would not use it, so later code can call
        // them all without a test.
        if (!start || !declared || !setting || !poll || !find || !press || !type || !sdkLogin || !counts || !lastReply ||
            !lastCover)
            return 1;
    }

    std::printf("host: JNI_OnLoad gives version 0x%08x\n", static_cast<unsigned>(onLoad(nullptr, nullptr)));
    if (noDriver) {
        std::printf("host: no driver: plain frames on the library alone\n");
    } else {
        // The driver installs the Java bridge and the traffic watch here, and this has to come
        // before the native init, during which the game may already ask for device facts.
        start();
        // One layout file stands for all of them: if it is there, the rest are taken to be there
        // too, and the declarations are not used.
        if (!isFile(resources + "/res/main_layer_launch.ccbi")) {
            std::printf("host: no layout files in the resources: layouts are built from their declarations\n");
            declared();
        }
    }
    // Settings go in before the native init so that the game finds them when it starts.
    for (const auto& kv : settings) setting(kv.first.c_str(), kv.second.c_str());
    std::printf("host: native init with a %d x %d surface\n", static_cast<int>(width), static_cast<int>(height));
    init(nullptr, nullptr, static_cast<jint>(width), static_cast<jint>(height));

    // The driver cuts its list to this size but returns the full length, so the result is only
    // tested for being above zero and never used to index the buffer.
    static char opened[65536];
    long ran = 0;
    std::string lastScene = "(none)";
    std::map<std::string, long> lastOpened;  // class -> the frame that last opened one
    const auto begin = std::chrono::steady_clock::now();
    const auto frameTime = std::chrono::microseconds(16667);
    // One turn of the game, shared by the plain run and the road. It renders, counts the frame,
    // then asks the driver what opened, so a window is recorded under the number of the frame
    // after which it was first seen.
    auto frame = [&] {
        render(nullptr, nullptr);
        ++ran;
        if (poll && poll(opened, sizeof opened) > 0) {
            std::istringstream lines(opened);
            std::string name;
            while (std::getline(lines, name)) {
                std::printf("host: frame %ld: opened %s\n", ran, name.c_str());
                lastOpened[name] = ran;
                // The driver sends class names without their kind, so any class with "Scene" in
                // its name counts as a scene. If several open in one frame, the last one listed is
                // kept.
                if (name.rfind("QX_Scene", 0) == 0 || name.find("Scene") != std::string::npos) lastScene = name;
            }
        }
        std::fflush(stdout);
        // Sleeps until a time counted from the start, not for a fixed span, so small delays do not
        // add up: frame 180 is due about 3.0 s after the start. After a slow frame the next ones
        // run without a pause until they have caught up.
        if (paced || stepsPath.empty()) std::this_thread::sleep_until(begin + frameTime * ran);
    };
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(); };

    if (stepsPath.empty()) {
        while (seconds > 0 ? elapsed() < seconds : ran < static_cast<long>(frames)) frame();
        std::printf("host: ran %ld frames, exiting\n", ran);
        std::fflush(stdout);
        return 0;
    }

    long previousStepFrame = 0;  // the frame count when the step before began
    for (size_t n = 0; n < steps.size(); ++n) {
        const Step& s = steps[n];
        const long stepFrame = ran;
        std::printf("host: step %zu: %s\n", n + 1, s.text.c_str());
        const auto stepStart = std::chrono::steady_clock::now();
        bool done = false;
        // Made once and never retried. No frame runs in this step: the login is handed over to the
        // main thread, and the frames of the steps after it follow that up.
        if (s.verb == "sdk-login") {
            sdkLogin(s.args[0].c_str());
            done = true;
        }
        while (!done) {
            // Each turn tries the step first and then runs a frame, so even a step that succeeds
            // at once is followed by one frame, in which the game can act on a press before the
            // next step looks.
            if (s.verb == "wait") done = find(s.args[0].c_str()) != 0;
            else if (s.verb == "wait-new") {
                // A press step that begins at frame 200 may open its window in frame 201, before
                // this step starts. Since 201 is above 200, the window still counts as new, while
                // one opened at frame 200 or earlier does not. The find call makes sure that a
                // node of the class is still in the scene.
                auto it = lastOpened.find(s.args[0]);
                done = it != lastOpened.end() && it->second > previousStepFrame && find(s.args[0].c_str()) != 0;
            }
            else if (s.verb == "press") done = press(s.args[0].c_str(), s.args[1].c_str()) != 0;
            else if (s.verb == "type") done = type(s.args[0].c_str(), s.args[1].c_str(), s.args[2].c_str()) != 0;
            frame();
            // Checked after the try and its frame, so a step gets at least one of each however
            // short its limit. A step that succeeds in its last turn is not counted as stalled.
            if (!done && std::chrono::duration<double>(std::chrono::steady_clock::now() - stepStart).count() > s.seconds)
                break;
            // An unpaced road still gives the other threads (socket, HTTP) a moment.
            if (!done && !paced) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!done) {
            char reply[256], cover[256] = "";
            lastReply(reply, sizeof reply);
            // Only a press can be covered. For the other verbs the buffer keeps its empty text and
            // the stall line leaves that part out.
            if (s.verb == "press") lastCover(cover, sizeof cover);
            const std::string covered = cover[0] != '\0' ? std::string(", covered by ") + cover : std::string();
            std::printf("road stalled at step %zu (%s) after %.1f s%s, last scene %s, last reply %s\n", n + 1,
                        s.text.c_str(), elapsed(), covered.c_str(), lastScene.c_str(), reply);
            std::fflush(stdout);
            return 1;
        }
        // Moved on only after the step is over, so that during a step it still holds the frame at
        // which the one before it began.
        previousStepFrame = stepFrame;
    }
    long requests = 0, replies = 0;
    counts(&requests, &replies);
    // The scene the road ended in (the last one opened); the last step's target when none opened.
    std::string last = lastScene != "(none)" ? lastScene : steps.empty() ? std::string("(no step)") : steps.back().args[0];
    std::printf("road done: %s after %ld frames, %.2f s, %ld requests, %ld replies\n", last.c_str(), ran, elapsed(),
                requests, replies);
    std::fflush(stdout);
    return 0;
}
