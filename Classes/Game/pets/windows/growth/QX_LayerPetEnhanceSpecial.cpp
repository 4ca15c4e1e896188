/*
 * Runs the window that takes a pet over a breakthrough, at quality 9 or 19, by paying items,
 * coins, reputation or gems instead of a second pet. init reads the bar size and the pet's form,
 * then onResetWnd redraws everything from petId_. That redraw also decides whether a commit may go
 * out: it shows a cover on each slot that is short, and breakthrough refuses while a cover is
 * visible. A reply of result 1 marks the window dirty and runs the timeline, and OnAnimationOver
 * then settles the new form. form_ and targetForm_ keep their old values until that moment.
 */
#include "QX_LayerPetEnhanceSpecial.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerItemDetail.h"
#include "QX_LayerPetEnhance.h"
#include "QX_LayerPetRestore.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeItem.h"
#include "QX_NodePetTeam.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetQualityCostSpecialTemplete.h"
#include "QX_PetQualityCostSpecialTempleteValue.h"
#include "QX_PetTemplate.h"
#include "QX_RoleData.h"
#include "QX_RoleSoundSystem.h"
#include "SocketResponse.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

namespace {

// Colours of the slot texts, short and enough. They are display only here: the commit looks at the
// covers, not at the colour as in the rank-up window.
const kite::Color3B kShort(255, 0, 0);
const kite::Color3B kEnough(0, 246, 142);
constexpr int kIconTag = 1;
constexpr int kDetailZ = 4;

// Null for id 0 and for a pet the manager no longer has, so callers need a single null test. The
// lookup runs only after isPetExist has agreed.
QX_PetData* petOf(unsigned long long id) {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    return id != 0 && mgr->isPetExist(id) ? mgr->getPetDataByUID(id) : nullptr;
}

// Accepts a null pet, so the result of petOf can be passed straight in; a type without a template
// also gives null.
QX_PetTemplate* templateOf(const QX_PetData* pet) {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    return pet != nullptr && mgr->hasPetTemplate(pet->getPetTypeID()) ? mgr->getPetTemplateByID(pet->getPetTypeID()) : nullptr;
}

// Linear search for the first cost entry with this id. Null means that there is no table or no
// such id; objects of another class are skipped.
QX_PetQualityCostSpecialTemplete* entryOf(unsigned short id) {
    kite::ObjectArray* entries = QX_PetMgr::getInstance()->godCosts();
    if (entries == nullptr) return nullptr;
    for (kite::Object* o : entries->items()) {
        QX_PetQualityCostSpecialTemplete* e = dynamic_cast<QX_PetQualityCostSpecialTemplete*>(o);
        if (e != nullptr && e->getCostID() == id) return e;
    }
    return nullptr;
}

// The pattern must hold exactly one %lld, because the value is always passed as a long long. Text
// beyond 63 bytes is cut off.
std::string format(const char* pattern, long long value) {
    char text[64];
    std::snprintf(text, sizeof(text), pattern, value);
    return text;
}

}  // namespace

// Each string is the name the layout uses and must stay in step with it when a member is renamed.
// The declaration is a local static, so it is built on the first call and shared by all windows of
// this class.
const kite::LayoutDeclaration& QX_LayerPetEnhanceSpecial::declaration() {
    typedef QX_LayerPetEnhanceSpecial W;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<W>()
                                                    .member("m_pCard", &W::m_pCard)
                                                    .member("m_pNewCard", &W::m_pNewCard)
                                                    .member("m_pExpBar", &W::m_pExpBar)
                                                    .member("m_pTTFAttack1", &W::m_pTTFAttack1)
                                                    .member("m_pTTFAttack2", &W::m_pTTFAttack2)
                                                    .member("m_pTTFLife1", &W::m_pTTFLife1)
                                                    .member("m_pTTFLife2", &W::m_pTTFLife2)
                                                    .member("NodeCost1", &W::NodeCost1)
                                                    .member("NodeCost2", &W::NodeCost2)
                                                    .member("NodeCost3", &W::NodeCost3)
                                                    .member("NodeCost4", &W::NodeCost4)
                                                    .member("m_pCostIcon1", &W::m_pCostIcon1)
                                                    .member("m_pCostIcon2", &W::m_pCostIcon2)
                                                    .member("m_pCostIcon3", &W::m_pCostIcon3)
                                                    .member("m_pCostIcon4", &W::m_pCostIcon4)
                                                    .member("m_pTextCostName1", &W::m_pTextCostName1)
                                                    .member("m_pTextCostName2", &W::m_pTextCostName2)
                                                    .member("m_pTextCostName3", &W::m_pTextCostName3)
                                                    .member("m_pTextCostName4", &W::m_pTextCostName4)
                                                    .member("nodeCover1", &W::nodeCover1)
                                                    .member("nodeCover2", &W::nodeCover2)
                                                    .member("nodeCover3", &W::nodeCover3)
                                                    .member("nodeCover4", &W::nodeCover4)
                                                    .member("m_pNodeRank", &W::m_pNodeRank)
                                                    .member("m_pNodeRankMaxTip", &W::m_pNodeRankMaxTip)
                                                    .member("m_pNodeGod", &W::m_pNodeGod)
                                                    .member("m_pNodeSaint", &W::m_pNodeSaint)
                                                    .controlHandler("onRankClicked", &W::onRankClicked)
                                                    .controlHandler("onGodClicked", &W::onGodClicked)
                                                    .controlHandler("onSaintClicked", &W::onSaintClicked)
                                                    .controlHandler("onPetRestoreClicked", &W::onPetRestoreClicked)
                                                    .menuHandler("onCloseClick", &W::onCloseClick)
                                                    .menuHandler("on0DetailClick", &W::on0DetailClick)
                                                    .menuHandler("on1DetailClick", &W::on1DetailClick)
                                                    .menuHandler("on2DetailClick", &W::on2DetailClick)
                                                    .menuHandler("on3DetailClick", &W::on3DetailClick)
                                                    .timeline(kRankUpTimeline, 0.5f)
                                                    .build();
    return decl;
}

QX_LayerPetEnhanceSpecial* QX_LayerPetEnhanceSpecial::create(unsigned long long petId) {
    return kite::createAutoreleased<QX_LayerPetEnhanceSpecial>(petId);
}

bool QX_LayerPetEnhanceSpecial::init(unsigned long long petId) {
    QX_LOG("QX_LayerPetEnhanceSpecial::init");
    if (!QX_ResWindow::init()) return false;
    QX_PetMgr::getInstance();  // the manager's handler of 10425 runs first
    replies_.start();
    petId_ = petId;
    if (NSGameHelper::addLayoutWithTimelines(this, kLayoutFile, timelines_, true) == nullptr) return false;
    if (m_pExpBar != nullptr) {
        // The full width has to be read here, before the first onResetWnd, because each redraw
        // overwrites the bar's size. Nine steps make a full bar and the division drops the
        // remainder: a width of 185 gives steps of 20, so quality 9 draws 180.
        barStep_ = static_cast<int>(m_pExpBar->contentSize().width) / 9;
        barHeight_ = m_pExpBar->contentSize().height;
    }
    const QX_PetData* pet = petOf(petId_);
    // A missing pet counts as quality 0 here; the onResetWnd call below then finds the same gap
    // and empties the window.
    const int quality = pet != nullptr ? pet->getPetQuallity() : 0;
    form_ = NSGameHelper::getShapeTypeByRank(quality);
    // Only a pet that stands at a breakthrough (quality 9 or 19) previews the next form; at any
    // other quality the preview stays in the pet's own form.
    targetForm_ = quality % 10 == 9 ? form_ + 1 : form_;
    onResetWnd();
    return true;
}

// Slot indexes start at 0 while the layout's names start at 1, so slot(0) is NodeCost1. An index
// out of range gives null; the three accessors below follow the same rule.
kite::Node* QX_LayerPetEnhanceSpecial::slot(int i) const {
    kite::Node* const n[kSlots] = {NodeCost1, NodeCost2, NodeCost3, NodeCost4};
    return i >= 0 && i < kSlots ? n[i] : nullptr;
}
kite::Node* QX_LayerPetEnhanceSpecial::cover(int i) const {
    kite::Node* const n[kSlots] = {nodeCover1, nodeCover2, nodeCover3, nodeCover4};
    return i >= 0 && i < kSlots ? n[i] : nullptr;
}
kite::Node* QX_LayerPetEnhanceSpecial::iconHolder(int i) const {
    kite::Node* const n[kSlots] = {m_pCostIcon1, m_pCostIcon2, m_pCostIcon3, m_pCostIcon4};
    return i >= 0 && i < kSlots ? n[i] : nullptr;
}
kite::TtfLabel* QX_LayerPetEnhanceSpecial::slotText(int i) const {
    kite::TtfLabel* const n[kSlots] = {m_pTextCostName1, m_pTextCostName2, m_pTextCostName3, m_pTextCostName4};
    return i >= 0 && i < kSlots ? n[i] : nullptr;
}

// Finds a label by its layout name, comparing the text and not the pointer. Only the four attack
// and life labels are known here; the slot texts are reached through slotText.
kite::TtfLabel* QX_LayerPetEnhanceSpecial::label(const char* member) const {
    const std::pair<const char*, kite::TtfLabel*> labels[] = {{"m_pTTFAttack1", m_pTTFAttack1},
                                                              {"m_pTTFAttack2", m_pTTFAttack2},
                                                              {"m_pTTFLife1", m_pTTFLife1},
                                                              {"m_pTTFLife2", m_pTTFLife2}};
    for (const auto& l : labels)
        if (std::strcmp(l.first, member) == 0) return l.second;
    return nullptr;
}

kite::Node* QX_LayerPetEnhanceSpecial::node(const char* member) const {
    const std::pair<const char*, kite::Node*> nodes[] = {
        {"m_pCard", m_pCard},         {"m_pNewCard", m_pNewCard},     {"m_pExpBar", m_pExpBar},
        {"m_pNodeRank", m_pNodeRank}, {"m_pNodeRankMaxTip", m_pNodeRankMaxTip},
        {"m_pNodeGod", m_pNodeGod},   {"m_pNodeSaint", m_pNodeSaint}};
    for (const auto& n : nodes)
        if (std::strcmp(n.first, member) == 0) return n.second;
    return nullptr;
}

// Setting the same id again costs no redraw.
void QX_LayerPetEnhanceSpecial::resetPetID(unsigned long long id) {
    if (id == petId_) return;
    petId_ = id;
    dirty();
}

// This window keeps no material pet, so the id is not stored. Any id other than the main pet's
// just asks for a redraw.
void QX_LayerPetEnhanceSpecial::resetCostPetID(unsigned long long id) {
    if (id != petId_) dirty();
}

// Coins, reputation and gems are priced like items through reserved type ids but are held by the
// role, so they are read there; every other id is counted in the item manager.
unsigned int QX_LayerPetEnhanceSpecial::heldCount(unsigned short typeId) {
    QX_RoleData* role = QX_RoleData::getInstance();
    switch (typeId) {
        case kCoinItem: return role->getCoin();
        case kReputationItem: return role->getReputation();
        case kGemItem: {
            // The cast comes first so that the sum is made in 64 bits. The result is then held
            // within the unsigned range: a sum of -3 gives 0 and not 4294967293, and a sum above
            // 4294967295 stays at that value.
            const long long gems = static_cast<long long>(role->getGold()) + role->getGoldBoune();  // bought and given gems alike
            return gems <= 0 ? 0u : gems >= 0xFFFFFFFFLL ? 0xFFFFFFFFu : static_cast<unsigned int>(gems);
        }
        default: return QX_ItemMgr::getInstance()->getItemEntityCount(typeId);
    }
}

// Empties the slot and hides its cover, so a cleared slot does not hold up breakthrough. The slot
// node itself stays as it was; a caller that wants it gone hides it separately.
void QX_LayerPetEnhanceSpecial::clearSlot(int i) {
    if (kite::Node* holder = iconHolder(i)) {
        holder->removeAllChildren();
        holder->setVisible(false);
    }
    NSGameHelper::setText(slotText(i), "");
    NSGameHelper::setShown(cover(i), false);
}

// Redraws in a fixed order: the empty window, the preview, the button nodes, the current card, the
// bar and values, then the cost slots. It returns early when there is no pet or no cost entry, so
// whatever must be updated at every quality belongs before the cost lookup.
void QX_LayerPetEnhanceSpecial::onResetWnd() {
    if (petId_ == 0) {
        NSGameHelper::setShown(m_pExpBar, false);
        for (kite::TtfLabel* l : {m_pTTFAttack1, m_pTTFAttack2, m_pTTFLife1, m_pTTFLife2}) NSGameHelper::setText(l, "");
        for (int i = 0; i < kSlots; ++i) clearSlot(i);
        NSGameHelper::setShown(m_pNodeRank, true);
        for (kite::Node* n : {m_pNodeRankMaxTip, m_pNodeGod, m_pNodeSaint}) NSGameHelper::setShown(n, false);
        return;
    }
    QX_PetData* pet = petOf(petId_);
    QX_PetTemplate* tmpl = templateOf(pet);
    if (pet == nullptr || tmpl == nullptr) {
        QX_LOG("petUID:%llu not exist.", petId_);
        // The id is dropped before the window is marked dirty, so the next redraw takes the empty
        // branch above instead of failing on the same pet again.
        petId_ = 0;
        dirty();
        return;
    }
    const int quality = pet->getPetQuallity();
    const unsigned short level = pet->getPetLevel();
    if (targetForm_ > 0 && m_pNewCard != nullptr) {
        m_pNewCard->removeAllChildren();
        // The first quality of the target form: form 2 gives 10 and form 3 gives 20. The card is
        // drawn from a pet instance made for the preview, at the real pet's level, so the real pet
        // is not changed.
        const unsigned short previewQuality = static_cast<unsigned short>(targetForm_ * 10 - 10);
        if (QX_NodePetTeam* card = QX_NodePetTeam::create(QX_PetMgr::createInstance(tmpl, previewQuality, level)))
            m_pNewCard->addChild(card);
        m_pNewCard->setVisible(true);
    }
    // Exactly one of these four nodes is shown: 9 and 19 offer their breakthrough, 20 the top tip,
    // and every other quality the way to the rank-up window.
    NSGameHelper::setShown(m_pNodeGod, quality == 9);
    NSGameHelper::setShown(m_pNodeSaint, quality == 19);
    NSGameHelper::setShown(m_pNodeRankMaxTip, quality == 20);
    NSGameHelper::setShown(m_pNodeRank, quality != 9 && quality != 19 && quality != 20);
    if (m_pCard != nullptr) {
        m_pCard->removeAllChildren();
        if (QX_NodePetTeam* card = QX_NodePetTeam::create(pet)) m_pCard->addChild(card);
        m_pCard->setVisible(true);
    }
    if (m_pExpBar != nullptr) {
        m_pExpBar->setVisible(true);
        // The bar shows the progress within the current form. With steps of 20, quality 13 draws
        // 60, while 10 and 20 draw an empty bar.
        m_pExpBar->setContentSize(kite::Size(static_cast<float>(barStep_ * (quality % 10)), barHeight_));
    }
    // The second pair of values is for one quality higher at the same level, so 9 is compared with
    // 10. At 20 both pairs are equal.
    const int next = quality >= 20 ? 20 : quality + 1;
    const unsigned int attack = tmpl->getPetAttack();
    const unsigned int hp = tmpl->getPetHpMax();
    const unsigned short q = static_cast<unsigned short>(quality);
    const unsigned short b = static_cast<unsigned short>(next);
    NSGameHelper::setText(m_pTTFAttack1, format("攻击: %lld", QX_PetMgr::calPetAttack(attack, level, q)));
    NSGameHelper::setText(m_pTTFAttack2, format("攻击: %lld", QX_PetMgr::calPetAttack(attack, level, b)));
    NSGameHelper::setText(m_pTTFLife1, format("生命: %lld", QX_PetMgr::calPetHP(hp, level, q)));
    NSGameHelper::setText(m_pTTFLife2, format("生命: %lld", QX_PetMgr::calPetHP(hp, level, b)));

    // Only 9 and 19 have a breakthrough cost, each under its own id in the pet's template; other
    // qualities look up id 0.
    const unsigned short entryId = quality == 9 ? tmpl->getRankGodID() : quality == 19 ? tmpl->getRankSaintID() : 0;
    QX_PetQualityCostSpecialTemplete* entry = entryOf(entryId);
    // Leaving here keeps the slots as the last redraw left them. After a breakthrough the quality
    // is no longer 9 or 19, which is why OnAnimationOver hides the slots itself.
    if (entry == nullptr || entry->values()->count() == 0) {
        QX_LOG("Pet rank up err! rank:%d", quality);
        return;
    }
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    kite::ObjectArray* values = entry->values();
    for (int i = 0; i < kSlots; ++i) {
        QX_PetQualityCostSpecialTempleteValue* v =
            i < static_cast<int>(values->count()) ? dynamic_cast<QX_PetQualityCostSpecialTempleteValue*>(values->objectAtIndex(static_cast<unsigned int>(i)))
                                                  : nullptr;
        if (v == nullptr) {
            // An unused slot goes with its cover: it can never block the commit.
            clearSlot(i);
            NSGameHelper::setShown(slot(i), false);
            continue;
        }
        NSGameHelper::setShown(slot(i), true);
        const unsigned short typeId = v->getItemTypeID();
        if (kite::Node* holder = iconHolder(i)) {
            // The old icon must go first: redraws repeat, and a leftover with the same tag could
            // be the one showDetail finds.
            holder->removeAllChildren();
            if (QX_NodeItem* icon = QX_NodeItem::create(typeId, false)) {
                icon->setTag(kIconTag);
                holder->addChild(icon);
            }
            holder->setVisible(true);
        }
        const unsigned int need = v->getNum();
        const unsigned int have = heldCount(typeId);
        // This line sets the condition for the commit. Holding exactly the needed number is
        // enough: 5 of 5 hides the cover, 4 of 5 shows it.
        NSGameHelper::setShown(cover(i), have < need);
        if (kite::TtfLabel* text = slotText(i)) {
            const QX_ItemTemplate* it = items->getItemTemplateByID(typeId);
            char line[256];
            // An item without a template still shows its counts, with no name before them. A line
            // longer than the buffer is cut off.
            std::snprintf(line, sizeof(line), "%s* %u/%u", it != nullptr ? it->getItemName() : "", have, need);
            text->setString(line);
            text->setColor(have < need ? kShort : kEnough);
        }
    }
}

// The voice depends on form_, which init has already set by the time the window enters; forms
// other than 1 and 2 stay silent.
void QX_LayerPetEnhanceSpecial::onEnter() {
    QX_ResWindow::onEnter();
    if (form_ == 1) QX_RoleSoundSystem::getInstance()->playRoleSound(kVoiceForm1);
    if (form_ == 2) QX_RoleSoundSystem::getInstance()->playRoleSound(kVoiceForm2);
}

void QX_LayerPetEnhanceSpecial::onExit() {
    // The callback points at this window, so it is removed before leaving; otherwise a timeline
    // still running could redraw a window that is no longer shown.
    if (timelines_) timelines_->clearCompletionCallback();
    QX_ResWindow::onExit();
}

// ---- Breakthrough

void QX_LayerPetEnhanceSpecial::breakthrough(const char* line) {
    QX_LOG("%s", line);
    for (int i = 0; i < kSlots; ++i) {
        kite::Node* c = cover(i);
        if (c != nullptr && c->isVisible()) {
            QX_Message::sharedQX_Message()->showMessage("材料不足.");
            return;
        }
    }
    QX_Message::sharedQX_Message()->showMessage("", kCommitWaitSeconds);
    // The 0 stands where a material pet's id would go, since a breakthrough devours no second pet.
    QX_PetMgr::sendpet_up_rank(petId_, 0);
}

void QX_LayerPetEnhanceSpecial::onGodClicked(kite::Object*, unsigned int) { breakthrough("QX_LayerPetEnhanceSpecial onGodClicked"); }

void QX_LayerPetEnhanceSpecial::onSaintClicked(kite::Object*, unsigned int) {
    breakthrough("QX_LayerPetEnhanceSpecial onSaintClicked");
}

void QX_LayerPetEnhanceSpecial::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr || response->getMsgBuffer() == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    // Reading the id also moves the buffer on to the result byte, so this must happen exactly once
    // before recvpet_up_rank.
    if (!b->readReplyId(id) || id != QX_PetMgr::kPetUpRank.replyId) return;
    recvpet_up_rank(b);
}

void QX_LayerPetEnhanceSpecial::recvpet_up_rank(QX_MsgBuffer* b) {
    unsigned char result = 0;
    if (b == nullptr || !b->readU8(&result)) {
        QX_LOG("QX_LayerPetEnhanceSpecial: the breakthrough reply has no result");
        return;
    }
    if (result != 1) return;  // the pet manager shows the reason
    dirty();
    // The redraw and the timeline both start with targetForm_ still at the form just reached. For
    // a pet going from 9 to 10, the preview therefore goes on showing quality 10 while the
    // timeline runs.
    if (timelines_) {
        timelines_->setCompletionCallback(this, KITE_CALL(QX_LayerPetEnhanceSpecial::OnAnimationOver));
        timelines_->runSequence(kRankUpTimeline);
    }
    NSGameHelper::playSoundEntry(kRankUpSound);
}

// Ends a successful breakthrough. The pet's quality is read afresh, and both forms become the form
// it has now, so the preview no longer points beyond it. They must be set before onResetWnd, which
// draws the preview from targetForm_.
void QX_LayerPetEnhanceSpecial::OnAnimationOver() {
    if (timelines_) timelines_->clearCompletionCallback();
    const QX_PetData* pet = petOf(petId_);
    const int quality = pet != nullptr ? pet->getPetQuallity() : 0;
    form_ = targetForm_ = NSGameHelper::getShapeTypeByRank(quality);
    onResetWnd();
    // The redraw above leaves the old cost slots standing when no entry is found, so they are
    // hidden here unless the pet faces another breakthrough.
    if (form_ > 2 || (quality != 9 && quality != 19))
        for (int i = 0; i < kSlots; ++i) NSGameHelper::setShown(slot(i), false);
}

// ---- Other handlers

void QX_LayerPetEnhanceSpecial::onRankClicked(kite::Object*, unsigned int) {
    // This window is replaced only if the new one could be created; otherwise it stays open. The
    // entry value tells the rank-up window that it was opened from here.
    if (QX_LayerPetEnhance* w = QX_LayerPetEnhance::create(PetEnhanceEntr_Breakthrough, petId_)) replaceLayer(w, false);
}

void QX_LayerPetEnhanceSpecial::onPetRestoreClicked(kite::Object*, unsigned int) {
    if (QX_LayerPetRestore* w = QX_LayerPetRestore::create(petId_)) replaceLayer(w, false);
}

void QX_LayerPetEnhanceSpecial::onCloseClick(kite::Object*) { popWindow(true); }

// Takes the item type from the icon on display, so the detail matches what the slot shows. A
// cleared slot has no icon and the click does nothing. The detail is added to the running scene
// and not to this window.
void QX_LayerPetEnhanceSpecial::showDetail(int i) {
    kite::Node* holder = iconHolder(i);
    QX_NodeItem* icon = holder != nullptr ? dynamic_cast<QX_NodeItem*>(holder->childByTag(kIconTag)) : nullptr;
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (icon == nullptr || scene == nullptr) return;
    if (QX_LayerItemDetail* detail = QX_LayerItemDetail::createByType(icon->getItemType())) scene->addChild(detail, kDetailZ);
}

// The handler numbers start at 0 like the slot indexes, so on0DetailClick belongs to m_pCostIcon1.
void QX_LayerPetEnhanceSpecial::on0DetailClick(kite::Object*) { showDetail(0); }
void QX_LayerPetEnhanceSpecial::on1DetailClick(kite::Object*) { showDetail(1); }
void QX_LayerPetEnhanceSpecial::on2DetailClick(kite::Object*) { showDetail(2); }
void QX_LayerPetEnhanceSpecial::on3DetailClick(kite::Object*) { showDetail(3); }
