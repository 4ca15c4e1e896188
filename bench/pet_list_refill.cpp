// The pet room's list (layer type 0) over 1 000 pets, opened and scrolled
// through a row per step, against a hand-written table of the same cells: a
// table of the list's view and row size whose data source keeps one
// QX_NodePetUnit per table cell, made once as the list makes a row, and, when
// the table hands a cell back for another index, writes that index's pet into
// the kept row by hand (name and its colour, attack, hit points, stars, the
// in-formation mark, the icon's face, frame, name and level). Both are scrolled
// the same way. Declared-layout mode: every layout is built from its window's
// declaration, the list's table area and the row's size node given sizes so
// that rows show.
#include <benchmark/benchmark.h>
#include <cstdio>

#include "BenchPets.h"
#include "BenchRatio.h"
#include "NSGameHelper.h"
#include "NSGameHelperViews.h"
#include "QX_NodePet.h"
#include "QX_NodePetList.h"
#include "QX_NodePetUnit.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_TeamData.h"
#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/TableView.h"
#include "kite/ui/TableViewCell.h"

namespace {

constexpr unsigned int kPets = 1000;
constexpr unsigned short kTypes = 40;
constexpr unsigned short kFirstType = 1001;

bool havePets(benchmark::State& state) {
    static qxbench::PetRoot pets("qx_bench_pet_list_refill", kPets, kFirstType, kTypes, [](unsigned short t) { return t % 6 + 1; }, 17,
                                 {QX_NodePetList::kListLayout});
    if (QX_PetMgr::getInstance()->getPetDataArray()->count() != kPets) {
        state.SkipWithError("the pets were not read");
        return false;
    }
    return true;
}

// The pet room's list: every pet a row.
void BM_PetListScrolled1000(benchmark::State& state) {
    if (!havePets(state)) return;
    unsigned int rows = 0;
    int steps = 0;
    for (auto _ : state) {
        kite::RefPtr<QX_NodePetList> list(QX_NodePetList::create(0));
        kite::TableView* table = list ? list->getTable() : nullptr;
        if (table == nullptr || list->getRowSize().height <= 0) {
            state.SkipWithError("the list has no table or its rows no size");
            return;
        }
        rows = list->getRowCount();
        steps = qxbench::scrollThrough(table, list->getRowSize().height);
        list = nullptr;
        kite::AutoreleasePool::drain();
    }
    if (rows != kPets) state.SkipWithError("not every pet is a row");
    state.counters["steps"] = steps;
}
BENCHMARK(BM_PetListScrolled1000)->Unit(benchmark::kMillisecond);

// The baseline's data source: the pet manager's pets, one kept row per table cell, refilled by hand.
class KeptRows : public kite::Object, public kite::TableViewDataSource {
public:
    kite::Size cellSizeForTable(kite::TableView*) override { return rowSize; }
    unsigned int numberOfCellsInTableView(kite::TableView*) override { return QX_PetMgr::getInstance()->getPetDataArray()->count(); }
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override {
        QX_PetData* pet = static_cast<QX_PetData*>(QX_PetMgr::getInstance()->getPetDataArray()->objectAtIndex(idx));
        const bool inTeam = QX_TeamData::getInstance()->checkInTeam(pet);
        kite::TableViewCell* cell = table->dequeueCell();
        QX_NodePetUnit* row = cell != nullptr ? static_cast<QX_NodePetUnit*>(cell->childByTag(QX_NodePetList::kRowTag)) : nullptr;
        if (row != nullptr) {
            write(row, pet, inTeam);
            ++refilled;
            return cell;
        }
        if (cell == nullptr) cell = kite::TableViewCell::create();
        row = QX_NodePetUnit::create(pet->getPetID(), inTeam);
        row->setPosition(viewWidth / 2, rowSize.height / 2);
        cell->addChild(row, 0, QX_NodePetList::kRowTag);
        row->setUnitType(0);
        ++built;
        return cell;
    }

    // What the row shows of a pet outside the formation's guards, written into its nodes.
    static void write(QX_NodePetUnit* row, QX_PetData* pet, bool inTeam) {
        QX_PetMgr* mgr = QX_PetMgr::getInstance();
        QX_PetTemplate* tmpl = mgr->getPetTemplateByID(pet->getPetTypeID());
        const unsigned char star = tmpl->getPetStar();
        row->getNameLabel()->setString(mgr->getPetRealName(pet->getPetID()).c_str());
        NSGameHelper::setQualityColor(row->getNameLabel(), star);
        char text[32];
        std::snprintf(text, sizeof(text), "%d", static_cast<int>(pet->getPetAttack()));
        row->getAttackLabel()->setString(text);
        std::snprintf(text, sizeof(text), "%d", static_cast<int>(pet->getPetHpMax()));
        row->getHpLabel()->setString(text);
        for (int k = 0; k < QX_NodePetUnit::kStars; ++k) row->getStar(k)->setVisible(k < static_cast<int>(star));
        row->getInBattleMark()->setVisible(inTeam);
        if (QX_NodePet* icon = row->getIcon()) {
            std::snprintf(text, sizeof(text), "LV.%d", static_cast<int>(pet->getPetLevel()));
            icon->getLevelLabel()->setString(text);
            NSGameHelper::setMonsterIconDetailByTid(pet->getPetTypeID(), pet->getPetQuallity(), icon->getFace(),
                                                    icon->getNameLabel(), icon->getFrame(), true);
        }
    }

    kite::Size rowSize;
    float viewWidth = 0;
    long built = 0;
    long refilled = 0;
};

void BM_PetRowsKeptAndRefilled1000(benchmark::State& state) {
    if (!havePets(state)) return;
    kite::Size view;
    kite::Size rowSize;
    {
        kite::RefPtr<QX_NodePetList> list(QX_NodePetList::create(0));
        if (!list || list->getTable() == nullptr) {
            state.SkipWithError("the list has no table");
            return;
        }
        view = list->getTable()->viewSize();
        rowSize = list->getRowSize();
        list = nullptr;
        kite::AutoreleasePool::drain();
    }
    int steps = 0;
    long built = 0;
    long refilled = 0;
    for (auto _ : state) {
        auto rows = kite::RefPtr<KeptRows>::adopt(new KeptRows());
        rows->rowSize = rowSize;
        rows->viewWidth = view.width;
        kite::RefPtr<kite::TableView> table(kite::TableView::create(rows.get(), view));
        table->setDirection(kite::ScrollDirection::Vertical);
        table->setVerticalFillOrder(kite::TableFillOrder::TopDown);
        table->reloadData();
        steps = qxbench::scrollThrough(table.get(), rowSize.height);
        built = rows->built;
        refilled = rows->refilled;
        table = nullptr;
        kite::AutoreleasePool::drain();
    }
    if (refilled == 0) state.SkipWithError("no row was refilled");
    state.counters["steps"] = steps;
    state.counters["rows_built"] = static_cast<double>(built);
    state.counters["rows_refilled"] = static_cast<double>(refilled);
}
BENCHMARK(BM_PetRowsKeptAndRefilled1000)->Unit(benchmark::kMillisecond);

}  // namespace

QX_BENCH_RATIO("pet list of 1 000 pets opened, scrolled a row per step / a hand-written table of the same rows kept and refilled",
               "BM_PetListScrolled1000", "BM_PetRowsKeptAndRefilled1000", 1.5);
