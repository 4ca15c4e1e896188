/*
 * Shows a team's pets as cards to swipe through, with a strip of heads and the current pet's
 * numbers, stars, destinies and items. init() copies the given slots into shown_ and builds one
 * card page and one head cell per entry, in the same order. scrollViewDidScroll() and
 * moveToIndex() choose a new index_, movePager() and placeStrip() move the two containers to it,
 * and changeSelect() switches the marked head and redraws the details through onResetShow(). The
 * moves and the redraw read index_, so it has to hold the new page before they run.
 */
#include "QX_LayerEqCompare.h"

#include <cstdio>
#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_DestinyData.h"
#include "QX_DestinyMgr.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerPetEquipment.h"
#include "QX_LayerRoleInfoHeader.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Log.h"
#include "QX_NodeItem.h"
#include "QX_NodePetAid.h"
#include "QX_NodePetCard.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_TeamData.h"
#include "kite/actions/CallNodeAction.h"
#include "kite/actions/MoveToAction.h"
#include "kite/actions/SequenceAction.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/Menu.h"

namespace {

const kite::Color3B kDestinyOn(108, 29, 35);
const kite::Color3B kDestinyOff(127, 127, 127);

// A record of its own with the values of the pet shown.
kite::RefPtr<QX_PetData> copyPet(const QX_PetData* from) {
    // Values are carried over one by one, so another pet value that this window is to show must be
    // added here too.
    auto to = kite::RefPtr<QX_PetData>::adopt(new QX_PetData());
    to->setPetID(from->getPetID());
    to->setPetTypeID(from->getPetTypeID());
    to->setPetQuallity(from->getPetQuallity());
    to->setPetLevel(from->getPetLevel());
    to->setPetAttack(from->getPetAttack());
    to->setPetHpMax(from->getPetHpMax());
    to->setPetFightPower(from->getPetFightPower());
    to->setPetExp(from->getPetExp());
    to->setPetTemplate(from->petTemplate());
    return to;
}

}  // namespace

// The strings are the names used in the layout; "onCloseClick" there leads to onBackClicked()
// here.
const kite::LayoutDeclaration& QX_LayerEqCompare::declaration() {
    typedef QX_LayerEqCompare W;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<W>()
                                                    .member("m_pScoller", &W::m_pScoller)
                                                    .size(640, 420)
                                                    .member("m_pNodeScroller", &W::m_pNodeScroller)
                                                    .size(600, 120)
                                                    .member("text_tile", &W::text_tile)
                                                    .member("text_tile1", &W::text_tile1)
                                                    .member("item1", &W::item1)
                                                    .member("item2", &W::item2)
                                                    .member("item3", &W::item3)
                                                    .member("item4", &W::item4)
                                                    .member("item5", &W::item5)
                                                    .member("item6", &W::item6)
                                                    .member("itemname1", &W::itemname1)
                                                    .member("itemname2", &W::itemname2)
                                                    .member("itemname3", &W::itemname3)
                                                    .member("itemname4", &W::itemname4)
                                                    .member("itemname5", &W::itemname5)
                                                    .member("itemname6", &W::itemname6)
                                                    .member("destinyName1", &W::destinyName1)
                                                    .member("destinyName2", &W::destinyName2)
                                                    .member("destinyName3", &W::destinyName3)
                                                    .member("destinyName4", &W::destinyName4)
                                                    .member("star1", &W::star1)
                                                    .member("star2", &W::star2)
                                                    .member("star3", &W::star3)
                                                    .member("star4", &W::star4)
                                                    .member("star5", &W::star5)
                                                    .member("star6", &W::star6)
                                                    .member("star7", &W::star7)
                                                    .member("m_pLevel", &W::m_pLevel)
                                                    .member("m_pAttack", &W::m_pAttack)
                                                    .member("m_pLife", &W::m_pLife)
                                                    .member("m_pPetName", &W::m_pPetName)
                                                    .member("m_pFightPower", &W::m_pFightPower)
                                                    .member("m_pAidAddAtk", &W::m_pAidAddAtk)
                                                    .member("m_pAidAddHp", &W::m_pAidAddHp)
                                                    .member("onCard", &W::onCard)
                                                    .menuHandler("onCloseClick", &W::onBackClicked)
                                                    .build();
    return decl;
}

QX_LayerEqCompare::QX_LayerEqCompare() : items_(kite::ObjectArray::create()) {
    // The header's switch stays off for as long as this object exists. Pairing constructor and
    // destructor also restores it when init() fails and the object is dropped.
    QX_LayerRoleInfoHeader::setMenuEnable(false, kHeaderSwitch);
}

QX_LayerEqCompare::~QX_LayerEqCompare() {
    // The views are held by reference and may outlive this object, so each has to forget it;
    // otherwise a late scroll would call a destroyed delegate.
    if (pager_) pager_->setDelegate(nullptr);
    if (strip_) strip_->setDelegate(nullptr);
    QX_LayerRoleInfoHeader::setMenuEnable(true, kHeaderSwitch);
}

QX_LayerEqCompare* QX_LayerEqCompare::create(TeamDataStruct** slots, kite::ObjectArray* items, int startIndex,
                                             const char* ownerName, unsigned short attackBonus,
                                             unsigned short hpBonus) {
    return kite::createAutoreleased<QX_LayerEqCompare>(slots, items, startIndex, ownerName, attackBonus, hpBonus);
}

// Gives the x of the head container for n heads of width w with head c current. In general head c
// - 1 goes to the left edge; near the end the container stops with the fifth head from the end
// there. For n = 8, c = 3 gives -2w and puts head 2 leftmost, while c = 6 gives -3w and puts head
// 3 there. Up to five heads stay at 0.
float QX_LayerEqCompare::stripOffset(int n, int c, float w) {
    if (n - c > 4) return c < 1 ? 0.0f : static_cast<float>(1 - c) * w;
    return n < 6 ? 0.0f : static_cast<float>(5 - n) * w;
}

// Like the three lookups after it, counts from 0 and gives null outside the range: 0 is itemname1
// and 5 is itemname6.
kite::TtfLabel* QX_LayerEqCompare::getItemName(int index) const {
    kite::TtfLabel* const all[kPositions] = {itemname1, itemname2, itemname3, itemname4, itemname5, itemname6};
    return index >= 0 && index < kPositions ? all[index] : nullptr;
}

kite::Node* QX_LayerEqCompare::getItemHolder(int index) const {
    kite::Node* const all[kPositions] = {item1, item2, item3, item4, item5, item6};
    return index >= 0 && index < kPositions ? all[index] : nullptr;
}

kite::TtfLabel* QX_LayerEqCompare::getDestinyName(int index) const {
    kite::TtfLabel* const all[4] = {destinyName1, destinyName2, destinyName3, destinyName4};
    return index >= 0 && index < 4 ? all[index] : nullptr;
}

kite::Node* QX_LayerEqCompare::getStar(int i) const {
    kite::Node* const all[7] = {star1, star2, star3, star4, star5, star6, star7};
    return i >= 0 && i < 7 ? all[i] : nullptr;
}

bool QX_LayerEqCompare::init(TeamDataStruct** slots, kite::ObjectArray* items, int startIndex,
                             const char* ownerName, unsigned short attackBonus, unsigned short hpBonus) {
    attackBonus_ = attackBonus;
    hpBonus_ = hpBonus;
    if (!QX_ResWindow::init()) return false;
    // The caller's array takes the place of the empty one made in the constructor; null keeps the
    // empty one.
    if (items != nullptr) items_ = items;
    // Slots that are null or without a pet are left out and the rest close up: pets in slots 0, 2
    // and 3 become pages 0, 1 and 2, and startIndex counts in that list. Every entry of shown_
    // therefore has a pet, which onResetShow() relies on.
    for (int i = 0; slots != nullptr && i < kSlots; ++i) {
        const TeamDataStruct* from = slots[i];
        if (from == nullptr || !from->pet) continue;
        // Pet and items are copied, so the window keeps showing the team as it was when init()
        // ran.
        TeamDataStruct copy;
        copy.pet = copyPet(from->pet.get());
        for (int p = 1; p <= TeamDataStruct::kPositions; ++p)
            if (from->items[p]) copy.items[p] = from->items[p]->copy();
        shown_.push_back(copy);
    }
    // One entry at least is needed from here on, since no index would be valid for an empty list.
    if (shown_.empty()) {
        QX_LOG("QX_LayerEqCompare: a team without pets");
        return false;
    }
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) {
        QX_LOG("ERROR: QX_LayerEqCompare could not read %s", kLayoutFile);
        return false;
    }
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer()) addChild(blocker);
    addChild(root);
    if (onCard != nullptr) onCard->setSwallowsTouches(false);
    onCard = nullptr;
    const char* owner = ownerName != nullptr ? ownerName : "";
    NSGameHelper::setText(text_tile, owner);
    NSGameHelper::setText(text_tile1, owner);

    pageCount_ = 0;
    headCount_ = 0;
    index_ = startIndex;
    const int members = static_cast<int>(shown_.size());
    // With 3 members a startIndex of 7 becomes 2 and -1 becomes 0.
    if (index_ > members - 1) index_ = members - 1;
    if (index_ < 0) index_ = 0;
    const kite::Size page = m_pScoller != nullptr ? m_pScoller->contentSize() : kite::Size();
    const kite::Size stripSize = m_pNodeScroller != nullptr ? m_pNodeScroller->contentSize() : kite::Size();
    pager_ = kite::ScrollView::create(page);
    strip_ = kite::ScrollView::create(stripSize);
    if (!pager_ || !strip_) return false;
    pager_->setDirection(kite::ScrollDirection::Horizontal);
    pager_->setDelegate(this);
    strip_->setDirection(kite::ScrollDirection::Horizontal);
    strip_->setDelegate(this);
    if (m_pScoller != nullptr) m_pScoller->addChild(pager_.get());
    if (m_pNodeScroller != nullptr) {
        m_pNodeScroller->setVisible(true);
        m_pNodeScroller->addChild(strip_.get());
    }
    cellWidth_ = stripSize.width / kStripCells;

    kite::Node* heads = kite::Node::create();
    kite::Node* cards = kite::Node::create();
    for (int i = 0; i < members; ++i) {
        // The cell is added and counted even when no head can be made for the pet, so that cell
        // tag, page tag and index in shown_ stay equal. changeSelect() finds the head by that tag.
        kite::Node* cell = kite::Node::create();
        cell->setPosition(static_cast<float>(headCount_) * cellWidth_, 0);
        cell->setTag(headCount_);
        heads->addChild(cell);
        if (QX_NodePetAid* head = QX_NodePetAid::createType(shown_[i].pet.get(), 11)) {
            head->setIndex(static_cast<unsigned char>(i));
            head->setPosition(cellWidth_ / 2, stripSize.height / 2);
            head->setTag(kHeadTag);
            cell->addChild(head);
        }
        ++headCount_;
        kite::Node* holder = kite::Node::create();
        holder->setContentSize(page);
        const QX_PetData* pet = shown_[i].pet.get();
        if (QX_NodePetCard* card = QX_NodePetCard::create(pet->getPetTypeID(), pet->getPetQuallity())) {
            card->setPosition(0, page.height / 2);
            holder->addChild(card);
        }
        holder->setTag(i);
        // The holder stands at the middle of its page. With pages 640 wide, holder 2 is at 1600,
        // and moving the container to -1280 brings it to 320, the centre of the view.
        holder->setPosition((static_cast<float>(i) + 0.5f) * page.width, 0);
        cards->addChild(holder);
        ++pageCount_;
    }
    heads->setContentSize(kite::Size(static_cast<float>(headCount_) * cellWidth_, stripSize.height));
    strip_->setContainer(heads);
    heads->setPosition(0, 0);
    cards->setContentSize(kite::Size(static_cast<float>(pageCount_) * page.width, page.height));
    pager_->setContainer(cards);
    cards->setPosition(0, 0);

    // -1 stands for no earlier selection: no head is unmarked and index_ is left as it is, but the
    // new head is marked and the details are filled in for the first time.
    changeSelect(-1, index_);
    // The start page is set without an action, so the other pages can be hidden at once rather
    // than after a move.
    cards->setPosition(-static_cast<float>(index_) * page.width, 0);
    whenMoveOver(cards);
    // Animated when the start is among the last four heads, the same split at which stripOffset()
    // changes its rule.
    placeStrip(headCount_ - index_ <= 4);
    return true;
}

void QX_LayerEqCompare::onEnter() { QX_ResWindow::onEnter(); }

void QX_LayerEqCompare::onExit() { QX_ResWindow::onExit(); }

void QX_LayerEqCompare::placeStrip(bool animated) {
    kite::Node* heads = strip_ ? strip_->container() : nullptr;
    if (heads == nullptr) return;
    const kite::Point to(stripOffset(headCount_, index_, cellWidth_), 0);
    // A move still under way would go on pulling the container to its old target.
    heads->stopAllActions();
    if (animated)
        heads->runAction(kite::MoveToAction::create(kMoveSeconds, to));
    else
        heads->setPosition(to);
}

void QX_LayerEqCompare::movePager() {
    kite::Node* cards = pager_ ? pager_->container() : nullptr;
    if (cards == nullptr) return;
    const float w = m_pScoller != nullptr ? m_pScoller->contentSize().width : 0.0f;
    // Timers on the pager and an unfinished move are cancelled so that this move alone drives the
    // container. That also drops the earlier move's closing call, which would hide pages in the
    // middle of this one.
    pager_->unscheduleAll();
    cards->stopAllActions();
    cards->runAction(kite::SequenceAction::create(
        {kite::MoveToAction::create(kMoveSeconds, kite::Point(-static_cast<float>(index_) * w, 0)),
         kite::CallNodeAction::create(this, KITE_NODE_CALL(QX_LayerEqCompare::whenMoveOver))}));
}

void QX_LayerEqCompare::scrollViewDidScroll(kite::ScrollView* view) {
    // The strip has the same delegate, but its scrolls end here: dragging the heads does not
    // change the page.
    if (view == nullptr || view != pager_.get() || view->container() == nullptr) return;
    kite::Node* cards = view->container();
    // At rest whenMoveOver() leaves one page visible, so the neighbours have to be shown again
    // while a drag may bring them into view. The index stays unchanged until the drag is over.
    if (view->isDragging()) {
        for (int i = 0; i < pageCount_; ++i)
            NSGameHelper::setShown(cards->childByTag(i), true);
        return;
    }
    const float w = m_pScoller != nullptr ? m_pScoller->contentSize().width : 0.0f;
    // The step is cut to a whole number, so 0.8 and -0.8 count as stopped and 1.2 does not.
    const bool stopped = static_cast<long long>(view->lastStep().x) == 0;
    // Kept because index_ is overwritten before the moves, which read it, while changeSelect()
    // still needs the old page to unmark its head.
    const int old = index_;
    index_ = QX_LayerPetEquipment::snapIndex(cards->positionX(), w, index_, stopped, pageCount_);
    movePager();
    placeStrip(true);
    changeSelect(old, index_);
}

void QX_LayerEqCompare::moveToIndex(unsigned char index) {
    int i = index;
    // With 5 pages an index of 200 goes to page 4. Without pages the limit gives -1, and the next
    // line returns.
    if (i > pageCount_ - 1) i = pageCount_ - 1;
    if (i < 0) return;
    // Called while index_ still holds the old page, since that is its first argument.
    changeSelect(index_, i);
    index_ = i;
    movePager();
    placeStrip(true);
}

void QX_LayerEqCompare::changeSelect(int oldIndex, int newIndex) {
    // Finds the cell by page number and the head inside it by kHeadTag; null for a pet whose head
    // could not be made.
    auto headAt = [this](int at) -> QX_NodePetAid* {
        kite::Node* cell = strip_ && strip_->container() ? strip_->container()->childByTag(at) : nullptr;
        return cell != nullptr ? dynamic_cast<QX_NodePetAid*>(cell->childByTag(kHeadTag)) : nullptr;
    };
    if (oldIndex != newIndex && oldIndex != -1) {
        // Has to precede onResetShow(), which draws the entry at index_. With equal arguments the
        // head is just marked again and the details are redrawn.
        index_ = newIndex;
        if (QX_NodePetAid* old = headAt(oldIndex)) old->setIsSelect(false);
    }
    if (QX_NodePetAid* now = headAt(newIndex)) now->setIsSelect(true);
    onResetShow();
}

// Runs directly in init() and at the end of the sequence in movePager(). It compares with index_
// as it is at that moment, not as it was when the move began.
void QX_LayerEqCompare::whenMoveOver(kite::Node* container) {
    if (container == nullptr) return;
    for (int i = 0; i < pageCount_; ++i)
        NSGameHelper::setShown(container->childByTag(i), i == index_);
}

bool QX_LayerEqCompare::IsFindInTeam(int typeId) const {
    // An id without a pet template counts as found, so a need that names no known pet does not
    // hold a destiny back. Other ids are looked for in shown_, not in the player's team data.
    if (!QX_PetMgr::getInstance()->hasPetTemplate(static_cast<unsigned short>(typeId))) return true;
    for (const TeamDataStruct& slot : shown_)
        if (slot.pet && slot.pet->getPetTypeID() == typeId) return true;
    return false;
}

bool QX_LayerEqCompare::IsFindInItem(int itemId, const TeamDataStruct& slot) const {
    // The same rule for items, but limited to one slot: an item worn by another pet of the team
    // does not count.
    if (QX_ItemMgr::getInstance()->getItemTemplateByID(static_cast<unsigned short>(itemId)) == nullptr) return true;
    for (int p = 1; p <= TeamDataStruct::kPositions; ++p)
        if (slot.items[p] && slot.items[p]->getItemID() == itemId) return true;
    return false;
}

bool QX_LayerEqCompare::IsUnLockDestiny(QX_DestinyData* destiny, const TeamDataStruct& slot) const {
    if (destiny == nullptr) return false;
    const int needs[] = {destiny->getDestinyNeed1(), destiny->getDestinyNeed2(), destiny->getDestinyNeed3(),
                         destiny->getDestinyNeed4()};
    // The four needs must hold together. Type 1 asks for pets in the team, any other type for
    // items in this slot. If three of the ids have no template, the fourth alone decides.
    for (int need : needs) {
        const bool met = destiny->getDestinyType() == 1 ? IsFindInTeam(need) : IsFindInItem(need, slot);
        if (!met) return false;
    }
    return true;
}

void QX_LayerEqCompare::onResetShow() {
    if (index_ < 0 || index_ >= static_cast<int>(shown_.size())) return;
    const TeamDataStruct& slot = shown_[static_cast<size_t>(index_)];
    const QX_PetData* pet = slot.pet.get();
    QX_PetMgr* pets = QX_PetMgr::getInstance();
    QX_PetTemplate* tmpl = pets->getPetTemplateByID(pet->getPetTypeID());
    // Without a template the count is 0 and the seven stars are hidden; a count of 5 shows indexes
    // 0 to 4.
    const unsigned char star = tmpl != nullptr ? tmpl->getPetStar() : 0;
    if (m_pPetName != nullptr) {
        m_pPetName->setString(pets->getPetRealName(pet->getPetTypeID(), pet->getPetQuallity()).c_str());
        NSGameHelper::setColorByStar(m_pPetName, star);
    }
    QX_LayerPetEquipment::showPetNumbers(pet, m_pAttack, m_pLife, m_pFightPower);
    char text[64];
    std::snprintf(text, sizeof(text), "%d", static_cast<int>(pet->getPetLevel()));
    NSGameHelper::setText(m_pLevel, text);
    for (int i = 0; i < 7; ++i)
        NSGameHelper::setShown(getStar(i), i < star);
    for (int i = 0; i < 4; ++i) {
        kite::TtfLabel* label = getDestinyName(i);
        QX_DestinyData* destiny = QX_LayerPetEquipment::showDestinyName(label, tmpl, i);
        if (destiny == nullptr) continue;
        if (IsUnLockDestiny(destiny, slot))
            label->setColor(kDestinyOn);
        else if (destiny->getDestinyType() == 1)
            label->setColor(kDestinyOff);
        // An item destiny that does not hold keeps the colour it has.
    }
    // Item positions count from 1 and holders from 0, so position 6 goes to index 5, which is
    // item6.
    for (int p = 1; p <= kPositions; ++p) setItemShow(slot.items[p].get(), p - 1);
    // The bonuses are hundredths of a percent: 1250 is shown as (+12.5%).
    std::snprintf(text, sizeof(text), "(+%0.1f%%)", static_cast<double>(attackBonus_) / 100.0);
    NSGameHelper::setText(m_pAidAddAtk, text);
    std::snprintf(text, sizeof(text), "(+%0.1f%%)", static_cast<double>(hpBonus_) / 100.0);
    NSGameHelper::setText(m_pAidAddHp, text);
}

void QX_LayerEqCompare::setItemShow(QX_ItemData* item, int index) {
    kite::Node* holder = getItemHolder(index);
    kite::TtfLabel* name = getItemName(index);
    // The item is read unchecked below, so this call has to return false for an empty position.
    if (!QX_LayerPetEquipment::beginItemShow(holder, name, index, item)) return;
    if (holder != nullptr) {
        if (QX_NodeItem* icon = QX_NodeItem::create(item, false)) holder->addChild(icon);
    }
    QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(item->getItemID());
    if (name != nullptr) {
        // The prefix starts at rank 10. Without a template the name part is empty and the colour
        // is the one for 0.
        const std::string text =
            std::string(item->getItemRank() > 9 ? "[完美] " : "") + (tmpl != nullptr ? tmpl->getItemName() : "");
        name->setString(text.c_str());
        NSGameHelper::setQualityColor(name, tmpl != nullptr ? tmpl->getItemStar() : 0);
    }
    // The suit is judged against the slot at index_, so this method fits items of the current page
    // alone.
    const TeamDataStruct& slot = shown_[static_cast<size_t>(index_)];
    if (holder != nullptr && QX_TeamData::checkSuitActivate(item, slot)) QX_LayerPetEquipment::addSuitEffect(holder);
}

// Detaches the node itself; the header switch comes back when the destructor runs.
void QX_LayerEqCompare::onBackClicked(kite::Object*) { removeFromParent(); }
