// Unpacking a resource patch of 1,000 files (20 MB) through the update
// manager's checks (every name and type checked first, bounded size, folders
// made without following links) beside a bare libzip extraction of the same
// archive into a fresh folder.
#include <benchmark/benchmark.h>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zip.h>

#include "kite/base/Log.h"
#include "kite/services/FileSystem.h"
#include "kite/services/UpdateManager.h"

namespace {

// Both paths lie in one temporary folder. The base ends with '/', so names are appended to it
// directly.
struct Fixture {
    std::string base;
    std::string zip;
};

// Builds the folder and the archive on the first call and returns the same ones afterwards, so
// both benchmarks unpack identical bytes.
const Fixture& fixture() {
    static const Fixture f = [] {
        kite::setLogSilenced(true);
        Fixture out;
        char pattern[] = "/tmp/qx_bench_unpack_XXXXXX";
        if (!mkdtemp(pattern)) abort();
        out.base = std::string(pattern) + "/";
        out.zip = out.base + "patch.zip";
        // Static because a handler without captures cannot carry the path. It is constructed
        // before atexit registers the handler, so it is destroyed only after the handler has run.
        static std::string folder = out.base;
        atexit([] { kite::FileSystem::removeDirectory(folder); });
        int error = 0;
        zip_t* za = zip_open(out.zip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        std::mt19937 rng(7);
        const char* words[] = {"sprite", "frame", "0.5", "texture", "<key>", "</key>", "rect", "{1,2}", "\n"};
        for (int i = 0; i < 1000; ++i) {
            std::string data;
            data.reserve(21000);
            // A file ends up with 20,000 to 20,008 bytes: the last round starts at 19,999 at most
            // and adds a word of up to 7 bytes plus two single bytes.
            while (data.size() < 20000) {
                data += words[rng() % 9];
                data += static_cast<char>('a' + rng() % 26);
                data += static_cast<char>(rng() & 0xff);
            }
            // libzip reads the source at zip_close, when data is long gone, so it gets its own
            // copy. The final argument 1 passes ownership to libzip, which releases the copy with
            // free(); it must therefore come from malloc.
            void* copy = malloc(data.size());
            std::memcpy(copy, data.data(), data.size());
            zip_source_t* src = zip_source_buffer(za, copy, data.size(), 1);
            // Entry 47 becomes res/part7/sub2/file47.plist. As 20 and 3 share no factor, the files
            // spread over all 60 leaf folders.
            const std::string name = "res/part" + std::to_string(i % 20) + "/sub" + std::to_string(i % 3) + "/file" +
                                     std::to_string(i) + ".plist";
            zip_file_add(za, name.c_str(), src, ZIP_FL_OVERWRITE);
        }
        // The entries are compressed and written here, not in zip_file_add.
        if (zip_close(za) != 0) abort();
        return out;
    }();
    return f;
}

// Makes the folder for each prefix that ends at a slash: res, res/part7, then res/part7/sub2. A
// folder left by an earlier entry just makes mkdir fail, which is ignored. The root must exist and
// end with '/'.
void makeParents(const std::string& root, const std::string& name) {
    for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1))
        mkdir((root + name.substr(0, slash)).c_str(), 0700);
}

// The bare extraction: libzip's names as they are, no checks.
void bareUnpack(const std::string& zipPath, const std::string& root) {
    int error = 0;
    zip_t* za = zip_open(zipPath.c_str(), ZIP_RDONLY, &error);
    std::vector<char> buffer(64 * 1024);
    const zip_int64_t n = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(za, static_cast<zip_uint64_t>(i), 0);
        makeParents(root, name);
        int fd = open((root + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        zip_file_t* in = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
        zip_int64_t got;
        while ((got = zip_fread(in, buffer.data(), buffer.size())) > 0)
            if (write(fd, buffer.data(), static_cast<size_t>(got)) < 0) break;
        zip_fclose(in);
        close(fd);
    }
    // Nothing was changed, so the archive is closed without writing it.
    zip_discard(za);
}

void BM_UnpackBareLibzip(benchmark::State& state) {
    const Fixture& f = fixture();
    const std::string out = f.base + "bare/";
    for (auto _ : state) {
        // Removing the previous output is kept out of the measured time, and every iteration
        // starts from an empty folder.
        state.PauseTiming();
        kite::FileSystem::removeDirectory(out);
        mkdir(out.c_str(), 0700);
        state.ResumeTiming();
        bareUnpack(f.zip, out);
    }
    // Counts the nominal 20,000 bytes per file, the same figure as in the other benchmark.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 20000 * 1000);
}
BENCHMARK(BM_UnpackBareLibzip)->Unit(benchmark::kMillisecond);

void BM_UnpackThroughTheManager(benchmark::State& state) {
    const Fixture& f = fixture();
    const std::string out = f.base + "managed/";
    for (auto _ : state) {
        state.PauseTiming();
        kite::FileSystem::removeDirectory(out);
        mkdir(out.c_str(), 0700);
        state.ResumeTiming();
        if (kite::UpdateManager::unpack(f.zip, out, kite::UpdateManager::Limits()) != kite::UpdateManager::kDone)
            state.SkipWithError("the patch was refused");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 20000 * 1000);
}
BENCHMARK(BM_UnpackThroughTheManager)->Unit(benchmark::kMillisecond);

}  // namespace
