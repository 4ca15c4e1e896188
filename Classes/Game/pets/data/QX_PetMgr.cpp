#include "QX_PetMgr.h"

#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "NSGameHelper.h"
#include "NSGameHelperPets.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "QX_PetData.h"
#include "QX_PetTemplate.h"
#include "QX_Request.h"
#include "QX_TeamData.h"
#include "RewardTempleteValue.h"
#include "SocketResponse.h"
#include "TeamDataStruct.h"
#include "kite/base/ObjectArray.h"

namespace {

QX_PetData* petAt(kite::ObjectArray* list, unsigned int i) { return static_cast<QX_PetData*>(list->objectAtIndex(i)); }

// Form 1 below quality 10, 2 for 10 to 19, 3 from 20.
int formOfQuality(unsigned int quality) { return quality < 10 ? 1 : quality < 20 ? 2 : 3; }

// The name and, when quality mod 10 is not 0, the suffix ("%s +%d" or "%s+%d").
std::string withSuffix(const char* name, unsigned int quality, bool blank) {
    std::string text = name ? name : "";
    if (quality % 10 != 0) text += (blank ? " +" : "+") + std::to_string(quality % 10);
    return text;
}

// The sort key of a record, lower first: bit 62 out of the team, bit 61 no
// template, then (the rest, bits 0 to 57) experience card, 255 - star,
// 65535 - quality, 65535 - level, type id.
constexpr unsigned long long kOutOfTeam = 1ull << 62;
constexpr unsigned long long kNoTemplate = 1ull << 61;
constexpr unsigned long long kRest = (1ull << 58) - 1;

// The exchange rule on two keys: true when the record of b must come before the one of a.
bool mustExchange(unsigned long long a, unsigned long long b) {
    bool aIn = (a & kOutOfTeam) == 0, bIn = (b & kOutOfTeam) == 0;
    if (aIn != bIn) return bIn;
    if ((a | b) & kNoTemplate) return false;  // no order without both templates: keep
    return (b & kRest) < (a & kRest);
}

}  // namespace

QX_PetMgr::QX_PetMgr()
    : pets_(kite::ObjectArray::create()),
      qualityCosts_(kite::ObjectArray::create()),
      godCosts_(kite::ObjectArray::create()) {
    if (!initTemplete()) QX_LOG("init general templete failed.");
    if (!initQualityCost()) QX_LOG("init quality cost templete failed.");
    if (!initExp()) QX_LOG("init role exp failed.");
    if (!initGodCost()) QX_LOG("init pet god cost failed.");
    replies_.start();
}

QX_PetMgr::~QX_PetMgr() = default;

bool QX_PetMgr::sendpet_info() {
    getInstance();
    return QX_Request::send(kPetInfo);
}

// ---- Tables

QX_PetTemplate* QX_PetMgr::getPetTemplateByID(unsigned short typeId) const {
    auto it = templates_.find(typeId);
    if (it == templates_.end()) {
        QX_LOG("ID:%d pet not exist.", typeId);
        return nullptr;
    }
    return it->second.get();
}

void QX_PetMgr::addPetTemplate(QX_PetTemplate* tmpl) {
    if (tmpl && templates_.emplace(tmpl->getPetTypeID(), tmpl).second) ++templatesRevision_;
}

unsigned long long QX_PetMgr::getExpByLevel(int level) const {
    if (level < 0 || level > kMaxLevel) {
        QX_LOG("getExpByLevel: level %d outside 0-%d", level, kMaxLevel);
        return 0;
    }
    return levels_[level];
}

int QX_PetMgr::calLevelByExp(unsigned long long total) const {
    for (int level = 1; level <= kMaxLevel; ++level)
        if (total < levels_[level]) return level;
    QX_LOG("Invalid exp:%llu", total);
    return kMaxLevel;
}

// ---- Pets

void QX_PetMgr::addPetData(QX_PetData* pet) {
    if (pet) pets_->addObject(pet);
}

QX_PetData* QX_PetMgr::find(unsigned long long uid) const {
    const unsigned int n = pets_->count();
    if (indexedList_ != pets_->revision() || indexedCount_ != n || indexedIds_ != QX_PetData::idRevision()) {
        // Changed since the last lookup: search, and build the index if the next lookup finds nothing changed.
        indexedList_ = pets_->revision();
        indexedCount_ = n;
        indexedIds_ = QX_PetData::idRevision();
        if (indexed_) index_.clear();
        indexed_ = false;
        for (unsigned int i = 0; i < n; ++i)
            if (petAt(pets_.get(), i)->getPetID() == uid) return petAt(pets_.get(), i);
        return nullptr;
    }
    if (!indexed_) {
        // The pointers are records the list holds; any removal changes its revision, so none dangles.
        index_.reserve(n);
        indexDuplicates_ = false;
        for (unsigned int i = 0; i < n; ++i) {
            QX_PetData* pet = petAt(pets_.get(), i);
            if (!index_.emplace(pet->getPetID(), pet).second) indexDuplicates_ = true;  // the first of an id stays
        }
        indexed_ = true;
    }
    auto it = index_.find(uid);
    return it == index_.end() ? nullptr : it->second;
}

QX_PetData* QX_PetMgr::getPetDataByUID(unsigned long long uid) const {
    QX_PetData* pet = find(uid);
    if (pet == nullptr) QX_LOG("UID:%llu pet instance not exist.", uid);
    return pet;
}

QX_PetTemplate* QX_PetMgr::getPetTemplateByUID(unsigned long long uid) const {
    QX_PetData* pet = getPetDataByUID(uid);
    return pet ? pet->petTemplate() : nullptr;
}

bool QX_PetMgr::isPetExist(unsigned long long uid) const { return find(uid) != nullptr; }

bool QX_PetMgr::getPetInPackage(unsigned short typeId) const {
    const unsigned int n = pets_->count();
    for (unsigned int i = 0; i < n; ++i)
        if (petAt(pets_.get(), i)->getPetTypeID() == typeId) return true;
    return false;
}

int QX_PetMgr::getPetNumByType(unsigned short typeId) const {
    QX_TeamData* team = QX_TeamData::getInstance();
    int count = 0;
    const unsigned int n = pets_->count();
    for (unsigned int i = 0; i < n; ++i) {
        QX_PetData* pet = petAt(pets_.get(), i);
        if (pet->getPetTypeID() == typeId && !team->checkInTeam(pet) && pet->getPetLevel() <= 9 &&
            pet->getPetQuallity() == 0)
            ++count;
    }
    return count;
}

unsigned char QX_PetMgr::getPetTemplateStarByUID(unsigned long long uid) const {
    QX_PetData* pet = find(uid);
    return pet ? pet->getTemplateStar() : 0;
}

bool QX_PetMgr::checkPetInHomeLand(unsigned long long uid) const {
    QX_PetData* pet = find(uid);
    return pet != nullptr && pet->getIsHomelandPet();
}

void QX_PetMgr::setPetInHomeLand(unsigned long long uid, bool flag) {
    if (QX_PetData* pet = find(uid)) pet->setIsHomelandPet(flag);
}

bool QX_PetMgr::removePetByUID(unsigned long long uid) {
    QX_PetData* pet = find(uid);
    if (pet == nullptr) {
        QX_LOG("error:removePetByUID UID:%llu pet not exist.", uid);
        return false;
    }
    return pets_->removeObject(pet);
}

void QX_PetMgr::clearPetForSell() {
    const unsigned int n = pets_->count();
    for (unsigned int i = 0; i < n; ++i) petAt(pets_.get(), i)->setReadyForSold(false);
}

void QX_PetMgr::removePetAfterSell() {
    // One pass: the kept records in their order, then the list is made of them.
    std::vector<kite::RefPtr<kite::Object>> kept;
    const unsigned int n = pets_->count();
    for (unsigned int i = 0; i < n; ++i) {
        QX_PetData* pet = petAt(pets_.get(), i);
        if (!pet->getReadyForSold()) kept.emplace_back(pet);
    }
    if (kept.size() == n) return;
    pets_->removeAllObjects();
    for (const kite::RefPtr<kite::Object>& pet : kept) pets_->addObject(pet.get());
}

kite::ObjectArray* QX_PetMgr::getPetRestoreMaterial(unsigned char, unsigned short typeId, unsigned char) const {
    kite::ObjectArray* list = kite::ObjectArray::create();
    RewardTempleteValue* reward = RewardTempleteValue::create();
    reward->setType(2);
    reward->setValueID(typeId);
    reward->setNumber(1);
    list->addObject(reward);
    return list;
}

// ---- Derived values

QX_PetData* QX_PetMgr::createInstance(QX_PetTemplate* tmpl, unsigned short quality, unsigned short level) {
    if (tmpl == nullptr) return nullptr;
    QX_PetData* pet = new QX_PetData();
    pet->autorelease();
    pet->setPetID(0);
    pet->setPetTypeID(tmpl->getPetTypeID());
    pet->setPetQuallity(quality);
    pet->setPetLevel(level);
    pet->setPetAttack(calPetAttack(tmpl->getPetAttack(), level, quality));
    pet->setPetHpMax(calPetHP(tmpl->getPetHpMax(), level, quality));
    pet->setPetFightPower(pet->getPetAttack());
    pet->setPetExp(0);
    pet->setPetTemplate(tmpl);
    return pet;
}

void QX_PetMgr::derive(QX_PetData* pet, const QX_PetTemplate* tmpl) {
    pet->setPetAttack(calPetAttack(tmpl->getPetAttack(), pet->getPetLevel(), pet->getPetQuallity()));
    pet->setPetHpMax(calPetHP(tmpl->getPetHpMax(), pet->getPetLevel(), pet->getPetQuallity()));
}

// ---- Display names

QX_PetTemplate* QX_PetMgr::templateOf(const QX_PetData* pet) const {
    if (pet == nullptr) return nullptr;
    // The link is the template of the record's type id as it was read (unless the type id changed since).
    QX_PetTemplate* linked = pet->petTemplate();
    if (linked != nullptr && linked->getPetTypeID() == pet->getPetTypeID()) return linked;
    auto it = templates_.find(pet->getPetTypeID());
    return it == templates_.end() ? nullptr : it->second.get();
}

std::string QX_PetMgr::realName(const QX_PetData* pet, bool blank) const {
    QX_PetTemplate* tmpl = templateOf(pet);
    if (tmpl == nullptr) return " ";
    return withSuffix(tmpl->getPetName(formOfQuality(pet->getPetQuallity())), pet->getPetQuallity(), blank);
}

std::string QX_PetMgr::getPetRealName(unsigned long long uid) const { return realName(find(uid), true); }

std::string QX_PetMgr::getPetRealNameNoSpace(unsigned long long uid) const { return realName(find(uid), false); }

std::string QX_PetMgr::getPetRealName(unsigned short typeId, unsigned short quality) const {
    auto it = templates_.find(typeId);
    if (it == templates_.end()) return " ";
    return withSuffix(it->second->getPetName(formOfQuality(quality)), quality, true);
}

std::string QX_PetMgr::getPetRealNameWithType(unsigned short typeId) const {
    auto it = templates_.find(typeId);
    return it == templates_.end() ? std::string(" ") : std::string(it->second->getPetName(1));
}

std::string QX_PetMgr::getPetRealNameWithType(unsigned short typeId, int form) const {
    auto it = templates_.find(typeId);
    if (it == templates_.end()) return " ";
    const char* name = it->second->getPetName(form);
    return name ? std::string(name) : std::string(" ");
}

// ---- Order

bool QX_PetMgr::OrderStamp::operator==(const OrderStamp& o) const {
    if (list != o.list || keys != o.keys || ids != o.ids || templates != o.templates) return false;
    for (int i = 0; i < kTeamSlots; ++i)
        if (team[i] != o.team[i]) return false;
    return true;
}

QX_PetMgr::OrderStamp QX_PetMgr::orderNow() const {
    static_assert(kTeamSlots == QX_TeamData::kSlots, "the stamp keeps every slot of the team");
    OrderStamp stamp;
    stamp.list = pets_->revision();
    stamp.keys = QX_PetData::keyRevision();
    stamp.ids = QX_PetData::idRevision();
    stamp.templates = templatesRevision_;
    QX_TeamData* team = QX_TeamData::getInstance();
    for (int i = 0; i < kTeamSlots; ++i) {
        const TeamDataStruct* slot = team->getTeamSlot(i);
        stamp.team[i] = slot && slot->pet ? slot->pet->getPetID() : kNoPet;
    }
    return stamp;
}

unsigned long long QX_PetMgr::keyOf(QX_PetData* pet, QX_TeamData* team, bool* hasTemplate) const {
    const unsigned short type = pet->getPetTypeID();
    unsigned long long key = team->checkInTeam(pet) ? 0 : kOutOfTeam;
    const QX_PetTemplate* tmpl = templateOf(pet);
    *hasTemplate = tmpl != nullptr;
    if (tmpl) {
        key |= static_cast<unsigned long long>(NSGameHelper::checkIsExperienceCard(type) ? 1 : 0) << 56;
        key |= static_cast<unsigned long long>(255u - tmpl->getPetStar()) << 48;
    } else {
        key |= kNoTemplate;
    }
    key |= static_cast<unsigned long long>(65535u - pet->getPetQuallity()) << 32;
    key |= static_cast<unsigned long long>(65535u - pet->getPetLevel()) << 16;
    key |= type;
    return key;
}

void QX_PetMgr::sortPetDataArray() {
    ordered_ = false;
    const unsigned int n = pets_->count();
    // Each record's keys once: team membership, template, experience card, star, quality, level, type id.
    QX_TeamData* team = QX_TeamData::getInstance();
    std::set<unsigned short> missing;
    std::vector<unsigned long long> keys(n);
    for (unsigned int i = 0; i < n; ++i) {
        QX_PetData* pet = petAt(pets_.get(), i);
        bool hasTemplate = false;
        keys[i] = keyOf(pet, team, &hasTemplate);
        if (!hasTemplate) missing.insert(pet->getPetTypeID());
        pet->sortKey_ = keys[i];
    }
    if (missing.empty()) {
        // Every template is there: the keys order the records, and a stable sort gives the exchange
        // sort's order (records equal on every key may stand otherwise: the exchange sort is not stable).
        if (n >= 2) {
            pets_->stableSort([](kite::Object* a, kite::Object* b) {
                return static_cast<QX_PetData*>(a)->sortKey_ < static_cast<QX_PetData*>(b)->sortKey_;
            });
        }
        markDisplayOrder();
        return;
    }
    // A record without template has no place in the order: the pairwise exchange sort as it
    // stands, over the keys (a sorting algorithm would be undefined on such a comparison).
    for (unsigned short type : missing) QX_LOG("[Error]:ivalid petID %d", type);
    for (unsigned int i = 0; i < n; ++i) {
        for (unsigned int j = i + 1; j < n; ++j) {
            if (!mustExchange(keys[i], keys[j])) continue;
            std::swap(keys[i], keys[j]);
            pets_->exchangeObjectAtIndex(i, j);
        }
    }
}

bool QX_PetMgr::placeChanged(QX_PetData* pet) {
    bool hasTemplate = false;
    const unsigned long long key = keyOf(pet, QX_TeamData::getInstance(), &hasTemplate);
    if (!hasTemplate) return false;
    kite::ObjectArray* list = pets_.get();
    const unsigned int n = list->count();
    // Where the record stands: among the records of its old key, which ascend.
    const unsigned long long old = pet->sortKey_;
    unsigned int lo = 0, hi = n;
    while (lo < hi) {
        const unsigned int mid = lo + (hi - lo) / 2;
        if (petAt(list, mid)->sortKey_ < old)
            lo = mid + 1;
        else
            hi = mid;
    }
    unsigned int from = lo;
    for (; from < n && petAt(list, from) != pet; ++from)
        if (petAt(list, from)->sortKey_ != old) return false;
    if (from == n) return false;
    // Its place among the others (the list without it): after every smaller key, and
    // among the records of its own key after those that stood before it, as a stable
    // sort leaves it.
    auto keyAt = [list, from](unsigned int i) { return petAt(list, i < from ? i : i + 1)->sortKey_; };
    const unsigned int others = n - 1;
    unsigned int first = 0;  // the first of the others whose key is not below the new one
    for (unsigned int b = others; first < b;) {
        const unsigned int mid = first + (b - first) / 2;
        if (keyAt(mid) < key)
            first = mid + 1;
        else
            b = mid;
    }
    unsigned int last = first;  // the first of the others whose key is above it
    for (unsigned int b = others; last < b;) {
        const unsigned int mid = last + (b - last) / 2;
        if (keyAt(mid) <= key)
            last = mid + 1;
        else
            b = mid;
    }
    const unsigned int to = from < first ? first : from > last ? last : from;
    pet->sortKey_ = key;
    // A move keeps the records and their ids: the index by id still answers when no id
    // has two records (which one comes first could change).
    const bool indexHolds = indexedList_ == list->revision() && indexedCount_ == n &&
                            indexedIds_ == QX_PetData::idRevision() && (!indexed_ || !indexDuplicates_);
    if (to != from) list->moveObject(from, to);
    if (indexHolds) indexedList_ = list->revision();
    markDisplayOrder();
    return true;
}

// ---- Replies

void QX_PetMgr::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (b == nullptr || !b->readReplyId(id)) return;
    switch (id) {
        case 10402: recvpet_info(b); break;
        case 10406: recvpet_new(b); break;
        case 10474: recvpet_new_list(b); break;
        case 10429: recvpet_ger_more(b); break;
        case 10405: recvpet_update(b); break;
        case 10421: recvpet_update_exp(b); break;
        case 10430: recvpet_del(b); break;
        case 10415: recvpet_sell(b); break;
        case 10423: recvpet_eat(b); break;
        case 10425: recvpet_up_rank(b); break;
        default: break;
    }
}

QX_PetData* QX_PetMgr::readRecord(QX_MsgBuffer* b) const {
    unsigned long long uid = 0, fightPower = 0, exp = 0;
    unsigned short type = 0, quality = 0, level = 0;
    unsigned int attack = 0, hp = 0;
    {
        QX_MsgBuffer::FieldReader reader(*b);
        QX_MsgBuffer::FieldReader::Record r = reader.record(kRecordSize);
        if (!r) {
            QX_LOG("parse recvpet_info error.");
            return nullptr;
        }
        r.u64(&uid);
        r.u16(&type);
        r.u16(&quality);
        r.u16(&level);
        r.u32(&attack);
        r.u32(&hp);
        r.u64(&fightPower);
        r.u64(&exp);
    }
    QX_PetData* pet = new QX_PetData();
    pet->setPetID(uid);
    pet->setPetTypeID(type);
    pet->setPetQuallity(quality);
    pet->setPetLevel(level);
    pet->setPetAttack(attack);
    pet->setPetHpMax(hp);
    pet->setPetFightPower(fightPower);
    pet->setPetExp(exp);
    if (QX_PetTemplate* tmpl = getPetTemplateByID(type)) {
        if (hp == 0) derive(pet, tmpl);
        pet->setPetTemplate(tmpl);
    }
    return pet;
}

unsigned int QX_PetMgr::appendRecords(QX_MsgBuffer* b, unsigned int n) {
    unsigned int appended = 0;
    for (; appended < n; ++appended) {
        QX_PetData* pet = readRecord(b);
        if (pet == nullptr) break;
        pets_->addObject(pet);
        pet->release();
    }
    return appended;
}

void QX_PetMgr::recvpet_info(QX_MsgBuffer* b) {
    pets_->removeAllObjects();
    unsigned short n = 0;
    if (b->readU16(&n)) appendRecords(b, n);
    else QX_LOG("parse recvpet_info error.");
    sortPetDataArray();
}

void QX_PetMgr::recvpet_new(QX_MsgBuffer* b) {
    QX_PetData* pet = readRecord(b);
    if (pet == nullptr) return;
    pets_->addObject(pet);
    pet->release();
    sortPetDataArray();
}

void QX_PetMgr::recvpet_new_list(QX_MsgBuffer* b) {
    unsigned short n = 0;
    if (!b->readU16(&n) || n == 0) return;
    // A reply cut after some records still sorts the ones it appended.
    if (appendRecords(b, n) > 0) sortPetDataArray();
}

void QX_PetMgr::recvpet_ger_more(QX_MsgBuffer* b) {
    unsigned short n = 0;
    if (!b->readU16(&n) || n == 0) return;
    if (appendRecords(b, n) > 0) sortPetDataArray();
}

void QX_PetMgr::recvpet_update(QX_MsgBuffer* b) {
    unsigned long long uid = 0;
    if (!b->readU64(&uid)) {
        QX_LOG("recvpet_update error.");
        return;
    }
    QX_PetData* pet = find(uid);
    if (pet == nullptr) {
        QX_LOG("pet not exist.petID:%lluu", uid);
        return;
    }
    const bool inOrder = inDisplayOrder();  // before the change of its keys
    pet->clearDetailAttributes();
    // Each field read is stored; a cut before the experience stops the update there.
    unsigned short quality = 0, level = 0;
    unsigned int attack = 0, hp = 0;
    unsigned long long fightPower = 0, exp = 0;
    bool whole = false;
    if (b->readU16(&quality)) {
        pet->setPetQuallity(quality);
        if (b->readU16(&level)) {
            pet->setPetLevel(level);
            if (b->readU32(&attack)) {
                pet->setPetAttack(attack);
                if (b->readU32(&hp)) {
                    pet->setPetHpMax(hp);
                    if (b->readU64(&fightPower)) {
                        pet->setPetFightPower(fightPower);
                        if (b->readU64(&exp)) {
                            pet->setPetExp(exp);
                            whole = true;
                        }
                    }
                }
            }
        }
    }
    if (!whole) {
        QX_LOG("recvpet_update error.");
        return;
    }
    if (pet->getPetHpMax() == 0)
        if (QX_PetTemplate* tmpl = templateOf(pet)) derive(pet, tmpl);
    // The others stand as the last sort left them: this one alone moves to its place.
    if (!inOrder || !placeChanged(pet)) sortPetDataArray();
}

void QX_PetMgr::recvpet_update_exp(QX_MsgBuffer* b) {
    unsigned long long uid = 0, exp = 0;
    if (!b->readU64(&uid) || !b->readU64(&exp)) {
        QX_LOG("recvpet_update_exp error.");
        return;
    }
    // The level stays: level changes arrive as 10405.
    if (QX_PetData* pet = getPetDataByUID(uid)) pet->setPetExp(exp);
}

void QX_PetMgr::recvpet_del(QX_MsgBuffer* b) {
    unsigned short n = 0;
    if (!b->readU16(&n)) return;
    // How often each id is named (in the order first named); a cut list ends where it is cut.
    std::unordered_map<unsigned long long, unsigned int> named;
    std::vector<unsigned long long> order;
    for (unsigned int i = 0; i < n; ++i) {
        unsigned long long uid = 0;
        if (!b->readU64(&uid)) {
            QX_LOG("recvpet_del: id %u is cut", i);
            break;
        }
        if (named[uid]++ == 0) order.push_back(uid);
    }
    if (named.empty()) return;
    const bool inOrder = inDisplayOrder();  // what is left keeps its order
    // One sweep: each naming takes the next record of its id in list order, as
    // removePetByUID once per naming would; the rest keep their order.
    pets_->removeObjectsIf([&named](kite::Object* object) {
        auto it = named.find(static_cast<QX_PetData*>(object)->getPetID());
        if (it == named.end() || it->second == 0) return false;
        --it->second;
        return true;
    });
    if (inOrder) markDisplayOrder();
    for (unsigned long long uid : order)
        for (unsigned int left = named[uid]; left > 0; --left) QX_LOG("error:removePetByUID UID:%llu pet not exist.", uid);
}
