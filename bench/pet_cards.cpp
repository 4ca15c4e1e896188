// The large pet card beside the layout reader alone: 200 cards of a template at
// a quality against reading the card layout 200 times. Declared-layout mode:
// the layout is built from the card's declaration, as in the tests.
#include <benchmark/benchmark.h>

#include "BenchRatio.h"
#include "QX_CardProperty.h"
#include "QX_CardPropertyMgr.h"
#include "QX_NodePetCard.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutReader.h"
#include "kite/testing/HeadlessScreen.h"

namespace {

// Both benchmarks call this before timing, so either can run alone under a filter; the static flag
// keeps a second call from registering the cards and templates again.
void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    kite::setLogSilenced(true);
    kite::LayoutReader::setDeclaredLayoutMode(true);
    kite::HeadlessScreen::start();
    // Stars 1 to 5 cover what id % 5 + 1 yields below: 1001 gets 2, 1004 gets 5, 1005 gets 1.
    for (unsigned char star = 1; star <= 5; ++star) {
        QX_CardProperty* p = new QX_CardProperty(star);
        p->setCardFrame("card_frame.png");
        p->setRankFrames("rank_0.png", "rank_1.png", "rank_2.png");
        QX_CardPropertyMgr::getInstance()->addCardProperty(p);
        p->release();
    }
    for (unsigned short id = 1001; id < 1011; ++id) {
        QX_PetTemplate* t = new QX_PetTemplate();
        t->setPetTypeID(id);
        t->setPetStar(static_cast<unsigned char>(id % 5 + 1));
        for (int form = 1; form <= 3; ++form) t->setPetForm(form, "龙", "face.png", "card.png");
        QX_PetMgr::getInstance()->addPetTemplate(t);
        t->release();
    }
    // Drains what the setup autoreleased, so that the first timed iteration does not pay for it.
    kite::AutoreleasePool::drain();
}

void BM_PetCards200(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        // Ids stay within the ten registered templates and the second argument within 0 to 24: i =
        // 37 gives 1008 and 12. The pairs repeat after 50 cards.
        for (int i = 0; i < 200; ++i)
            benchmark::DoNotOptimize(QX_NodePetCard::create(static_cast<unsigned short>(1001 + i % 10),
                                                            static_cast<unsigned short>(i % 25)));
        // Drained inside the timed loop, so freeing is measured too and nothing autoreleased piles
        // up between iterations.
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_PetCards200)->Unit(benchmark::kMicrosecond);

void BM_PetCardLayout200(benchmark::State& state) {
    setUp();
    // Made once outside the loop and held by the RefPtr, so it outlives each drain and its own
    // creation is not timed.
    kite::RefPtr<QX_NodePetCard> owner(QX_NodePetCard::create(static_cast<unsigned short>(1001), 0));
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
            benchmark::DoNotOptimize(reader->readNodeGraphFromFile(QX_NodePetCard::kLayout, owner.get()));
        }
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_PetCardLayout200)->Unit(benchmark::kMicrosecond);

}  // namespace

// The strings repeat the registered function names; renaming a benchmark means changing them here.
QX_BENCH_RATIO("200 pet cards / their layout read 200 times", "BM_PetCards200", "BM_PetCardLayout200", 2.0);
