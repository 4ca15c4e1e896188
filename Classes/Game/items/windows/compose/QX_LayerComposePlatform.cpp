/*
 * Fills up to five material slots, sends them to the server and shows what comes back. With a
 * formula_ the slots follow the formula's templates; without one the page offers materials of one
 * star. init loads the page layout, reloadSlots puts the slot layout in it, and onResetWnd redraws
 * the labels from the slots, so it follows a change of slots. onMsgRecv takes the reply, fills
 * results_ and starts the effect, and onComposeEffectEnd shows the rewards. busy_ blocks choosing,
 * filling, composing and resetting while the effect runs.
 */
#include "QX_LayerComposePlatform.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>

#include "NSGameHelper.h"
#include "NSGameHelperItems.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperPets.h"
#include "QX_ComposeMgr.h"
#include "QX_ComposeTemplate.h"
#include "QX_DEHelpers.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerComposeRule.h"
#include "QX_LayerItemDetail.h"
#include "QX_LayerPetDetail.h"
#include "QX_LayerRewardMoreCard.h"
#include "QX_LayerSelectMaterial.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_RewardDataDetail.h"
#include "SocketResponse.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

// ---- Layouts

const kite::LayoutDeclaration& QX_LayerComposePlatform::platformDeclaration() {
    // Built by the lambda at the first call and shared by all pages: the entries name members of
    // the class, not the nodes of one page.
    static const kite::LayoutDeclaration decl = [] {
        kite::LayoutDeclaration::Builder<QX_LayerComposePlatform> b;
        return addPlatformEntries(b).build();
    }();
    return decl;
}

const kite::LayoutDeclaration& QX_LayerComposePlatform::slotDeclaration() {
    typedef QX_LayerComposePlatform P;
    // Each slot load assigns these members anew, so pointers taken from them earlier are stale
    // until rebindSlots has run.
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<P>()
                                                    .member("target_item_name", &P::target_item_name)
                                                    .member("target_item_icon", &P::target_item_icon)
                                                    .member("target_item_frame", &P::target_item_frame)
                                                    .member("name1", &P::name1)
                                                    .member("icon1", &P::icon1)
                                                    .member("frame1", &P::frame1)
                                                    .member("bg1", &P::bg1)
                                                    .member("name2", &P::name2)
                                                    .member("icon2", &P::icon2)
                                                    .member("frame2", &P::frame2)
                                                    .member("bg2", &P::bg2)
                                                    .member("name3", &P::name3)
                                                    .member("icon3", &P::icon3)
                                                    .member("frame3", &P::frame3)
                                                    .member("bg3", &P::bg3)
                                                    .member("name4", &P::name4)
                                                    .member("icon4", &P::icon4)
                                                    .member("frame4", &P::frame4)
                                                    .member("bg4", &P::bg4)
                                                    .member("name5", &P::name5)
                                                    .member("icon5", &P::icon5)
                                                    .member("frame5", &P::frame5)
                                                    .member("bg5", &P::bg5)
                                                    .member("eff", &P::eff)
                                                    .menuHandler("onSelectItemClicked", &P::onSelectItemClicked)
                                                    .timeline(kEffectTimeline, 0.5f)
                                                    .build();
    return decl;
}

const kite::LayoutDeclaration* QX_LayerComposePlatform::layoutDeclaration() const {
    // Two layouts are read into the same object, and reading_ says whose names apply during a
    // read. Outside a read it is null and the page's own declaration is given.
    return reading_ != nullptr ? reading_ : &ownPlatformDeclaration();
}

const kite::LayoutDeclaration& QX_LayerComposePlatform::ownPlatformDeclaration() const { return platformDeclaration(); }

std::vector<const kite::LayoutDeclaration*> QX_LayerComposePlatform::layoutDeclarations() const {
    return {&ownPlatformDeclaration(), &slotDeclaration()};
}

const char* QX_LayerComposePlatform::slotLayoutOf(int platformType) {
    static const char* const kFiles[] = {"res/gui_main_compose2.ccbi", "res/gui_main_compose3.ccbi",
                                         "res/gui_main_compose4.ccbi", "res/gui_main_compose5_0.ccbi",
                                         "res/compose_layer_main.ccbi"};
    // Types 0 to 4 have a layout. Anything else gives null, on which reloadSlots fails.
    return platformType >= 0 && platformType <= 4 ? kFiles[platformType] : nullptr;
}

// Maps the number of materials to a slot layout: 2 to 6 materials give types 0 to 4, so a formula
// of 3 uses type 1, "res/gui_main_compose3.ccbi". Every other count gives 5, which init refuses.
int QX_LayerComposePlatform::platformTypeOfCount(int count) {
    static const int kTypes[] = {5, 5, 0, 1, 2, 3, 4, 5, 5};
    return count >= 0 && count <= 8 ? kTypes[count] : 5;
}

// ---- Building

QX_LayerComposePlatform* QX_LayerComposePlatform::create(unsigned short composeId, int type) {
    return kite::createAutoreleased<QX_LayerComposePlatform>(composeId, type);
}

bool QX_LayerComposePlatform::init(unsigned short composeId, int type) {
    if (!QX_ResWindow::init()) return false;
    composeId_ = composeId;
    // A null formula_ is what marks a random page throughout this class, so it is settled before
    // the layout and the material type are chosen.
    formula_ = composeId != 0 ? QX_ComposeMgr::getInstance()->getComposeTemplateByID(composeId) : nullptr;
    int materialType = type;
    if (formula_) {
        platformType_ = platformTypeOfCount(formula_->getMaterialCount());
        // A formula brings its own material type, and the type argument then has no effect.
        materialType = formula_->getComposeType();
    } else {
        platformType_ = kRandomPlatform;
    }
    // Refused before any layout is loaded. Material type 1 is pets and 2 is equipment; the code
    // below treats whatever is not 1 as equipment in several places, so nothing else may pass.
    if (materialType < 1 || materialType > 2 || platformType_ > 4) return false;
    materialType_ = static_cast<unsigned short>(materialType);
    results_ = kite::ObjectArray::create();
    // An init on a page already built must not let the old timelines call back while their nodes
    // are being replaced.
    if (timelines_) timelines_->clearCompletionCallback();
    root_ = nullptr;
    // Set just around the load, so that the reader binds the page's names and not the slots'. It
    // goes back to null before the result is checked, so a failed load leaves no trace in it.
    reading_ = &ownPlatformDeclaration();
    kite::Node* root = loadResource(formula_ ? kFormulaLayout : kPlatformLayout);
    reading_ = nullptr;
    if (root == nullptr) return false;
    root_ = root;
    // A formula page puts its slots in m_pNodeContainer if the layout gives one; a random page
    // puts them straight under root.
    if (!reloadSlots(formula_ && m_pNodeContainer != nullptr ? m_pNodeContainer : root)) return false;
    // Old children go only once both layouts have loaded, so a failed load leaves what was shown.
    // root_ keeps the new root until it is added.
    removeAllChildren();
    addChild(root_.get());
    QX_ComposeMgr::getInstance();  // the manager's registrations come first
    replies_.start();
    result_.setKind(materialType_);
    setAllKinds(materialType_);
    if (formula_) {
        const std::vector<unsigned short>& needs = formula_->getMaterialsArray();
        // Slots beyond the formula's materials get template 0, so that none is left over from an
        // earlier formula.
        for (int i = 0; i < kSlots; ++i) slots_[i].setTID(i < static_cast<int>(needs.size()) ? needs[i] : 0);
    }
    onResetWnd();
    return true;
}

// Replaces the slot layout under the holder and points the slots at its nodes. It returns false
// when the type has no layout or the file gives no node; the old slot nodes then stay in the tree,
// but timelines_ is already null.
bool QX_LayerComposePlatform::reloadSlots(kite::Node* holder) {
    // The callback is cleared before the reference is dropped, as the old manager may live on
    // elsewhere and would still call this page.
    if (timelines_) timelines_->clearCompletionCallback();
    timelines_ = nullptr;
    const char* file = slotLayoutOf(platformType_);
    if (file == nullptr) return false;
    kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
    reading_ = &slotDeclaration();
    kite::Node* node = reader ? reader->readNodeGraphFromFile(file, this) : nullptr;
    reading_ = nullptr;
    if (node == nullptr) return false;
    if (holder != nullptr) {
        // The tag finds slots loaded earlier into this same holder. The next line covers slots
        // that sit under another parent, which the tag search does not reach.
        if (kite::Node* old = holder->childByTag(kSlotTag)) old->removeFromParent(true);
        if (slotRoot_ && slotRoot_->parent() != nullptr) slotRoot_->removeFromParent(true);  // the first load's place
        holder->addChild(node, 0, kSlotTag);
    }
    slotRoot_ = node;
    timelines_ = reader->timelineManager();
    NSGameHelper::setShown(eff, false);
    // Must follow the read: only now do name1 to bg5 point at the new nodes, and a redraw through
    // the old ones would touch removed nodes.
    rebindSlots();
    return true;
}

void QX_LayerComposePlatform::rebindSlots() {
    result_.bind(target_item_name, target_item_icon, target_item_frame, nullptr);
    kite::TtfLabel* names[kSlots] = {name1, name2, name3, name4, name5};
    kite::Sprite* icons[kSlots] = {icon1, icon2, icon3, icon4, icon5};
    kite::Sprite* frames[kSlots] = {frame1, frame2, frame3, frame4, frame5};
    kite::Node* bgs[kSlots] = {bg1, bg2, bg3, bg4, bg5};
    for (int i = 0; i < kSlots; ++i) slots_[i].bind(names[i], icons[i], frames[i], bgs[i]);
}

void QX_LayerComposePlatform::setAllKinds(unsigned short kind) {
    for (ComposeUint& s : slots_) s.setKind(kind);
}

void QX_LayerComposePlatform::emptySlots() {
    for (ComposeUint& s : slots_) s.setUID(0);
}

void QX_LayerComposePlatform::onExit() {
    // Leaving the scene in mid-effect must not end in onComposeEffectEnd on a page no longer
    // shown.
    if (timelines_) timelines_->clearCompletionCallback();
    QX_ResWindow::onExit();
}

// ---- Queries

int QX_LayerComposePlatform::getNeedCount() const {
    if (!formula_) return kSlots;
    // Capped at kSlots so that loops over the needed materials stay inside slots_ whatever the
    // formula says.
    return std::min<int>(formula_->getMaterialCount(), kSlots);
}

int QX_LayerComposePlatform::filledCount() const {
    int n = 0;
    for (int i = 0; i < kSlots; ++i)
        if (slots_[i].getUID() != 0) ++n;
    return n;
}

// Stands for the star of the whole set, since the pickers offer the star already placed. 0 means
// that no slot is filled, and pool reads 0 as no star limit.
int QX_LayerComposePlatform::firstFilledStar() const {
    for (int i = 0; i < kSlots; ++i)
        if (slots_[i].getUID() != 0) return slots_[i].getMaterialStar();
    return 0;
}

int QX_LayerComposePlatform::resultRank() const {
    int sum = 0;
    for (int i = 0; i < kSlots; ++i) sum += slots_[i].getItemRank();
    // Whole-number average over all kSlots slots, including those a formula does not need: ranks
    // 3, 4, 4, 5 and 6 add up to 22 and give 4.
    return sum / kSlots;
}

std::vector<unsigned long long> QX_LayerComposePlatform::slotUids() const {
    std::vector<unsigned long long> out;
    for (int i = 0; i < kSlots; ++i)
        if (slots_[i].getUID() != 0) out.push_back(slots_[i].getUID());
    return out;
}

// Steps through the stars 1 to 6 in a ring: 5 gives 6, while 6 gives 7 % 7 = 0, which is turned
// into 1.
int QX_LayerComposePlatform::nextStar(int star) {
    const int next = (star + 1) % 7;
    return next == 0 ? 1 : next;
}

// Star 0 asks for all stars up to kMaxStar, any other value for just that star. A kind other than
// 1 or 2 gives an empty list.
std::vector<unsigned long long> QX_LayerComposePlatform::pool(unsigned short kind, int star) {
    std::vector<unsigned long long> out;
    const unsigned char s = static_cast<unsigned char>(star);
    if (kind == 1) {
        if (star == 0)
            NSGameHelper::getAllMonstersUidFromPetMgr(out, kMaxStar, 2);
        else
            NSGameHelper::getMonstersFromPetMgrByStar(out, s, 2);
    } else if (kind == 2) {
        if (star == 0)
            NSGameHelper::getAllEquipItemsFromItemMgr(out, kMaxStar, 2);
        else
            NSGameHelper::getEquipItemsFromItemMgrByStar(out, s, 2);
    }
    return out;
}

// Sorts weakest first, by star, then level, then quality or rank. A level 50 material of 1 star
// therefore comes before a level 1 material of 2 stars. Callers rely on this order when they take
// from the front, so that the least valuable materials are used up first.
void QX_LayerComposePlatform::sortCandidates(std::vector<unsigned long long>& uids, unsigned short kind) {
    typedef std::tuple<int, int, int, unsigned long long> Key;
    auto keyOf = [kind](unsigned long long uid) -> Key {
        if (kind == 1) {
            QX_PetData* pet = QX_PetMgr::getInstance()->getPetDataByUID(uid);
            return Key(QX_PetMgr::getInstance()->getPetTemplateStarByUID(uid), pet ? pet->getPetLevel() : 0,
                       pet ? pet->getPetQuallity() : 0, uid);
        }
        QX_ItemMgr* items = QX_ItemMgr::getInstance();
        QX_ItemData* item = items->getItemDataByUID(uid);
        QX_ItemTemplate* tmpl = item ? items->getItemTemplateByID(item->getItemID()) : nullptr;
        // A uid whose item or template cannot be found gets zeros and sorts to the front. The uid
        // as the last part settles ties, so equal materials come out in the same order at each
        // redraw.
        return Key(tmpl ? tmpl->getItemStar() : 0, item ? item->getItemLevel() : 0, item ? item->getItemRank() : 0, uid);
    };
    std::vector<std::pair<Key, unsigned long long>> keyed;
    keyed.reserve(uids.size());
    // Keys are computed once per uid up front, which spares the manager lookups in every
    // comparison of the sort.
    for (unsigned long long uid : uids) keyed.emplace_back(keyOf(uid), uid);
    std::sort(keyed.begin(), keyed.end());
    for (size_t i = 0; i < keyed.size(); ++i) uids[i] = keyed[i].second;
}

namespace {
// Removes the first match of each uid of `gone` from `list`.
void removeEach(std::vector<unsigned long long>& list, const std::vector<unsigned long long>& gone) {
    for (unsigned long long uid : gone) {
        auto it = std::find(list.begin(), list.end(), uid);
        if (it != list.end()) list.erase(it);
    }
}
void toast(const char* text) { QX_Message::sharedQX_Message()->showMessage(text); }
}  // namespace

// Replaces out with the spare materials of this star that no slot holds, weakest first. False
// means none is left; it does not say whether there are enough to fill the page.
bool QX_LayerComposePlatform::autoPick4RandomSelected(std::vector<unsigned long long>& out, int star) const {
    out = pool(materialType_, star);
    removeEach(out, slotUids());
    sortCandidates(out, materialType_);
    return !out.empty();
}

// ---- Redraw

void QX_LayerComposePlatform::onResetWnd() {
    if (formula_)
        resetNormal();
    else
        resetRandom();
}

void QX_LayerComposePlatform::resetRandom() {
    for (ComposeUint& s : slots_) s.reset();
    result_.setActivated(false);
    NSGameHelper::setText(target_item_level, "1");
    const char* word = materialType_ == 1 ? "精灵" : "装备";
    // The first filled slot decides between the two states below: a star above 0 shows cost and
    // target, 0 shows the blank target.
    const int star = firstFilledStar();
    char text[128];
    if (star > 0) {
        if (target_item_cost != nullptr)
            NSGameHelper::LabelFormatNumber(target_item_cost, QX_ComposeMgr::getInstance()->getRandomCombine(star, materialType_),
                                            false, "金币：");
        // The rank is an average over all slots, so it is shown only when they are full; until
        // then the name ends in "+?".
        if (filledCount() >= kSlots)
            std::snprintf(text, sizeof(text), "%s+%d", word, resultRank());
        else
            std::snprintf(text, sizeof(text), "%s+?", word);
        if (ttf_target_name != nullptr) {
            ttf_target_name->setString(text);
            ttf_target_name->setVisible(true);
        }
        // The target is announced one star above the materials: 3-star materials show 4星.
        std::snprintf(text, sizeof(text), "%d星", star + 1);
        if (ttf_target_star != nullptr) {
            ttf_target_star->setString(text);
            ttf_target_star->setVisible(true);
        }
        NSGameHelper::setShown(target_item_bg, true);
    } else {
        NSGameHelper::setText(target_item_cost, "0");
        NSGameHelper::setShown(ttf_target_star, false);
        if (ttf_target_name != nullptr) {
            ttf_target_name->setString("");
            ttf_target_name->setVisible(false);
        }
        NSGameHelper::setShown(target_item_bg, false);
    }
    NSGameHelper::setText(compose_name, "");
}

// More than a redraw: it first fills the empty slots, so after a compose or a reset the page picks
// its next materials by itself.
void QX_LayerComposePlatform::resetNormal() {
    if (!formula_) return;
    const std::vector<unsigned short>& needs = formula_->getMaterialsArray();
    const int n = getNeedCount();
    // Each empty slot takes the weakest spare material of its template that no other slot holds.
    for (int i = 0; i < n; ++i) {
        // A slot that already holds a material keeps it, so the player's own choice survives the
        // redraw.
        if (slots_[i].getUID() != 0) continue;
        std::vector<unsigned long long> spare;
        if (materialType_ == 1)
            NSGameHelper::getMonstersFromPetMgrByTid(spare, needs[i], 2);
        else
            NSGameHelper::getEquipItemsFromItemMgrByTid(spare, needs[i], 2);
        // slotUids is read afresh for each slot. When a formula needs the same template twice, the
        // material just put in the first slot is thereby not offered to the second.
        removeEach(spare, slotUids());
        sortCandidates(spare, materialType_);
        slots_[i].setTID(needs[i]);
        if (!spare.empty()) slots_[i].setUID(spare.front());
    }
    // Goes over all slots and not just the needed ones, so that the others are drawn afresh too.
    for (int i = 0; i < kSlots; ++i) slots_[i].reset();
    if (target_item_cost != nullptr) NSGameHelper::LabelFormatNumber(target_item_cost, formula_->getCostCoin(), false, "金币：");
    result_.setTID(formula_->getTargetID());
    NSGameHelper::setText(target_item_level, "1");
    NSGameHelper::setText(compose_name, QX_ItemMgr::getInstance()->getItemNameByTid(composeId_));
    // The name is read back from the result's label, so this must come after the template id has
    // been set on result_. Without a label the name is empty and only the "+" part shows.
    const std::string name = result_.getNameLabel() != nullptr ? result_.getNameLabel()->string() : std::string();
    char text[256];
    if (filledCount() >= n)
        std::snprintf(text, sizeof(text), "%s+%d", name.c_str(), resultRank());
    else
        std::snprintf(text, sizeof(text), "%s+?", name.c_str());
    NSGameHelper::setText(ttf_target_name, text);
    // Stays 0 when the target has no template, and the label then reads 0星.
    unsigned char star = 0;
    if (materialType_ == 1) {
        QX_PetTemplate* t = QX_PetMgr::getInstance()->getPetTemplateByID(formula_->getTargetID());
        star = t != nullptr ? t->getPetStar() : 0;
    } else {
        QX_ItemTemplate* t = QX_ItemMgr::getInstance()->getItemTemplateByID(formula_->getTargetID());
        star = t != nullptr ? t->getItemStar() : 0;
    }
    std::snprintf(text, sizeof(text), "%d星", static_cast<int>(star));
    NSGameHelper::setText(ttf_target_star, text);
}

void QX_LayerComposePlatform::cleanAll() {
    result_.clear();
    for (ComposeUint& s : slots_) s.clear();
    NSGameHelper::setText(ttf_target_name, "");
    NSGameHelper::setText(ttf_target_star, "");
    if (target_item_cost != nullptr) NSGameHelper::LabelFormatNumber(target_item_cost, 0, false, "金币：");
}

// ---- Choosers

void QX_LayerComposePlatform::onNodeSelected(unsigned long long uid, unsigned short kind) {
    // selected_ is the slot whose button opened the chooser. The check keeps a callback without a
    // valid slot from writing outside slots_.
    if (selected_ > 4) {
        QX_LOG("[Error]:Invalid select");
        return;
    }
    // The pick sets the kind of the page as well as of the slot, so the redraw below and the later
    // pickers use the pool of the picked kind.
    materialType_ = kind;
    slots_[selected_].setKind(kind);
    slots_[selected_].setUID(uid);
    onResetWnd();
}

void QX_LayerComposePlatform::onSelectItemClicked(kite::Object* sender) {
    if (busy_) return;
    kite::Node* node = dynamic_cast<kite::Node*>(sender);
    // The layout tags the slot buttons 1 to 5 for slots 0 to 4. A sender that is no node counts as
    // tag 0 and is ignored.
    const int tag = node != nullptr ? node->tag() : 0;
    if (tag < 1 || tag > kSlots) return;  // only the five slot buttons
    if (formula_)
        formulaSlot(tag - 1);
    else
        goSelectItemRandom(tag - 1);
}

void QX_LayerComposePlatform::formulaSlot(int slot) {
    if (slot >= getNeedCount()) return;
    std::vector<unsigned long long> spare;
    const unsigned short tid = formula_->getMaterialsArray()[slot];
    if (materialType_ == 1)
        NSGameHelper::getMonstersFromPetMgrByTid(spare, tid, 2);
    else
        NSGameHelper::getEquipItemsFromItemMgrByTid(spare, tid, 2);
    // Materials in any slot are left out, the one in this slot included; its uid goes to the list
    // as a separate argument.
    removeEach(spare, slotUids());
    sortCandidates(spare, materialType_);
    if (spare.empty()) {
        toast("没有找到对应的材料");
        return;
    }
    QX_LayerSelectMaterial* list = QX_LayerSelectMaterial::create(spare, slots_[slot].getUID(), materialType_);
    if (list == nullptr) return;
    list->setTitle("请选择材料");
    // Set before the window opens, since onNodeSelected learns only the uid and the kind and takes
    // the slot from here.
    selected_ = static_cast<unsigned short>(slot);
    list->setListener(this);
    pushWindow(list, false);
}

void QX_LayerComposePlatform::goSelectItemRandom(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    int star = firstFilledStar();
    // With a material placed, the list is held to its star. On an empty page the tapped slot's own
    // star is used instead.
    if (filledCount() == 0) star = slots_[slot].getMaterialStar();
    // Tested before the pool is read; otherwise a wrong kind would give an empty pool and be
    // reported as a lack of materials.
    if (materialType_ != 1 && materialType_ != 2) {
        toast("错误的合成类型");
        return;
    }
    std::vector<unsigned long long> candidates;
    if (!autoPick4RandomSelected(candidates, star)) {
        toast("添加失败, 没有足够的材料！");
        return;
    }
    QX_LayerSelectMaterial* list = QX_LayerSelectMaterial::create(candidates, slots_[slot].getUID(), materialType_);
    if (list == nullptr) return;
    list->setTitle("请选择材料");
    selected_ = static_cast<unsigned short>(slot);
    list->setListener(this);
    pushWindow(list, false);
}

// ---- Auto-fill

void QX_LayerComposePlatform::onAutoInputClicked(kite::Object*, unsigned int) {
    // Random pages only, since a formula page fills itself in resetNormal.
    if (busy_ || formula_) return;
    const int filledAtStart = filledCount();
    // Continues with the star already placed, or starts at 1 on an empty page.
    autoStar_ = filledAtStart > 0 ? firstFilledStar() : 1;
    int previous = -1;
    // On a full page the button means "show me another set": with five 3-star materials placed,
    // the slots are emptied and the search begins at 4. previous keeps the 3 for the message at
    // the end; otherwise it stays -1, which no star equals.
    if (filledAtStart >= kSlots) {
        previous = autoStar_;
        autoStar_ = nextStar(autoStar_);
        for (int i = 0; i < kSlots; ++i) used_.push_back(slots_[i].getUID());
        emptySlots();
    }
    if (filledAtStart > 0) {
        if (usedStar_ < 0) {
            usedStar_ = autoStar_;
        } else if (usedStar_ != autoStar_) {
            used_.clear();
            usedStar_ = autoStar_;
        }
    }
    std::vector<unsigned long long> candidates;
    // Seven attempts go once round the ring and back to the first star: from 4 they try 4, 5, 6,
    // 1, 2, 3 and 4.
    for (int attempt = 0; attempt < 7; ++attempt) {
        autoPick4RandomSelected(candidates, autoStar_);
        removeEach(candidates, used_);
        const int filled = filledCount();
        // Materials already placed count towards the five: two in the slots need at least three
        // candidates. Too few of a star fails the attempt as a whole, so stars are not mixed.
        if (!candidates.empty() && filled + static_cast<int>(candidates.size()) >= kSlots) {
            usedStar_ = autoStar_;
            if (attempt == 6) {
                toast("找不到相同星级的卡牌");
                onResetWnd();
                return;
            }
            break;
        }
        candidates.clear();
        used_.clear();
        usedStar_ = -1;
        // Only a partly filled page gets this message. The slots are emptied right after it, so it
        // appears at most once per click.
        if (filled > 0 && filled < kSlots) {
            char text[64];
            std::snprintf(text, sizeof(text), "%d星材料不足", firstFilledStar());
            toast(text);
        }
        // The next attempt is for another star, so what was placed must go before it.
        emptySlots();
        autoStar_ = nextStar(autoStar_);
    }
    if (filledCount() + static_cast<int>(candidates.size()) < kSlots) {
        toast("材料不足");
        onResetWnd();
        return;
    }
    size_t next = 0;
    // Only empty slots are filled, so what the player placed stays. Candidates come weakest first,
    // and surplus ones are left alone.
    for (int i = 0; i < kSlots && next < candidates.size(); ++i)
        if (slots_[i].getUID() == 0) slots_[i].setUID(candidates[next++]);
    if (filledCount() >= kSlots) onResetWnd();
    // The search went all the way round and ended at the star it started from, so the player is
    // told that no other star has enough.
    if (previous == autoStar_) toast("其他星级材料不足");
}

// ---- Compose

void QX_LayerComposePlatform::onComposeClicked(kite::Object*, unsigned int) {
    if (busy_) return;
    const int n = getNeedCount();
    unsigned long long uids[kSlots] = {};
    // All needed slots are checked before anything is sent; one empty slot stops the compose with
    // no wait message shown.
    for (int i = 0; i < n; ++i) {
        if (slots_[i].getUID() == 0) {
            toast("合成材料不足, 请放入足够的合成材料");
            return;
        }
        uids[i] = slots_[i].getUID();
    }
    // The wait message goes up before the request, and onMsgRecv takes it down when a reply
    // arrives.
    QX_Message::sharedQX_Message()->showMessage("", kComposeWaitSeconds);
    QX_ComposeMgr::sendcombine_do(formula_ ? QX_ComposeMgr::kFormulaCompose : QX_ComposeMgr::kRandomCompose, composeId_,
                                  static_cast<unsigned char>(materialType_), uids, static_cast<unsigned short>(n));
    // The template ids are noted now because the reply handlers report them as consumed and the
    // reply is not read for them.
    for (int i = 0; i < kSlots; ++i) materialIds_[i] = i < n ? slots_[i].getMaterialTID() : 0;
}

void QX_LayerComposePlatform::onMsgRecv(kite::Object*, SocketResponse* response) {
    // Done before any check, so the wait message also goes away on a null or unreadable reply.
    QX_Message::sharedQX_Message()->removeALLMessage();
    if (response == nullptr) return;
    QX_MsgBuffer* buffer = response->getMsgBuffer();
    unsigned short id = 0;
    // Reading the id moves the buffer on, so each handler below starts at the body of its own
    // reply.
    if (!buffer->readReplyId(id)) return;
    switch (id) {
        case 13202:
            recvcombine_fail(buffer);
            break;
        case 13203:
            recvcombine_pet(buffer);
            break;
        case 13204:
            recvcombine_equip(buffer);
            break;
        default:
            break;
    }
}

void QX_LayerComposePlatform::recvcombine_fail(QX_MsgBuffer* b) {
    unsigned char code = 0;
    if (!b->readU8(&code)) return;
    // Codes without a text are only logged, and the slots stay as they were for another try.
    if (const char* text = QX_ComposeMgr::resultText(code))
        toast(text);
    else
        QX_LOG("%s", QX_ComposeMgr::kUnknownResultLog);
}

namespace {
// Reads u16 n entries of the results; `skip` skips a u16 after the template id.
// False when the list is cut short (the entries read whole are kept).
bool readResults(QX_MsgBuffer* b, kite::ObjectArray* out, unsigned short kind, bool skip) {
    unsigned short n = 0;
    if (!b->readU16(&n)) return false;
    for (unsigned short i = 0; i < n; ++i) {
        unsigned short tid = 0, unused = 0;
        unsigned char level = 0, rank = 0;
        // The reads run from left to right and stop at the first failure, so their order is the
        // wire order: 4 bytes for an entry without skip, 6 bytes with it. Changing the order would
        // misread every field after it.
        if (!b->readU16(&tid) || (skip && !b->readU16(&unused)) || !b->readU8(&level) || !b->readU8(&rank)) {
            QX_LOG("QX_LayerComposePlatform: compose results cut short after %u of %u", static_cast<unsigned int>(i),
                   static_cast<unsigned int>(n));
            return false;
        }
        QX_RewardDataDetail* d = QX_RewardDataDetail::create();
        if (d == nullptr) continue;
        d->setTemplateID(tid);
        d->setKind(kind);
        d->setRank(rank);
        d->setLevel(level);
        out->addObject(d);
    }
    return true;
}
}  // namespace

void QX_LayerComposePlatform::recvcombine_pet(QX_MsgBuffer* b) {
    results_->removeAllObjects();
    // Results use kind 2 for pets and 1 for equipment, the reverse of materialType_. Passing
    // materialType_ here would label pets as equipment.
    readResults(b, results_.get(), 2, false);
    const char* reason = "随机精灵合成";
    for (kite::Object* o : results_->items())
        vqGetItem(2, static_cast<QX_RewardDataDetail*>(o)->getTemplateID(), 1, reason);
    for (int i = 0; i < getNeedCount(); ++i) vqConsumeItem(2, materialIds_[i], 1, reason);
    // Must come after results_ is filled and reported, because the effect can end within this call
    // and the rewards are then shown at once.
    startEffect();
}

void QX_LayerComposePlatform::recvcombine_equip(QX_MsgBuffer* b) {
    results_->removeAllObjects();
    // Equipment entries carry an extra u16 after the template id, hence skip; pet entries do not.
    readResults(b, results_.get(), 1, true);
    const char* reason = "随机装备合成";
    for (kite::Object* o : results_->items())
        vqGetItem(1, static_cast<QX_RewardDataDetail*>(o)->getTemplateID(), 1, reason);
    for (int i = 0; i < getNeedCount(); ++i) vqConsumeItem(1, materialIds_[i], 1, reason);
    startEffect();
    NSGameHelper::setText(ttf_target_star, "");
    NSGameHelper::setText(ttf_target_name, "装备");
}

void QX_LayerComposePlatform::startEffect() {
    NSGameHelper::setShown(eff, true);
    // Set before the timeline starts, because onComposeEffectEnd clears it and may run within this
    // method. Set later, it would stay true and lock the page.
    busy_ = true;
    if (timelines_) {
        // The callback is installed before the run, so that the end of even a very short sequence
        // is not lost.
        timelines_->setCompletionCallback(this, static_cast<kite::CallHandler>(&QX_LayerComposePlatform::onComposeEffectEnd));
        if (!timelines_->runSequence(kEffectTimeline)) {
            timelines_->clearCompletionCallback();
            onComposeEffectEnd();  // a layout without the timeline ends at once
        }
    } else {
        onComposeEffectEnd();
    }
    NSGameHelper::playSoundEntry(kComposeSound);
}

void QX_LayerComposePlatform::onComposeEffectEnd() {
    NSGameHelper::setShown(eff, false);
    // Cleared so that one compose ends once, even if the timeline is played again.
    if (timelines_) timelines_->clearCompletionCallback();
    QX_LayerRewardMoreCard* cards = nullptr;
    // An empty result list gives no reward window. The slots are then not cleaned, and the page is
    // only redrawn.
    if (results_->count() > 0) {
        cards = QX_LayerRewardMoreCard::create(results_.get());
        if (cards != nullptr) cards->setCritVisable(results_->count() > 1);
    }
    busy_ = false;
    if (cards != nullptr) {
        cleanAll();
        addChild(cards);
    }
    // Also needed after cleanAll: it draws a random page's blank state and lets a formula page
    // choose new materials.
    onResetWnd();
}

// ---- Other buttons

void QX_LayerComposePlatform::onResetClicked(kite::Object*, unsigned int) {
    if (busy_) return;
    cleanAll();
    reloadSlots(m_pNodeContainer);
    // The kinds are set again after the reload and before the redraw, so the result and all slots
    // agree with materialType_ once more.
    result_.setKind(materialType_);
    setAllKinds(materialType_);
    onResetWnd();
}

void QX_LayerComposePlatform::onRuleClicked(kite::Object*, unsigned int) {
    if (busy_) return;
    if (QX_LayerComposeRule* rule = QX_LayerComposeRule::create(0)) pushWindow(rule, false);
}

void QX_LayerComposePlatform::onCloseClick(kite::Object* sender) { onCloseClicked(sender); }
void QX_LayerComposePlatform::onCloseClicked(kite::Object*) {}

void QX_LayerComposePlatform::onProductClicked(kite::Object*) {
    // Only a formula has a known product; on a random page the click does nothing.
    if (!formula_) return;
    // The detail is added to the running scene and not to this page, so it lies over the whole
    // screen at kDetailZ and is not removed along with the page.
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (scene == nullptr) return;
    kite::Node* detail = nullptr;
    // For a pet the second value comes from the expected rank in steps of ten: rank 24 gives 24 /
    // 10 + 1 = 3, and ranks below 10 give 1. Equipment is shown by its template alone.
    if (materialType_ == 1)
        detail = QX_LayerPetDetail::create(static_cast<int>(formula_->getTargetID()),
                                           static_cast<unsigned short>(resultRank() / 10 + 1));
    else
        detail = QX_LayerItemDetail::createByType(formula_->getTargetID());
    if (detail != nullptr) scene->addChild(detail, kDetailZ);
}
