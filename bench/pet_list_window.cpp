// The rank-up material list (layer type 4) over 1 000 pets of one star,
// ordered by its exchange passes, against the same list opened for type id 0,
// which keeps the pool's order (a template of that star is added under id 0,
// so the same 1 000 pets pass the filter). Declared-layout mode: every layout
// is built from its window's declaration, the list's table area and the row's
// size node given sizes so that rows show. The pet room's list opened and
// scrolled against a hand-written table of the same rows is pet_list_refill.
#include <benchmark/benchmark.h>

#include "BenchPets.h"
#include "BenchRatio.h"
#include "QX_NodePetList.h"
#include "QX_NodePetUnit.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "kite/base/Object.h"

namespace {

constexpr unsigned int kPets = 1000;
constexpr unsigned short kTypes = 40;
constexpr unsigned short kFirstType = 1001;
constexpr unsigned char kStar = 4;

bool havePets(benchmark::State& state) {
    static qxbench::PetRoot pets("qx_bench_pet_list_window", kPets, kFirstType, kTypes, [](unsigned short) { return int(kStar); }, 11,
                                 {QX_NodePetList::kListLayout, QX_NodePetList::kChangeLayout}, [] {
                                     auto unsorted = kite::RefPtr<QX_PetTemplate>::adopt(new QX_PetTemplate());
                                     unsorted->setPetTypeID(0);
                                     unsorted->setPetStar(kStar);
                                     QX_PetMgr::getInstance()->addPetTemplate(unsorted.get());
                                 });
    if (QX_PetMgr::getInstance()->getPetDataArray()->count() != kPets) {
        state.SkipWithError("the pets were not read");
        return false;
    }
    return true;
}

// The rank-up material list: 1 000 same-star pets, ordered against the main pet's type id.
void openMaterials(benchmark::State& state, unsigned short typeId) {
    if (!havePets(state)) return;
    unsigned int rows = 0;
    for (auto _ : state) {
        kite::RefPtr<QX_NodePetList> list(QX_NodePetList::create(4, typeId, 0ULL));
        rows = list ? list->getRowCount() : 0;
        list = nullptr;
        kite::AutoreleasePool::drain();
    }
    if (rows != kPets) state.SkipWithError("not every pet is a material");
    state.counters["rows"] = rows;
}

void BM_MaterialListSorted(benchmark::State& state) { openMaterials(state, kFirstType + 7); }
BENCHMARK(BM_MaterialListSorted)->Unit(benchmark::kMillisecond);

void BM_MaterialListUnsorted(benchmark::State& state) { openMaterials(state, 0); }
BENCHMARK(BM_MaterialListUnsorted)->Unit(benchmark::kMillisecond);

}  // namespace

QX_BENCH_RATIO("material list of 1 000 same-star pets / without the sort", "BM_MaterialListSorted",
               "BM_MaterialListUnsorted", 0);
