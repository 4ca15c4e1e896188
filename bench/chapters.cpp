// The chapter battles' data at its largest. A stage-state reply (10204) at
// the frame limit (13 104 stage states, all that a 16-bit frame holds) applied
// by a chapter interface, against reading its bytes into plain structs with
// the same checks; the three group files of 1 000 chapters each read by the
// chapter configuration, against libxml2 parsing the same files; 10 000
// chapter lookups by id among the 1 000 of a difficulty, against an
// unordered_map of the same chapters.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <libxml/parser.h>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <vector>

#include "BenchRatio.h"
#include "BenchRoot.h"
#include "QX_AbsolvedConfigure.h"
#include "QX_BattleInfo.h"
#include "QX_ChapterData.h"
#include "QX_ChapterInterface.h"
#include "QX_ChapterPageList.h"
#include "QX_MsgBuffer.h"
#include "QX_XmlReader.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/HeadlessScreen.h"

namespace {

// A frame's body: 65 535 bytes less the length, the flag and the reply id.
constexpr size_t kFrameBody = 65535 - 5;
// {u8 type, u16 chapter, u8 perfect, u16 n, n x {u16, u16, u8}, u16 total}
constexpr int kFrameLimitInfos = static_cast<int>((kFrameBody - 1 - 2 - 1 - 2 - 2) / 5);
constexpr int kChapters = 1000;
constexpr int kPerPage = 10;
constexpr int kLookups = 10000;

// Google Benchmark appends an Arg to the run's name, so the runs made with this count are called,
// for example, BM_StageStateReply/13104. The count comes from (65 530 - 8) / 5 = 13 104, rounded
// down; the body is then 6 + 13 104 x 5 + 2 = 65 528 bytes, two short of the limit.
const std::string kFrameLimitName = "/" + std::to_string(kFrameLimitInfos);

// Builds one group file in memory: 100 pages of ten chapters, ids 1 to 1 000 without gaps. The
// type shows up only in the description, so the files share the same ids and a lookup has to name
// its type as well.
std::string groupFile(int type) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n  <ChapterPages>\n";
    for (int page = 0; page < kChapters / kPerPage; ++page) {
        xml += "    <Page id=\"" + std::to_string(page + 1) + "\" name=\"第" + std::to_string(page + 1) +
               "页\" description=\"\" bg=\"chapter_bg_1.png\" battlebg=\"bg/battle_01.jpg\" Resource=\"\">\n";
        for (int k = 0; k < kPerPage; ++k) {
            const int id = page * kPerPage + k + 1;
            const std::string n = std::to_string(id);
            // The numbers vary with the id: chapter 95 needs level 1 + 95 % 90 = 6 and pass 1000 +
            // 950 = 1950, and sits at "125,135".
            xml += "      <chapter id=\"" + n + "\" name=\"章节" + n + "\" description=\"难度" +
                   std::to_string(type) + "的第" + n + "章\" activateIcon=\"chapter_on_" + n +
                   ".png\" disableIcon=\"chapter_off_" + n + ".png\" activeneedlevel=\"" +
                   std::to_string(1 + id % 90) + "\" activeneedpass=\"" + std::to_string(1000 + id * 10) +
                   "\" location=\"" + std::to_string(30 + id % 600) + "," + std::to_string(40 + id % 300) +
                   "\">\n        <rewards><reward id=\"30007\" type=\"0\" value=\"1000\"/>"
                   "<reward id=\"1001\" type=\"1\" value=\"1\"/></rewards>\n      </chapter>\n";
        }
        xml += "    </Page>\n";
    }
    xml += "  </ChapterPages>\n</root>\n";
    return xml;
}

// A resource root for the run holding only the three group files made here.
struct Resources {
    // Ends in a slash, because the relative names in kGroupFiles are appended to it directly.
    std::string base;
    Resources() {
        kite::setLogSilenced(true);
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char tmpl[] = "/tmp/qx_bench_chapters_XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (made == nullptr) std::abort();
        base = std::string(made) + "/";
        kite::FileSystem::createDirectory(base + "config/chapter");
        // Types count from 1 and the array from 0, hence type - 1. The directory above must exist
        // before these writes, and the writes must be done before getInstance() below reads the
        // files.
        for (int type = 1; type <= QX_AbsolvedConfigure::kTypes; ++type)
            kite::FileSystem::writeFile(base + QX_AbsolvedConfigure::kGroupFiles[type - 1], groupFile(type));
        qxbench::useResourceRoot(base, base + "writable/");
        kite::HeadlessScreen::start();
        QX_AbsolvedConfigure::getInstance();  // the group files read once, as at start-up
    }
    ~Resources() { kite::FileSystem::removeDirectory(base); }
};

const Resources& setUp() {
    // Built on the first call and kept until the program exits, when the destructor removes the
    // directory. Each benchmark that needs the files calls setUp() itself, so it also works when a
    // filter runs it alone.
    static Resources resources;
    return resources;
}

// Writes the reply body in wire order; the count in the fourth field has to equal the number of
// records that follow. Ids run from 1000 to 14 103 at the frame limit, so they fit 16 bits and
// none repeats.
QX_MsgBuffer stagePayload(int infos) {
    QX_MsgBuffer b;
    b.writeU8(1);
    b.writeU16(7);
    b.writeU8(0);
    b.writeU16(static_cast<unsigned short>(infos));
    for (int i = 0; i < infos; ++i) {
        b.writeU16(static_cast<unsigned short>(1000 + i));
        b.writeU16(static_cast<unsigned short>(i % 4));
        b.writeU8(static_cast<unsigned char>(i % 4));
    }
    b.writeU16(static_cast<unsigned short>(infos));
    return b;
}

// The reply as the interface receives it: the waiting layer gone, the stage
// states replaced, the chapter entered (no chapter window here: the toast).
void BM_StageStateReply(benchmark::State& state) {
    setUp();
    const int infos = static_cast<int>(state.range(0));
    QX_MsgBuffer payload = stagePayload(infos);
    kite::RefPtr<QX_ChapterInterface> chapter(kite::RefPtr<QX_ChapterInterface>::adopt(new QX_ChapterInterface(1, 7, 1)));
    for (auto _ : state) {
        // The same buffer serves every pass and the previous one left it read to its end, so it is
        // rewound here.
        payload.setReadPos(0);
        chapter->recvbattle_info(&payload);
        // Draining inside the timed loop charges each reply for the objects it left in the pool
        // and keeps them from piling up over the passes.
        kite::AutoreleasePool::drain();
        benchmark::DoNotOptimize(chapter->getBattleInfo());
    }
    // Looks at the state after the last pass. One interface takes all the replies, so a list that
    // grew instead of being replaced would also fail here, and remaining() == 0 shows that the
    // closing total was consumed too.
    const size_t read = chapter->getBattleInfo()->getDungeonInfoList().size();
    if (read != static_cast<size_t>(infos) || payload.remaining() != 0)
        state.SkipWithError("the reply was not read whole");
    state.counters["bytes"] = static_cast<double>(payload.size());
}
BENCHMARK(BM_StageStateReply)->Arg(kFrameLimitInfos)->Unit(benchmark::kMicrosecond);

// ---- The baseline: the same bytes into plain structs, each record checked whole.

struct PlainStage {
    // A record takes five bytes on the wire but usually six in memory because of padding, so
    // records are decoded field by field instead of being copied as a block.
    uint16_t dungeon;
    uint16_t rest;
    uint8_t best;
};

struct PlainStages {
    uint8_t type = 0;
    uint16_t chapter = 0;
    uint8_t perfect = 0;
    std::vector<PlainStage> infos;
    uint16_t total = 0;
};

// High byte first: 0x33, 0x30 gives 0x3330 = 13 104. The bytes are promoted to int before the
// shift, so nothing is lost.
uint16_t be16(const unsigned char* at) { return static_cast<uint16_t>(at[0] << 8 | at[1]); }

// Returns false on a short body but keeps what it could read: with n = 3 and 12 bytes after the
// header, two records are stored and the result is false. Records are appended to out, so the
// caller passes an empty one.
bool readPlain(const unsigned char* at, const unsigned char* end, PlainStages* out) {
    if (end - at < 6) return false;
    out->type = at[0];
    out->chapter = be16(at + 1);
    out->perfect = at[3];
    const uint16_t n = be16(at + 4);
    at += 6;
    // Only whole records are counted, and the smaller of this and n sizes the reserve, so a large
    // n in a short body can't cause a large allocation or a read past end.
    const size_t whole = static_cast<size_t>(end - at) / 5;
    const size_t count = n <= whole ? n : whole;
    out->infos.reserve(count);
    for (size_t i = 0; i < count; ++i, at += 5) out->infos.push_back(PlainStage{be16(at), be16(at + 2), at[4]});
    // The loop has moved at past the records, so what is left must hold the two bytes of the
    // total.
    if (count < n || end - at < 2) return false;
    out->total = be16(at);
    return true;
}

void BM_PlainStructs(benchmark::State& state) {
    const int infos = static_cast<int>(state.range(0));
    QX_MsgBuffer payload = stagePayload(infos);
    size_t read = 0;
    for (auto _ : state) {
        // A new record each pass, so growing the vector from empty is part of the measured work.
        PlainStages record;
        readPlain(payload.data(), payload.data() + payload.size(), &record);
        read = record.infos.size();
        // Handing out the pointer and then clobbering memory makes the compiler assume the stored
        // records are read, so it can't drop the writes.
        benchmark::DoNotOptimize(record.infos.data());
        benchmark::ClobberMemory();
    }
    if (read != static_cast<size_t>(infos)) state.SkipWithError("the reply was not read whole");
}
BENCHMARK(BM_PlainStructs)->Arg(kFrameLimitInfos)->Unit(benchmark::kMicrosecond);

// ---- The group files

void BM_GroupFiles(benchmark::State& state) {
    setUp();
    QX_AbsolvedConfigure* config = QX_AbsolvedConfigure::getInstance();
    for (auto _ : state) {
        // setUp() has already read the files once; this times a full read again on the same
        // instance.
        config->init();
        kite::AutoreleasePool::drain();
    }
    size_t chapters = 0;
    // A missing list adds nothing and so fails the total below. Chapters left over from an earlier
    // init() would push the count above it and fail as well.
    for (int type = 1; type <= QX_AbsolvedConfigure::kTypes; ++type)
        if (QX_ChapterPageList* list = config->getPageList(type))
            for (const auto& page : list->getPages()) chapters += page->getChapters().size();
    if (chapters != static_cast<size_t>(kChapters) * QX_AbsolvedConfigure::kTypes)
        state.SkipWithError("the group files were not read whole");
}
BENCHMARK(BM_GroupFiles)->Unit(benchmark::kMillisecond);

void BM_Libxml2Parse(benchmark::State& state) {
    const Resources& resources = setUp();
    for (auto _ : state) {
        for (const char* file : QX_AbsolvedConfigure::kGroupFiles) {
            // Uses the reader's own parse options so that both sides ask the same of libxml2. One
            // pass covers all the group files, as one init() does.
            xmlDoc* doc = xmlReadFile((resources.base + file).c_str(), "UTF-8", QX_XmlReader::parseOptions());
            if (doc == nullptr) state.SkipWithError("libxml2 could not parse a group file");
            benchmark::DoNotOptimize(doc);
            // Accepts null, so a failed parse needs no branch here. Freeing the tree is part of
            // the measured time.
            xmlFreeDoc(doc);
        }
    }
}
BENCHMARK(BM_Libxml2Parse)->Unit(benchmark::kMillisecond);

// ---- Lookups

int lookupId(int i) { return 1 + (i * 7919) % kChapters; }

void BM_ChapterLookups(benchmark::State& state) {
    setUp();
    QX_AbsolvedConfigure* config = QX_AbsolvedConfigure::getInstance();
    size_t found = 0;
    for (auto _ : state) {
        found = 0;
        // 7919 shares no factor with 1 000, so lookupId() visits every id once per 1 000 steps, in
        // scattered order (1, 920, 839, ...), and each chapter is asked for ten times. The largest
        // product, 9 999 x 7919, still fits an int.
        for (int i = 0; i < kLookups; ++i) found += config->getChapterDataById(lookupId(i), 1) != nullptr;
        benchmark::DoNotOptimize(found);
    }
    if (found != static_cast<size_t>(kLookups)) state.SkipWithError("a chapter was not found");
}
BENCHMARK(BM_ChapterLookups)->Unit(benchmark::kMicrosecond);

void BM_UnorderedMap(benchmark::State& state) {
    setUp();
    // Holds plain pointers into the configuration's pages without owning the chapters. It is
    // filled before the timed loop, from type 1, the difficulty that BM_ChapterLookups asks for.
    std::unordered_map<int, QX_ChapterData*> byId;
    for (const auto& page : QX_AbsolvedConfigure::getInstance()->getPageList(1)->getPages())
        for (const auto& chapter : page->getChapters()) byId.emplace(chapter->getChapterId(), chapter.get());
    size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (int i = 0; i < kLookups; ++i) {
            auto it = byId.find(lookupId(i));
            found += it != byId.end() && it->second != nullptr;
        }
        benchmark::DoNotOptimize(found);
    }
    if (found != static_cast<size_t>(kLookups)) state.SkipWithError("a chapter was not found");
}
BENCHMARK(BM_UnorderedMap)->Unit(benchmark::kMicrosecond);

}  // namespace

// These two runs take an Arg, so their names need the count as a suffix; the pairs below are
// registered without one and go by their bare names.
QX_BENCH_RATIO("stage states at the frame limit / plain structs", "BM_StageStateReply" + kFrameLimitName,
               "BM_PlainStructs" + kFrameLimitName, 3.0);
QX_BENCH_RATIO("3 group files of 1 000 chapters / libxml2 parse", "BM_GroupFiles", "BM_Libxml2Parse", 1.2);
QX_BENCH_RATIO("10 000 chapter lookups / unordered_map", "BM_ChapterLookups", "BM_UnorderedMap", 0);
