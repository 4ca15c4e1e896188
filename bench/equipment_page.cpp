// The formation window's equipment page with six members: a redraw (strip,
// pager and the member's panel rebuilt from the team data) and one paging
// step, against the layout reader reading the layouts that redraw reads
// alone (six head nodes and six big cards). Declared-layout mode, as in the
// tests.
#include <benchmark/benchmark.h>

#include "BenchRatio.h"
#include "QX_ItemData.h"
#include "QX_LayerPetEquipment.h"
#include "QX_NodePetAid.h"
#include "QX_NodePetCard.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_TeamData.h"
#include "TeamDataStruct.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutReader.h"
#include "kite/testing/HeadlessScreen.h"

namespace {

// Both benchmarks draw on one fixture, which fills the pet manager and the team slots on its first
// use. The first keeps a single page and rebuilds it in each pass; the second keeps a single head
// node and a single card and reads the layouts into them again. Both drain the autorelease pool
// inside the timed loop, so a pass pays for freeing what it left there.
constexpr int kMembers = 6;

// The static flag makes later calls return at once; without it the second benchmark would add the
// same template and pet ids again.
void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    kite::setLogSilenced(true);
    kite::LayoutReader::setDeclaredLayoutMode(true);
    kite::HeadlessScreen::start();
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    QX_PetTemplate* t = new QX_PetTemplate();
    t->setPetTypeID(1001);
    t->setPetStar(4);
    for (int form = 1; form <= 3; ++form) t->setPetForm(form, "龙", "face.png", "card.png");
    mgr->addPetTemplate(t);
    t->release();
    for (int i = 0; i < kMembers; ++i) {
        QX_PetData* p = new QX_PetData();
        p->setPetID(static_cast<unsigned long long>(i + 1));
        p->setPetTypeID(1001);
        // The six pets get the values 0, 3, 6, 9, 12 and 15, so no two are alike.
        p->setPetQuallity(static_cast<unsigned short>(i * 3));
        p->setPetTemplate(mgr->getPetTemplateByID(1001));
        mgr->addPetData(p);
        // The pointer is still used on the next line, so addPetData must hold a reference of its
        // own for the pet to outlive this release.
        p->release();
        QX_TeamData::getInstance()->getTeamSlot(i)->pet = p;
    }
    kite::AutoreleasePool::drain();
}

void BM_EquipmentRedrawAndPage(benchmark::State& state) {
    setUp();
    kite::RefPtr<QX_LayerPetEquipment> page(QX_LayerPetEquipment::create(1));
    int to = 1;
    for (auto _ : state) {
        page->onResetWnd();
        page->moveToIndex(static_cast<unsigned char>(to));
        // The target alternates 1, 0, 1, 0, so from the second pass on the page is asked for a
        // different index than in the pass before.
        to = to == 1 ? 0 : 1;
        benchmark::DoNotOptimize(page->getIndex());
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_EquipmentRedrawAndPage)->Unit(benchmark::kMicrosecond);

void BM_EquipmentLayouts(benchmark::State& state) {
    setUp();
    kite::RefPtr<QX_NodePetAid> head(QX_NodePetAid::create(1, 0, false));
    kite::RefPtr<QX_NodePetCard> card(QX_NodePetCard::create(1ull));
    for (auto _ : state) {
        for (int i = 0; i < kMembers; ++i) {
            // A new reader serves each read, which makes twelve readers a pass, and their creation
            // is part of the measured time.
            kite::RefPtr<kite::LayoutReader> a(kite::LayoutReader::create());
            benchmark::DoNotOptimize(a->readNodeGraphFromFile(QX_NodePetAid::kHeadLayout, head.get()));
            kite::RefPtr<kite::LayoutReader> b(kite::LayoutReader::create());
            benchmark::DoNotOptimize(b->readNodeGraphFromFile(QX_NodePetCard::kLayout, card.get()));
        }
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_EquipmentLayouts)->Unit(benchmark::kMicrosecond);

}  // namespace

QX_BENCH_RATIO("equipment page: redraw of six members and a page step / its layouts read", "BM_EquipmentRedrawAndPage",
               "BM_EquipmentLayouts", 3.0);
