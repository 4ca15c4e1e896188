// The picture book: filling one star section of 2000 configured pets, all
// collected, against making the 2000 icons alone (the lists and the grid are
// the section's own work); and applying an 11602 of 16381 values (a frame at
// its length limit) against a memcpy of its bytes. Declared-layout mode.
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

#include "BenchRatio.h"
#include "QX_DataShowPic.h"
#include "QX_MsgBuffer.h"
#include "QX_NodePetDeploy.h"
#include "QX_NodePicIcon.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_PicShow.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutReader.h"
#include "kite/testing/HeadlessScreen.h"

namespace {

constexpr int kPets = 2000;
// The most values a 16-bit frame length can hold: 8 + 16381 x 4 = 65532, and one more value would
// make 65536, which wraps to 0.
constexpr unsigned int kValues = 16381;

// Fills the book once per process. BM_BookList16381 empties the collected list when it ends and
// nothing here refills it, so BM_BookSection2000 has to run before it, as the order of
// registration has it.
void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    kite::setLogSilenced(true);
    kite::LayoutReader::setDeclaredLayoutMode(true);
    kite::HeadlessScreen::start();
    QX_DataShowPic* book = QX_DataShowPic::getInstance();
    for (unsigned short id = 1; id <= kPets; ++id) {
        QX_PetTemplate* t = new QX_PetTemplate();
        t->setPetTypeID(id);
        // The same star for all 2000, matching the 5 the section benchmark passes, so that they
        // fall into one section.
        t->setPetStar(5);
        for (int form = 1; form <= 3; ++form) t->setPetForm(form, "龙", "face.png", "card.png");
        QX_PetMgr::getInstance()->addPetTemplate(t);
        t->release();
        QX_PicShow* pic = QX_PicShow::create(id, 1);
        // The configured entry starts inactive; the collected list gets a separate entry with the
        // same id, not this object.
        pic->setActivata(false);
        book->getConfigPets()->addObject(pic);
        book->getCollectedPets()->addObject(QX_PicShow::create(id, 1));
    }
    kite::AutoreleasePool::drain();
}

void BM_BookSection2000(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        kite::RefPtr<QX_NodePetDeploy> section(QX_NodePetDeploy::create());
        section->setTag(5);
        section->setData(5);
        section->setDeploy(5);
        benchmark::DoNotOptimize(section->getContent());
        // Dropped before the drain, so the section's teardown belongs to the pass that built it.
        section.reset();
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_BookSection2000)->Unit(benchmark::kMillisecond);

void BM_BookIcons2000(benchmark::State& state) {
    setUp();
    // One entry serves all the icons, which leaves only the icons' own making and filling in the
    // timing.
    kite::RefPtr<QX_PicShow> entry(QX_PicShow::create(1, 1));
    for (auto _ : state) {
        // The icons of a pass stay in the pool together until the drain after the loop, so 2000
        // are alive at once.
        for (int i = 0; i < kPets; ++i) {
            QX_NodePicIcon* icon = QX_NodePicIcon::create();
            icon->setData(entry.get(), QX_NodePicIcon::kPet);
            benchmark::DoNotOptimize(icon);
        }
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_BookIcons2000)->Unit(benchmark::kMillisecond);

// The 11602 frame of 16381 pet values.
const QX_MsgBuffer& listFrame() {
    static QX_MsgBuffer frame;
    // Built on the first call only; later callers get the same bytes.
    if (frame.size() == 0) {
        // The length counts itself: 2 for this field, 1 and 2 for the next two, then 1, the 2-byte
        // count and four bytes a value.
        frame.writeU16(static_cast<unsigned short>(5 + 1 + 2 + kValues * 4));
        frame.writeU8(0);
        frame.writeU16(11602);
        frame.writeU8(1);
        frame.writeU16(static_cast<unsigned short>(kValues));
        // Shapes go 1, 2, 3 in turn and the low part is the index: i = 4 gives 2 x kShapeFactor +
        // 4. With 16381 values the remainder by 60000 never changes i.
        for (unsigned int i = 0; i < kValues; ++i) frame.writeU32((i % 3 + 1) * QX_DataShowPic::kShapeFactor + i % 60000);
    }
    return frame;
}

void BM_BookList16381(benchmark::State& state) {
    setUp();
    // A copy of its own to read from, leaving the shared frame untouched for BM_BookListMemcpy.
    QX_MsgBuffer frame(listFrame());
    QX_DataShowPic* book = QX_DataShowPic::getInstance();
    for (auto _ : state) {
        unsigned short id = 0;
        // Takes the header off first, in every pass, before the handler is given the frame.
        frame.readReplyId(id);
        book->recvgather_get_list(&frame);
        benchmark::DoNotOptimize(book->getCollectedPets()->count());
    }
    // Drops the applied entries, and with them the collected pets setUp made.
    book->getCollectedPets()->removeAllObjects();
    kite::AutoreleasePool::drain();
}
BENCHMARK(BM_BookList16381)->Unit(benchmark::kMicrosecond);

void BM_BookListMemcpy(benchmark::State& state) {
    const QX_MsgBuffer& frame = listFrame();
    std::vector<unsigned char> out(frame.size());
    for (auto _ : state) {
        std::memcpy(out.data(), frame.data(), frame.size());
        benchmark::DoNotOptimize(out.data());
        // Together with DoNotOptimize this makes the compiler treat the copied bytes as read, so
        // the memcpy cannot be removed.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BookListMemcpy)->Unit(benchmark::kMicrosecond);

}  // namespace

QX_BENCH_RATIO("a section of 2000 collected pets / 2000 icons alone", "BM_BookSection2000", "BM_BookIcons2000", 1.5);
QX_BENCH_RATIO("an 11602 of 16381 values applied / memcpy of its bytes", "BM_BookList16381", "BM_BookListMemcpy", 2000.0);
