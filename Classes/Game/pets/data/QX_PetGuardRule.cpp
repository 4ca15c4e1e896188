/*
 * Turns the partner table into a list of lock prices and one range object per attribute type. The
 * constructor makes the range objects, so lookups have something to ask even before init fills
 * them or when it fails.
 */
#include "QX_PetGuardRule.h"

#include "QX_XmlFile.h"
#include "QX_XmlNode.h"
#include "kite/base/ObjectArray.h"

namespace {
// Indexed by type - 1: type 5 is entry 4, gerCritic. The two null entries are types 3 and 4.
const char* const kRangePaths[QX_PetGuardRule::kTypes] = {
    "gerAttack|gerAttack",           "gerHpMax|gerHpMax",
    nullptr,                         nullptr,
    "gerCritic|gerCritic",           "gerCriticReduce|gerCriticReduce",
    "gerDoom|gerDoom",               "gerMiss|gerMiss",
    "gerAbsorb|gerAbsorb",           "gerDamageBack|gerDamageBack",
    "gerReel|gerReel",               "gerReelReduce|gerReelReduce",
    "gerPhyDefBite|gerPhyDefBite",   "gerPhyDef|gerPhyDef",
    "gerMagDefBite|gerMagDefBite",   "gerMagDef|gerMagDef",
    "gerAttackAddtion|gerAttackAddtion", "gerHpMaxAddtion|gerHpMaxAddtion"};
}  // namespace

QX_PetGuardRule::QX_PetGuardRule() {
    for (int t = 1; t <= kTypes; ++t) {
        QX_AttrRangeRank* rank = new QX_AttrRangeRank();
        rank->setAttrType(static_cast<unsigned char>(t));
        ranges_[static_cast<size_t>(t - 1)] = rank;
        // The slot holds its own reference by now, so the one from new is given back.
        rank->release();
    }
}

const char* QX_PetGuardRule::rangePath(int type) {
    return type >= 1 && type <= kTypes ? kRangePaths[type - 1] : nullptr;
}

bool QX_PetGuardRule::init(const char* path) {
    QX_XmlFile* file = QX_XmlFile::create(path);
    if (file == nullptr) return false;
    kite::ObjectArray* found = kite::ObjectArray::create();
    if (!file->queryNodesByName("partner", found)) return false;
    QX_XmlNode* partner = dynamic_cast<QX_XmlNode*>(found->objectAtIndex(0));
    if (partner == nullptr) return false;
    // The failing exits all lie above this line, so a failed read leaves the rules as they were.
    locks_.clear();
    kite::ObjectArray* rows = kite::ObjectArray::create();
    // Missing lock rows do not fail the load; prices are then 0.
    if (partner->queryNodesByName("lock|lock", rows)) {
        for (kite::Object* o : rows->items()) {
            QX_LockCost* cost = new QX_LockCost();
            // A row that is not an XML node casts to null, which init refuses, and is left out.
            if (cost->init(dynamic_cast<QX_XmlNode*>(o))) locks_.emplace_back(cost);
            cost->release();
        }
    }
    for (int t = 1; t <= kTypes; ++t)
        ranges_[static_cast<size_t>(t - 1)]->readData(partner, rangePath(t), static_cast<unsigned char>(t));
    return true;
}

QX_AttrRangeRank* QX_PetGuardRule::rangesOf(int type) const {
    return type >= 1 && type <= kTypes ? ranges_[static_cast<size_t>(type - 1)].get() : nullptr;
}

unsigned char QX_PetGuardRule::getRankByValAndType(unsigned int value, int type) const {
    QX_AttrRangeRank* ranks = rangesOf(type);
    return ranks ? ranks->getRankByVal(value) : 1;
}

// Only an exact number matches: with rows for 1 and 2 locks, asking for 3 gives 0.
unsigned int QX_PetGuardRule::getCostByLockNum(unsigned int locks) const {
    for (const kite::RefPtr<QX_LockCost>& row : locks_)
        if (row->getNum() == locks) return row->getCost();
    return 0;
}
