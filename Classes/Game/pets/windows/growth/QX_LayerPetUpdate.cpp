/*
 * Feeds experience cards to one pet and shows the level it would reach before the request is sent.
 * build loads the layout and setPetUid fills it; each change of chosen_ is shown by reloadData,
 * which redraws the slots and the preview. Cards come from the picker or from autoAdd, and
 * sendpet_eat sends the list. The reply leads through onMsgRecv to reloadShow, which fills the bar
 * level by level while changeLevel moves the label along. shownLevel_ and shownExp_ hold what the
 * window last displayed, so the animation knows where to start. readLoadPet rebuilds the whole
 * window for another pet.
 */
#include "QX_LayerPetUpdate.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_DEHelpers.h"
#include "QX_FunctionMgr.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_LayerRoleInfoHeader.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeItem.h"
#include "QX_NodePetCard.h"
#include "QX_NodePetList.h"
#include "QX_NodeUpdatePetList.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_RoleData.h"
#include "QX_RoleSoundSystem.h"
#include "QX_TutorialMgr.h"
#include "SocketResponse.h"
#include "kite/actions/CallAction.h"
#include "kite/actions/SequenceAction.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/ProgressFromToAction.h"
#include "kite/render/ProgressTimer.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"

namespace {

// The letters before the slot number in the layout's member names; onAssignMember uses its size
// less the final null both to compare and to find the digits.
const char kSlotPrefix[] = "m_pItem";

// The pattern must hold exactly one %lld, and text beyond 255 bytes is cut off. format2 takes two
// %u in the same way.
std::string format(const char* pattern, long long a) {
    char text[256];
    std::snprintf(text, sizeof(text), pattern, a);
    return text;
}

std::string format2(const char* pattern, unsigned int a, unsigned int b) {
    char text[256];
    std::snprintf(text, sizeof(text), pattern, a, b);
    return text;
}

int roleLevel() { return QX_RoleData::getInstance()->getLevel(); }

// Keeps table lookups within 0 to kMaxLevel, so callers may ask for level - 1 at level 0 or for a
// level past the last one.
int boundedLevel(int level) { return std::max(0, std::min(level, QX_PetMgr::kMaxLevel)); }

// The total experience at which the given level is complete, not the amount needed within that
// level. percentOf and writeExpMax both rest on this: level n runs from expAt(n - 1) to expAt(n).
unsigned long long expAt(int level) {
    const int bounded = boundedLevel(level);
    return QX_PetMgr::getInstance()->getExpByLevel(bounded);
}

}  // namespace

// The eight slot buttons share the single member slotItem_, so that pointer cannot tell them
// apart; onAssignMember gives each button its index as a tag, and onListClick reads it back.
const kite::LayoutDeclaration& QX_LayerPetUpdate::declaration() {
    typedef QX_LayerPetUpdate W;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<W>()
                                                    .member("m_pPetName", &W::m_pPetName)
                                                    .member("m_pTextLevel", &W::m_pTextLevel)
                                                    .member("m_pTextNextExp", &W::m_pTextNextExp)
                                                    .member("m_pTextAttack", &W::m_pTextAttack)
                                                    .member("m_pTextLife", &W::m_pTextLife)
                                                    .member("m_pTextExp", &W::m_pTextExp)
                                                    .member("m_pTTFExpMax", &W::m_pTTFExpMax)
                                                    .member("m_pExpBar", &W::m_pExpBar)
                                                    .member("m_pCard", &W::m_pCard)
                                                    .member("m_pMenu", &W::m_pMenu)
                                                    .member("m_pUpdateBt", &W::m_pUpdateBt)
                                                    .on("onUpdateClick")
                                                    .member("m_pCollect", &W::m_pCollect)
                                                    .on("onAutoUpdateClick")
                                                    .member("m_pPet1", &W::m_pPet1)
                                                    .member("m_pPet2", &W::m_pPet2)
                                                    .member("m_pPet3", &W::m_pPet3)
                                                    .member("m_pPet4", &W::m_pPet4)
                                                    .member("m_pPet5", &W::m_pPet5)
                                                    .member("m_pPet6", &W::m_pPet6)
                                                    .member("m_pPet7", &W::m_pPet7)
                                                    .member("m_pPet8", &W::m_pPet8)
                                                    .member("m_pItem1", &W::slotItem_)
                                                    .on("onListClick")
                                                    .member("m_pItem2", &W::slotItem_)
                                                    .on("onListClick")
                                                    .member("m_pItem3", &W::slotItem_)
                                                    .on("onListClick")
                                                    .member("m_pItem4", &W::slotItem_)
                                                    .on("onListClick")
                                                    .member("m_pItem5", &W::slotItem_)
                                                    .on("onListClick")
                                                    .member("m_pItem6", &W::slotItem_)
                                                    .on("onListClick")
                                                    .member("m_pItem7", &W::slotItem_)
                                                    .on("onListClick")
                                                    .member("m_pItem8", &W::slotItem_)
                                                    .on("onListClick")
                                                    .menuHandler("onListClick", &W::onListClick)
                                                    .menuHandler("onChangePet", &W::onChangePet)
                                                    .menuHandler("onCloseClick", &W::onCloseClick)
                                                    .controlHandler("onUpdateClick", &W::onUpdateClick)
                                                    .controlHandler("onAutoUpdateClick", &W::onAutoUpdateClick)
                                                    .timeline(kFeedTimeline, 0.5f)
                                                    .build();
    return decl;
}

QX_LayerPetUpdate* QX_LayerPetUpdate::create(unsigned long long petId) {
    return kite::createAutoreleased<QX_LayerPetUpdate>(petId);
}

// Turns the slot buttons' names into tags counted from 0: "m_pItem3" gives 3 and so tag 2, the
// place of that card in chosen_. A name without a number from 1 to kSlots goes on to the base
// class, as do the other members.
bool QX_LayerPetUpdate::onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) {
    if (target == this && memberName != nullptr && node != nullptr &&
        std::strncmp(memberName, kSlotPrefix, sizeof(kSlotPrefix) - 1) == 0) {
        const int slot = std::atoi(memberName + sizeof(kSlotPrefix) - 1);
        if (slot >= 1 && slot <= static_cast<int>(kSlots)) {
            node->setTag(slot - 1);
            return true;
        }
    }
    return QX_ResWindow::onAssignMember(target, memberName, node);
}

bool QX_LayerPetUpdate::init(unsigned long long petId) {
    if (petId == 0) return false;
    if (!QX_ResWindow::init()) return false;
    QX_PetMgr::getInstance();  // the manager's handlers of the three ids run first
    replies_.start();
    // The list has to exist before build, which draws the slots from it; the click handlers later
    // use it without a null check.
    chosen_ = kite::ObjectArray::create();
    return build(petId);
}

// Shared by init and readLoadPet. It fails only for id 0 or an unreadable layout. A pet that is
// not held still gives a window, with the captions left bare by setPetUid.
bool QX_LayerPetUpdate::build(unsigned long long petId) {
    if (petId == 0) return false;
    petId_ = petId;
    if (NSGameHelper::addLayoutWithTimelines(this, kLayoutFile, timelines_, false) == nullptr) return false;
    bar_ = NSGameHelper::makeProgressBar(m_pExpBar);
    m_pExpBar = nullptr;  // the timer holds the sprite now
    setPetUid(petId);
    return true;
}

// Finds a label by its layout name; an unknown name gives null, but member itself must not be null
// because strcmp reads it.
kite::TtfLabel* QX_LayerPetUpdate::label(const char* member) const {
    const std::pair<const char*, kite::TtfLabel*> labels[] = {
        {"m_pPetName", m_pPetName},     {"m_pTextLevel", m_pTextLevel}, {"m_pTextNextExp", m_pTextNextExp},
        {"m_pTextAttack", m_pTextAttack}, {"m_pTextLife", m_pTextLife}, {"m_pTextExp", m_pTextExp},
        {"m_pTTFExpMax", m_pTTFExpMax}};
    for (const auto& l : labels)
        if (std::strcmp(l.first, member) == 0) return l.second;
    return nullptr;
}

kite::Node* QX_LayerPetUpdate::holder(unsigned int i) const {
    kite::Node* const holders[kSlots] = {m_pPet1, m_pPet2, m_pPet3, m_pPet4, m_pPet5, m_pPet6, m_pPet7, m_pPet8};
    return i < kSlots ? holders[i] : nullptr;
}

// Looks the record up on each call instead of keeping a pointer, so a pet that has gone since the
// last call shows up as null.
QX_PetData* QX_LayerPetUpdate::pet() const {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    return petId_ != 0 && mgr->isPetExist(petId_) ? mgr->getPetDataByUID(petId_) : nullptr;
}

// Sets nothing: it only joins the caption and the number, and the caller writes the result to a
// label. A null prefix counts as empty.
std::string QX_LayerPetUpdate::setAttribute(const char* prefix, long long n) {
    return std::string(prefix != nullptr ? prefix : "") + std::to_string(n);
}

// The bar's position within one level, from 0 to 100. With expAt(4) = 1000 and expAt(5) = 1500, a
// level 5 pet at 1200 has done 200 of 500, which is 40.
float QX_LayerPetUpdate::percentOf(unsigned long long exp, int level) {
    const unsigned long long top = expAt(level);
    const unsigned long long bottom = expAt(level - 1);
    // Level 0 ends here, since both bounds are then expAt(0); without this test the division below
    // would be by zero.
    if (top <= bottom) return 0.0f;
    // Subtracting the smaller of the two keeps the unsigned difference from wrapping when exp lies
    // under the start of the level; the result is then 0.
    const float done = static_cast<float>(static_cast<long long>(exp - std::min(exp, bottom)));
    const float span = static_cast<float>(top - bottom);
    return std::max(0.0f, std::min(100.0f, done * 100.0f / span));
}

// Puts back the bare captions. setPetUid does this before its check, so nothing of the former pet
// stays on screen when the new id is not held.
void QX_LayerPetUpdate::resetTexts() {
    if (bar_) bar_->setPercentage(0);
    NSGameHelper::setText(m_pTextAttack, "攻击：");
    NSGameHelper::setText(m_pTextLife, "生命：");
    NSGameHelper::setText(m_pTextLevel, "等级：");
    NSGameHelper::setText(m_pTextExp, "可获取经验：0");
    NSGameHelper::setText(m_pTextNextExp, "下级需要经验：");
    NSGameHelper::setText(m_pTTFExpMax, "升级到满级需要经验：");
    NSGameHelper::setText(m_pPetName, " ");
}

bool QX_LayerPetUpdate::setPetUid(unsigned long long id) {
    resetTexts();
    if (!QX_PetMgr::getInstance()->isPetExist(id)) {
        QX_LOG("QX_LayerPetUpdate: pet %llu is not held", id);
        return false;
    }
    petId_ = id;
    onResetWnd();
    return true;
}

// Shows the experience still missing until the pet reaches the role's level, and hides the label
// once it is there.
void QX_LayerPetUpdate::writeExpMax(unsigned long long exp, int level) {
    if (m_pTTFExpMax == nullptr) return;
    const int r = roleLevel();
    if (r <= level) {
        m_pTTFExpMax->setVisible(false);
        return;
    }
    // Reaching level r means completing r - 1. For role level 10 with expAt(9) = 1000, a pet at
    // 300 lacks 700. The signed difference lets a surplus come out negative, and it is then shown
    // as 0.
    const long long left = static_cast<long long>(expAt(r - 1)) - static_cast<long long>(exp);
    std::string number;
    NSGameHelper::FormatNumber(number, static_cast<unsigned long long>(std::max(left, 0LL)), false, "金币：");
    char text[256];
    std::snprintf(text, sizeof(text), "升级到%d级需要经验：%s", r, number.c_str());
    m_pTTFExpMax->setString(text);
    m_pTTFExpMax->setVisible(true);
}

void QX_LayerPetUpdate::onResetWnd() {
    QX_PetData* p = pet();
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    QX_PetTemplate* tmpl = p != nullptr && mgr->hasPetTemplate(p->getPetTypeID()) ? mgr->getPetTemplateByID(p->getPetTypeID()) : nullptr;
    if (tmpl == nullptr) {
        resetTexts();
        reloadData();
        return;
    }
    if (m_pCard != nullptr) {
        m_pCard->removeAllChildren();
        if (QX_NodePetCard* card = QX_NodePetCard::create(petId_)) m_pCard->addChild(card, 0, kCardTag);
    }
    if (m_pPetName != nullptr) {
        m_pPetName->setString(mgr->getPetRealName(petId_).c_str());
        NSGameHelper::setColorByStar(m_pPetName, tmpl->getPetStar());
    }
    const unsigned short level = p->getPetLevel();
    const unsigned short quality = p->getPetQuallity();
    NSGameHelper::setText(m_pTextAttack, setAttribute("攻击：", QX_PetMgr::calPetAttack(tmpl->getPetAttack(), level, quality)));
    NSGameHelper::setText(m_pTextLife, setAttribute("生命：", QX_PetMgr::calPetHP(tmpl->getPetHpMax(), level, quality)));
    NSGameHelper::setText(m_pTextLevel, setAttribute("等级：", level));
    NSGameHelper::setText(m_pTextExp, "可获取经验：0");
    reloadData();
    // Records what is on screen as the starting point for the next reloadShow, which animates from
    // shownLevel_ up to the pet's new level.
    shownExp_ = p->getPetExp();
    shownLevel_ = level;
    nextExp_ = expAt(level);
    // Both totals are made signed before subtracting, so a pet past nextExp_ gives a negative
    // number and not a huge one.
    NSGameHelper::setText(m_pTextNextExp, format("下级需要经验：%lld", static_cast<long long>(nextExp_) - static_cast<long long>(shownExp_)));
    if (bar_) bar_->setPercentage(percentOf(shownExp_, level));
    writeExpMax(shownExp_, level);
}

// Redraws the slots from chosen_, adds up their experience into sum_ and writes the "before ->
// after" texts. It must run after each change of chosen_, because sum_ is built only from the list
// as it stands here.
void QX_LayerPetUpdate::reloadData() {
    // Until a redraw drops this flag, onListClick opens no second picker.
    pickerOpen_ = false;
    sum_ = 0;
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    for (unsigned int i = 0; i < kSlots; ++i)
        if (holder(i) != nullptr) holder(i)->removeAllChildren();
    for (unsigned int i = 0; chosen_ && i < chosen_->count() && i < kSlots; ++i) {
        QX_ItemData* item = dynamic_cast<QX_ItemData*>(chosen_->objectAtIndex(i));
        if (item == nullptr) continue;
        if (holder(i) != nullptr) {
            if (QX_NodeItem* icon = QX_NodeItem::create(item, false)) {
                icon->setOnClickEnable(false);
                holder(i)->addChild(icon);
            }
        }
        sum_ += items->getExpByTid(item->getItemID());
    }
    NSGameHelper::setText(m_pTextExp, format("可获取经验：%lld", static_cast<long long>(sum_)));
    QX_PetData* p = pet();
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    QX_PetTemplate* tmpl = p != nullptr && mgr->hasPetTemplate(p->getPetTypeID()) ? mgr->getPetTemplateByID(p->getPetTypeID()) : nullptr;
    if (tmpl == nullptr) return;
    const unsigned short level = p->getPetLevel();
    const unsigned short quality = p->getPetQuallity();
    // The preview stops at the role's level but never falls below the pet's own. A level 5 pet
    // with cards enough for 11 shows 8 under a level 8 role; a level 12 pet under a level 10 role
    // stays at 12.
    const int after = std::min(mgr->calLevelByExp(sum_ + p->getPetExp()), std::max(roleLevel(), static_cast<int>(level)));
    const unsigned short levelAfter = static_cast<unsigned short>(after);
    NSGameHelper::setText(m_pTextLevel, format2("等级：%u -> %u", level, levelAfter));
    NSGameHelper::setText(m_pTextAttack, format2("攻击：%u -> %u", QX_PetMgr::calPetAttack(tmpl->getPetAttack(), level, quality),
                                   QX_PetMgr::calPetAttack(tmpl->getPetAttack(), levelAfter, quality)));
    NSGameHelper::setText(m_pTextLife, format2("生命：%u -> %u", QX_PetMgr::calPetHP(tmpl->getPetHpMax(), level, quality),
                                 QX_PetMgr::calPetHP(tmpl->getPetHpMax(), levelAfter, quality)));
}

bool QX_LayerPetUpdate::isChosen(unsigned long long uid) const {
    for (unsigned int i = 0; chosen_ && i < chosen_->count(); ++i) {
        QX_ItemData* item = dynamic_cast<QX_ItemData*>(chosen_->objectAtIndex(i));
        if (item != nullptr && item->getItemUID() == uid) return true;
    }
    return false;
}

// Refuses a null item and a ninth card. It does not look for duplicates, which is what isChosen is
// for, and it draws nothing until reloadData runs.
bool QX_LayerPetUpdate::addData(QX_ItemData* item) {
    if (item == nullptr || !chosen_ || chosen_->count() >= kSlots) return false;
    chosen_->addObject(item);
    return true;
}

void QX_LayerPetUpdate::removeData(QX_ItemData* item) {
    if (item != nullptr && chosen_) chosen_->removeObject(item);
}

// The raw pointers lead to nodes of the layout, which readLoadPet has just removed, so they are
// nulled before build binds new ones. The completion callback is cleared first, in case the
// timelines outlive this reference.
void QX_LayerPetUpdate::clearMembers() {
    m_pPetName = m_pTextLevel = m_pTextNextExp = m_pTextAttack = m_pTextLife = m_pTextExp = m_pTTFExpMax = nullptr;
    m_pExpBar = nullptr;
    m_pCard = nullptr;
    m_pMenu = nullptr;
    m_pUpdateBt = m_pCollect = nullptr;
    m_pPet1 = m_pPet2 = m_pPet3 = m_pPet4 = m_pPet5 = m_pPet6 = m_pPet7 = m_pPet8 = nullptr;
    bar_.reset();
    if (timelines_) timelines_->clearCompletionCallback();
    timelines_.reset();
}

void QX_LayerPetUpdate::readLoadPet(unsigned long long id) {
    QX_LayerRoleInfoHeader::showRoleInfoHeader(false);
    // Stops an autoAdd still waiting to run, which would otherwise add cards to the new pet's
    // list.
    stopAllActions();
    removeAllChildren();
    clearMembers();
    setSubLayer(nullptr);
    // The cards chosen for the former pet are dropped before build, whose redraw would otherwise
    // show them for the new one.
    chosen_ = kite::ObjectArray::create();
    sum_ = 0;
    if (!build(id)) QX_LOG("QX_LayerPetUpdate::readLoadPet: pet %llu cannot be shown", id);
}

// ---- Handlers

void QX_LayerPetUpdate::onListClick(kite::Object* sender) {
    if (pickerOpen_) return;
    QX_NodeUpdatePetList* picker = QX_NodeUpdatePetList::create(chosen_.get(), petId_);
    if (picker == nullptr) return;
    // Set only once a picker exists; set earlier, a failed create would leave the slots dead until
    // the next redraw.
    pickerOpen_ = true;
    kite::Node* button = dynamic_cast<kite::Node*>(sender);
    const int tag = button != nullptr ? button->tag() : -1;
    // A filled slot opens the picker at its card and an empty one opens it plainly. With three
    // cards chosen, tag 2 points to the third, while tag 5 or a sender that is no node (-1) points
    // to none.
    if (tag >= 0 && chosen_ && static_cast<unsigned int>(tag) < chosen_->count()) {
        if (QX_ItemData* item = dynamic_cast<QX_ItemData*>(chosen_->objectAtIndex(static_cast<unsigned int>(tag))))
            picker->setShowNode(item->getItemUID());
    }
    pushWindow(picker, false);
}

void QX_LayerPetUpdate::onChangePet(kite::Object*) { pushWindow(QX_NodePetList::create(2), false); }

void QX_LayerPetUpdate::onCloseClick(kite::Object*) {
    // No equipment page encloses a window yet: the window below always redraws.
    popWindow(true);
}

void QX_LayerPetUpdate::onAutoUpdateClick(kite::Object*, unsigned int) {
    QX_PetData* p = petToUpdate();
    if (p == nullptr) return;
    QX_Message* message = QX_Message::sharedQX_Message();
    if (chosen_->count() >= kSlots) {
        message->showMessage("升级材料添加已满, 最多选择8个");
        return;
    }
    const int r = roleLevel();
    if (p->getPetLevel() >= r) {
        message->showMessage("精灵等级不能大于训练师等级.");
        return;
    }
    // Brings sum_ up to date for the check below, which refuses more cards when those already
    // chosen carry the pet to the role's level.
    reloadData();
    if (QX_PetMgr::getInstance()->calLevelByExp(sum_ + p->getPetExp()) >= r) {
        message->showMessage("精灵等级不能大于训练师等级.");
        return;
    }
    message->showMessage("载入中", kWaitSeconds);
    // The waiting message is taken down at the end of autoAdd, on both of its ways out.
    runAction(kite::CallAction::create(this, KITE_CALL(QX_LayerPetUpdate::autoAdd)));
}

// Fills free slots with experience cards from the end of the manager's list until the missing
// experience is covered or all slots are taken. With nothing chosen, 700 missing and cards of 300
// each, what is left goes 400, 100, -200, so three cards are added.
void QX_LayerPetUpdate::autoAdd() {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    kite::RefPtr<kite::ObjectArray> copy(kite::ObjectArray::create());
    if (kite::ObjectArray* cards = items->getExpCardArray())
        for (kite::Object* o : cards->items()) copy->addObject(o);
    const unsigned int before = chosen_->count();
    unsigned int n = before;
    QX_PetData* p = pet();
    const int r = roleLevel();
    unsigned long long target = expAt(r - 1);
    if (expAt(r) == 0 || expAt(r) == 1) target = expAt(r);
    long long needed = static_cast<long long>(target) - static_cast<long long>(p != nullptr ? p->getPetExp() : 0);
    // The test compares before it decrements, so the unsigned index runs from count - 1 to 0 and
    // an empty list is skipped.
    for (unsigned int i = copy->count(); i-- > 0;) {
        QX_ItemData* item = dynamic_cast<QX_ItemData*>(copy->objectAtIndex(i));
        if (item == nullptr || n > kSlots - 1) break;
        // Compares by unique id, so a card the player picked by hand is not added a second time.
        if (isChosen(item->getItemUID())) continue;
        if (needed > 0) {
            chosen_->addObject(item);
            needed -= static_cast<long long>(items->getExpByTid(item->getItemID()));
            ++n;
        }
        if (needed <= 0) break;
    }
    QX_Message* message = QX_Message::sharedQX_Message();
    message->removeWaitingMessage();
    // An unchanged count means no card was added, so the box offers the way to the shop, which
    // onGoShop opens if the player accepts.
    if (chosen_->count() == 0 || chosen_->count() == before) {
        message->showMessage("材料不足", "训练师, 糖果不足, 我们去友好商店购买吧.", "前往", "取消", this,
                             KITE_OBJECT_CALL(QX_LayerPetUpdate::onGoShop), nullptr);
        return;
    }
    reloadData();
}

// Common start of both feeding buttons. trigpetComplete is called before the pet is looked up, so
// it runs even when there is no pet and the caller stops on null.
QX_PetData* QX_LayerPetUpdate::petToUpdate() {
    QX_TutorialMgr* tutorial = QX_TutorialMgr::getInstance();
    if (tutorial->getHasTutorialDilog()) tutorial->trigpetComplete();
    QX_PetData* p = pet();
    if (p == nullptr) QX_Message::sharedQX_Message()->showMessage("请选择需要升级的精灵.");
    return p;
}

void QX_LayerPetUpdate::onGoShop(kite::Object*) { QX_FunctionMgr::getInstance()->goFunction(kShopFunction, this); }

void QX_LayerPetUpdate::onUpdateClick(kite::Object*, unsigned int) {
    QX_PetData* p = petToUpdate();
    if (p == nullptr) return;
    QX_Message* message = QX_Message::sharedQX_Message();
    if (chosen_->count() == 0) {
        message->showMessage("请先选择被吞噬的升级材料.");
        return;
    }
    if (p->getPetLevel() >= roleLevel()) {
        message->showMessage("精灵等级不能大于训练师等级.");
        return;
    }
    sendpet_eat();
}

// chosen_ is left filled after sending, because onMsgRecv still reads it when the reply comes;
// reloadShow empties it.
void QX_LayerPetUpdate::sendpet_eat() {
    QX_LOG("go update");
    QX_Message::sharedQX_Message()->showMessage("吞噬中", kWaitSeconds);
    QX_PetMgr::getInstance()->sendpet_eat(petId_, chosen_.get());
}

// ---- Reply and the level animation

void QX_LayerPetUpdate::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr || response->getMsgBuffer() == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (!b->readReplyId(id) || id != QX_PetMgr::kPetEat.replyId) return;
    QX_Message::sharedQX_Message()->removeWaitingMessage();
    unsigned char result = 0;
    // An unreadable result stays 0 and is treated as a feeding that did not succeed: no
    // consumption is reported, but the window is still redrawn.
    if (!b->readU8(&result)) QX_LOG("QX_LayerPetUpdate: the feeding reply has no result");
    if (result == 1) {
        // Must come before reloadShow, which clears the list these items are read from.
        for (kite::Object* o : chosen_->items())
            if (QX_ItemData* item = dynamic_cast<QX_ItemData*>(o)) vqConsumeItem(1, item->getItemID(), 1, "升级消耗");
    }
    reloadShow();
}

// Shows the pet as its record stands now and animates the bar from the level last shown. From
// level 3 to 5 with a target of 40, the bar fills to 100, then 0 to 100, then 0 to 40, and
// changeLevel runs after the second and third fills, taking the label to 4 and 5.
void QX_LayerPetUpdate::reloadShow() {
    fills_.clear();
    QX_PetData* p = pet();
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    QX_PetTemplate* tmpl = p != nullptr && mgr->hasPetTemplate(p->getPetTypeID()) ? mgr->getPetTemplateByID(p->getPetTypeID()) : nullptr;
    if (tmpl == nullptr) {
        resetTexts();
        chosen_->removeAllObjects();
        reloadData();
        return;
    }
    const int level = boundedLevel(p->getPetLevel());
    nextExp_ = expAt(level);
    const float target = percentOf(p->getPetExp(), level);
    if (timelines_) timelines_->runSequence(kFeedTimeline);
    std::vector<kite::Action*> steps;
    if (shownLevel_ < level) {
        steps.push_back(kite::ProgressFromToAction::createTo(kFillSeconds, 100));
        // fills_ keeps the start and end of each planned fill; -1 as the start stands for wherever
        // the bar is at that moment.
        fills_.emplace_back(-1.0f, 100.0f);
        // One full pass for each level strictly between the shown and the new one; going up by a
        // single level skips this loop.
        for (int l = shownLevel_ + 1; l <= level - 1; ++l) {
            steps.push_back(kite::ProgressFromToAction::create(kFillSeconds, 0, 100));
            steps.push_back(kite::CallAction::create(this, KITE_CALL(QX_LayerPetUpdate::changeLevel)));
            fills_.emplace_back(0.0f, 100.0f);
        }
        steps.push_back(kite::ProgressFromToAction::create(kFillSeconds, 0, target));
        steps.push_back(kite::CallAction::create(this, KITE_CALL(QX_LayerPetUpdate::changeLevel)));
        fills_.emplace_back(0.0f, target);
    } else {
        // With no level gained the label takes the record's level at once and the bar moves
        // straight to its target, also when the level is lower than the one shown.
        shownLevel_ = level;
        steps.push_back(kite::ProgressFromToAction::createTo(kFillSeconds, target));
        fills_.emplace_back(-1.0f, target);
    }
    if (bar_) {
        // An unfinished run from an earlier feeding is stopped along with its remaining
        // changeLevel calls. shownLevel_ holds the level it had reached, and the new steps were
        // planned from there.
        bar_->stopAllActions();
        bar_->runAction(kite::SequenceAction::create(steps));
    }
    shownExp_ = p->getPetExp();
    NSGameHelper::setText(m_pTextNextExp, format("下级需要经验：%lld", static_cast<long long>(nextExp_) - static_cast<long long>(shownExp_)));
    const unsigned short quality = p->getPetQuallity();
    const unsigned short lv = static_cast<unsigned short>(level);
    NSGameHelper::setText(m_pTextAttack, setAttribute("攻击：", QX_PetMgr::calPetAttack(tmpl->getPetAttack(), lv, quality)));
    NSGameHelper::setText(m_pTextLife, setAttribute("生命：", QX_PetMgr::calPetHP(tmpl->getPetHpMax(), lv, quality)));
    NSGameHelper::setText(m_pTextLevel, setAttribute("等级：", shownLevel_));
    NSGameHelper::setText(m_pTextExp, "可获取经验：0");
    writeExpMax(shownExp_, level);
    chosen_->removeAllObjects();
    reloadData();
    // reloadData writes the preview of the level now; the label keeps counting with the bar.
    NSGameHelper::setText(m_pTextLevel, setAttribute("等级：", shownLevel_));
}

// Moves the label up one level per call, called from the bar's sequence. The pet's real level is
// the ceiling, so a call too many cannot overshoot; if the pet has gone, the number stays as it
// is.
void QX_LayerPetUpdate::changeLevel() {
    QX_PetData* p = pet();
    const int top = p != nullptr ? boundedLevel(p->getPetLevel()) : shownLevel_;
    shownLevel_ = std::min(shownLevel_ + 1, top);
    NSGameHelper::setText(m_pTextLevel, setAttribute("等级：", shownLevel_));
    NSGameHelper::playSoundEntry(kLevelSound);
}

void QX_LayerPetUpdate::onEnter() {
    QX_ResWindow::onEnter();
    QX_RoleSoundSystem::getInstance()->playRoleSound(kRoleVoice);
}

void QX_LayerPetUpdate::onExit() {
    // Cleared before the base class leaves, so that a timeline finishing later does not call back
    // into this window.
    if (timelines_) timelines_->clearCompletionCallback();
    QX_ResWindow::onExit();
}
