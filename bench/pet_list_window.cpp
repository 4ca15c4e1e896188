// The rank-up material list (layer type 4) over 1 000 pets of one star,
// ordered by its exchange passes, against the same list opened for type id 0,
// which keeps the pool's order (a template of that star is added under id 0,
// so the same 1 000 pets pass the filter). Declared-layout mode: every layout
// is built from its window's declaration, the list's table area and the row's
// size node given sizes so that rows show. The pet room's list opened and
// scrolled against a hand-written table of the same rows is pet_list_refill.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

#include "BenchRatio.h"
#include "BenchRoot.h"
#include "QX_MsgBuffer.h"
#include "QX_NodePetList.h"
#include "QX_NodePetUnit.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "SizedLayouts.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutReader.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/HeadlessScreen.h"

namespace {

constexpr unsigned int kPets = 1000;
constexpr unsigned short kTypes = 40;
constexpr unsigned short kFirstType = 1001;
constexpr unsigned char kStar = 4;

// A resource root with a card table of 40 templates of one star, and 1 000 pets read as the server sends them.
struct Pets {
    std::string base;
    Pets() {
        kite::setLogSilenced(true);
        char tmpl[] = "/tmp/qx_bench_pet_list_window_XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (made == nullptr) std::abort();
        base = std::string(made) + "/";
        kite::FileSystem::createDirectory(base + "config");
        std::ofstream card(base + "config/card.xml");
        card << "<root>\n";
        for (unsigned short t = 0; t < kTypes; ++t)
            card << "  <general pettypeid=\"" << kFirstType + t << "\" petname=\"宠物" << t << "\" gestar=\""
                 << static_cast<int>(kStar) << "\" petAttack=\"" << 100 + t << "\" petHpMax=\"" << 1000 + t << "\"/>\n";
        card << "</root>\n";
        card.close();
        qxbench::useResourceRoot(base, base + "writable/");
        kite::LayoutReader::setDeclaredLayoutMode(true);
        const qxbench::MemberSizes area = {{"scrollsize", kite::Size(600, 700)}};
        qxbench::registerSizedLayout(QX_NodePetList::kListLayout, QX_NodePetList::declaration(), area);
        qxbench::registerSizedLayout(QX_NodePetList::kChangeLayout, QX_NodePetList::declaration(), area);
        qxbench::registerSizedLayout(QX_NodePetUnit::kLayoutFile, QX_NodePetUnit::declaration(),
                                     {{"size", kite::Size(600, 130)}});
        kite::HeadlessScreen::start();
        QX_PetMgr* mgr = QX_PetMgr::getInstance();
        auto unsorted = kite::RefPtr<QX_PetTemplate>::adopt(new QX_PetTemplate());
        unsorted->setPetTypeID(0);
        unsorted->setPetStar(kStar);
        mgr->addPetTemplate(unsorted.get());
        std::mt19937 random(11);
        QX_MsgBuffer b;  // 38-byte records: {u64 uid, u16 type, u16 quality, u16 level, u32, u32, u64, u64}
        b.writeU16(static_cast<unsigned short>(kPets));
        for (unsigned int i = 0; i < kPets; ++i) {
            b.WriteUINT64(1 + i);
            b.writeU16(static_cast<unsigned short>(kFirstType + random() % kTypes));
            b.writeU16(static_cast<unsigned short>(random() % 21));
            b.writeU16(static_cast<unsigned short>(1 + random() % 240));
            b.writeU32(1000 + random() % 9000);
            b.writeU32(10000 + random() % 90000);
            b.WriteUINT64(random());
            b.WriteUINT64(random());
        }
        mgr->recvpet_info(&b);
        kite::AutoreleasePool::drain();
    }
    ~Pets() { kite::FileSystem::removeDirectory(base); }
};

bool havePets(benchmark::State& state) {
    static Pets pets;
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
