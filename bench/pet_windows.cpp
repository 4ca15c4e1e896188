// The sale window over 1 000 pets: opening it, then marking every three-star
// card (1 000 row updates) and building the sale's id list, against opening it
// alone; and the pet detail card opened with its four sections opened in turn,
// against the layout reader reading the same layouts (the card's and four
// section titles). Declared-layout mode, as in the tests.
#include <benchmark/benchmark.h>

#include "BenchRatio.h"
#include "QX_LayerPetDetail.h"
#include "QX_LayerPetProperty.h"
#include "QX_LayerPetSell.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeDeploy.h"
#include "QX_NodeSkills.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutReader.h"
#include "kite/testing/HeadlessScreen.h"

namespace {

// With ten types in setUp, 1 000 pets make 100 of each type.
constexpr unsigned long long kPets = 1000;

// Runs its body once per process, however many benchmarks call it. The pets go into the shared
// QX_PetMgr, so a second pass would add them again. Declared-layout mode and the headless screen
// are set before any window is built.
void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    kite::setLogSilenced(true);
    kite::LayoutReader::setDeclaredLayoutMode(true);
    kite::HeadlessScreen::start();
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    for (unsigned short id = 1001; id < 1011; ++id) {
        QX_PetTemplate* t = new QX_PetTemplate();
        t->setPetTypeID(id);
        // Stars run 1 to 5 over the ten ids: 1002 % 5 + 1 = 3 and 1007 % 5 + 1 = 3, so two types
        // are three-star, and 200 of the 1 000 pets.
        t->setPetStar(static_cast<unsigned char>(id % 5 + 1));
        for (int form = 1; form <= 3; ++form) t->setPetForm(form, "龙", "face.png", "card.png");
        mgr->addPetTemplate(t);
        t->release();
    }
    for (unsigned long long uid = 1; uid <= kPets; ++uid) {
        QX_PetData* p = new QX_PetData();
        p->setPetID(uid);
        // Cycles through 1001 to 1010, the ids given templates above, so no pet lacks one: uid 10
        // gets 1001, uid 11 gets 1002.
        p->setPetTypeID(static_cast<unsigned short>(1001 + uid % 10));
        p->setPetQuallity(static_cast<unsigned short>(uid % 21));
        mgr->addPetData(p);
        p->release();
    }
    // Empties the pool here so that leftovers of the set-up are not charged to the first timed
    // pass.
    kite::AutoreleasePool::drain();
}

// The drain is inside the loop, so the window's teardown is timed with its opening, in this
// benchmark and in the one compared with it.
void BM_SaleOpen(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        benchmark::DoNotOptimize(QX_LayerPetSell::create());
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_SaleOpen)->Unit(benchmark::kMicrosecond);

void BM_SaleOpenAutoAndBuild(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        // No reference is kept, so the window must be finished with before the drain below.
        QX_LayerPetSell* w = QX_LayerPetSell::create();
        w->onAutoClicked(nullptr);
        QX_MsgBuffer b;
        const std::vector<unsigned long long> ids = w->flaggedIds();
        // A 16-bit count, then eight bytes an id: 200 ids make 2 + 200 x 8 = 1602 bytes.
        b.writeU16(static_cast<unsigned short>(ids.size()));
        for (unsigned long long id : ids) b.WriteUINT64(id);
        benchmark::DoNotOptimize(b.data());
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_SaleOpenAutoAndBuild)->Unit(benchmark::kMicrosecond);

void BM_DetailCardSections(benchmark::State& state) {
    setUp();
    // Uid 5 has type id 1006, a two-star template (1006 % 5 + 1).
    QX_PetData* pet = QX_PetMgr::getInstance()->getPetDataByUID(5);
    for (auto _ : state) {
        QX_LayerPetDetail* card = QX_LayerPetDetail::create(pet, 1);
        kite::Node* container = card->getContainer();
        // The property page is looked for as the container's first child. If it is not there the
        // clicks are skipped, and only the card's opening is timed.
        auto* page = container && !container->children().empty() ? dynamic_cast<QX_LayerPetProperty*>(container->children().front()) : nullptr;
        if (page != nullptr)
            for (int tag : {2, 3, 4, 1}) page->onClickNode(tag);
        benchmark::DoNotOptimize(card);
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_DetailCardSections)->Unit(benchmark::kMicrosecond);

void BM_DetailCardLayouts(benchmark::State& state) {
    setUp();
    // Both owners are made once, outside the timing, and held by RefPtr so that the drain in each
    // pass cannot free them.
    kite::RefPtr<QX_LayerPetDetail> card(QX_LayerPetDetail::create());
    kite::RefPtr<QX_NodeSkills> section(QX_NodeSkills::create());
    for (auto _ : state) {
        {
            kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
            benchmark::DoNotOptimize(reader->readNodeGraphFromFile(QX_LayerPetDetail::kLayoutFile, card.get()));
        }
        // One section title layout read four times, once for each section the other benchmark
        // opens, each with a new reader.
        for (int i = 0; i < 4; ++i) {
            kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
            benchmark::DoNotOptimize(reader->readNodeGraphFromFile(QX_NodeDeploy::kLayoutFile, section.get()));
        }
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_DetailCardLayouts)->Unit(benchmark::kMicrosecond);

}  // namespace

QX_BENCH_RATIO("sale window: open, auto-select 1 000 and build / open", "BM_SaleOpenAutoAndBuild", "BM_SaleOpen", 20.0);
QX_BENCH_RATIO("detail card with four sections / its layouts read", "BM_DetailCardSections", "BM_DetailCardLayouts", 10.0);
