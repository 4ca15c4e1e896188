// The host program: starts the game library headless the way the Android
// application does (library load, JNI_OnLoad, the renderer's native init with
// a surface size), then drives the frame loop through the renderer's frame
// entry, logging each scene change, until a number of frames or a time has passed.
//
//   qx_host [--library PATH] [--width W] [--height H] [--frames N | --seconds S]
//
// There is no Java VM here: the library gets none, so every Java call is
// skipped as on a device without the Java side. Exits 0 after the run, and 1
// when the library cannot be loaded or lacks one of its entries.
#include <dlfcn.h>
#include <jni.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#ifndef QX_HOST_LIBRARY
#define QX_HOST_LIBRARY "libqxgame.so"
#endif

namespace {

// The JNI entries, called with no VM and no environment.
typedef jint (*OnLoadFn)(JavaVM* vm, void* reserved);
typedef void (*InitFn)(JNIEnv* env, jobject renderer, jint width, jint height);
typedef void (*FrameFn)(JNIEnv* env, jobject renderer);
typedef unsigned long long (*CountFn)();
typedef int (*NameFn)(char* out, int size);

template <typename T>
T symbol(void* lib, const char* name) {
    void* p = dlsym(lib, name);
    if (!p) std::fprintf(stderr, "host: the library lacks %s\n", name);
    return reinterpret_cast<T>(p);
}

}  // namespace

int main(int argc, char** argv) {
    std::string library = QX_HOST_LIBRARY;
    int width = 720, height = 1280;
    long frames = 180;
    double seconds = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string opt = argv[i];
        const char* v = argv[i + 1];
        if (opt == "--library") library = v;
        else if (opt == "--width") width = std::atoi(v);
        else if (opt == "--height") height = std::atoi(v);
        else if (opt == "--frames") frames = std::atol(v);
        else if (opt == "--seconds") seconds = std::atof(v);
        else std::fprintf(stderr, "host: unknown option %s (ignored)\n", opt.c_str());
    }
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "host: the surface size must be positive; using 720 x 1280\n");
        width = 720;
        height = 1280;
    }

    std::printf("host: loading %s\n", library.c_str());
    void* lib = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::fprintf(stderr, "host: cannot load the library: %s\n", dlerror());
        return 1;
    }
    OnLoadFn onLoad = symbol<OnLoadFn>(lib, "JNI_OnLoad");
    InitFn init = symbol<InitFn>(lib, "Java_com_quenor_kite_KiteRenderer_nativeInit");
    FrameFn render = symbol<FrameFn>(lib, "Java_com_quenor_kite_KiteRenderer_nativeRender");
    // The probe reads the running game through the library just loaded.
    std::string probePath = QX_HOST_PROBE_LIBRARY;
    void* probe = dlopen(probePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!probe) {
        std::fprintf(stderr, "host: cannot load the probe library: %s\n", dlerror());
        return 1;
    }
    CountFn changes = symbol<CountFn>(probe, "qx_library_scene_changes");
    NameFn sceneName = symbol<NameFn>(probe, "qx_library_running_scene");
    if (!onLoad || !init || !render || !changes || !sceneName) return 1;

    std::printf("host: JNI_OnLoad gives version 0x%08x\n", static_cast<unsigned>(onLoad(nullptr, nullptr)));
    std::printf("host: native init with a %d x %d surface\n", width, height);
    init(nullptr, nullptr, width, height);

    char name[256];
    unsigned long long seen = 0;
    long ran = 0;
    auto start = std::chrono::steady_clock::now();
    auto frameTime = std::chrono::microseconds(16667);
    for (;;) {
        if (seconds > 0) {
            double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (elapsed >= seconds) break;
        } else if (ran >= frames) {
            break;
        }
        render(nullptr, nullptr);
        ++ran;
        unsigned long long now = changes();
        if (now != seen) {
            seen = now;
            sceneName(name, sizeof name);
            std::printf("host: frame %ld: scene change %llu, running %s\n", ran, now, name[0] ? name : "(none)");
        }
        if (seconds > 0) std::this_thread::sleep_until(start + frameTime * ran);
    }
    std::printf("host: ran %ld frames, exiting\n", ran);
    std::fflush(stdout);
    // The library stays loaded until exit, as it does in the application.
    return 0;
}
