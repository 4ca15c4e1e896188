/*
 * Shows the formation's pets as a strip of heads and a row of swipeable cards, with the numbers,
 * destinies, guard and worn items of the selected pet below one roof. onResetWnd sorts the
 * formation slots into members_ (with a pet) and empties_, then rebuilds strip and cards. index_
 * counts within members_, so memberSlot must turn it into a slot number before the team data is
 * asked. A finished swipe (settle) and moveToIndex both go through changeSelect, which redraws the
 * details by way of onResetMain. The buttons open further windows for the selected pet, and the
 * equip-all reply redraws the details.
 */
#include "QX_LayerPetEquipment.h"

#include <cstdio>
#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_DestinyData.h"
#include "QX_DestinyMgr.h"
#include "QX_GuardInterface.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerGuard.h"
#include "QX_LayerItemEnhance.h"
#include "QX_LayerItemUpdate.h"
#include "QX_LayerListEquipChange.h"
#include "QX_LayerPetCommand.h"
#include "QX_LayerPetDetail.h"
#include "QX_LayerPetEnhance.h"
#include "QX_LayerPetUpdate.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeItem.h"
#include "QX_NodePetAid.h"
#include "QX_NodePetCard.h"
#include "QX_NodePetList.h"
#include "QX_PetData.h"
#include "QX_PetGuardData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_RoleData.h"
#include "QX_TeamData.h"
#include "QX_TutorialMgr.h"
#include "SocketResponse.h"
#include "TeamDataStruct.h"
#include "kite/actions/CallNodeAction.h"
#include "kite/actions/MoveToAction.h"
#include "kite/actions/SequenceAction.h"
#include "kite/layout/LayoutReader.h"
#include "kite/layout/TimelineManager.h"
#include "kite/render/CharMapLabel.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"

namespace {

// Dark red marks a destiny the team data reports as unlocked for the slot, grey one that is not.
// White is for the caption of an empty item position.
const kite::Color3B kDestinyOn(108, 29, 35);
const kite::Color3B kDestinyOff(127, 127, 127);
const kite::Color3B kCaptionColour(255, 255, 255);

}  // namespace

// Tries the worn positions in rising order from 1 (entry 0 of items is not looked at) and returns
// the first uid found. With items in positions 3 and 5 it gives the one in 3. The result 0 covers
// both a null slot and a pet that wears nothing.
unsigned long long getFirstItemID(const TeamDataStruct* slot) {
    if (slot == nullptr) return 0;
    for (int p = 1; p <= QX_LayerPetEquipment::kPositions; ++p)
        if (slot->items[p]) return slot->items[p]->getItemUID();
    return 0;
}

// The quoted names are the keys by which the layout reader finds members and handlers, so they
// have to match the layout file, while the C++ names may differ: "onEnhance2Clicked" leads to
// onEnhanceClicked1. The table is built on the first call and shared by later pages.
const kite::LayoutDeclaration& QX_LayerPetEquipment::declaration() {
    typedef QX_LayerPetEquipment W;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<W>()
                                                    .member("m_pScoller", &W::m_pScoller)
                                                    .size(640, 420)
                                                    .member("m_pNodeScroller", &W::m_pNodeScroller)
                                                    .size(720, 120)
                                                    .member("menu_card", &W::menu_card)
                                                    .on("onCardClick")
                                                    .member("m_pNodeStar", &W::m_pNodeStar)
                                                    .size(280, 40)
                                                    .member("star1", &W::star1)
                                                    .member("star2", &W::star2)
                                                    .member("star3", &W::star3)
                                                    .member("star4", &W::star4)
                                                    .member("star5", &W::star5)
                                                    .member("star6", &W::star6)
                                                    .member("star7", &W::star7)
                                                    .member("itemname1", &W::itemname1)
                                                    .member("itemname2", &W::itemname2)
                                                    .member("itemname3", &W::itemname3)
                                                    .member("itemname4", &W::itemname4)
                                                    .member("itemname5", &W::itemname5)
                                                    .member("itemname6", &W::itemname6)
                                                    .member("item1", &W::item1)
                                                    .member("item2", &W::item2)
                                                    .member("item3", &W::item3)
                                                    .member("item4", &W::item4)
                                                    .member("item5", &W::item5)
                                                    .member("item6", &W::item6)
                                                    .member("destinyName1", &W::destinyName1)
                                                    .member("destinyName2", &W::destinyName2)
                                                    .member("destinyName3", &W::destinyName3)
                                                    .member("destinyName4", &W::destinyName4)
                                                    .member("m_pNodeLevel", &W::m_pNodeLevel)
                                                    .member("m_pAttack", &W::m_pAttack)
                                                    .member("m_pLife", &W::m_pLife)
                                                    .member("m_pPetName", &W::m_pPetName)
                                                    .member("m_pFightPower", &W::m_pFightPower)
                                                    .member("m_pMainPetCmd", &W::m_pMainPetCmd)
                                                    .member("m_pAidAddHp", &W::m_pAidAddHp)
                                                    .member("m_pAidAddAtk", &W::m_pAidAddAtk)
                                                    .member("m_pLabelFigterCovert", &W::m_pLabelFigterCovert)
                                                    .member("m_pTTFAddGuard", &W::m_pTTFAddGuard)
                                                    .member("m_pSpriteGuard", &W::m_pSpriteGuard)
                                                    .member("onCard", &W::onCard)
                                                    .menuHandler("onTeamClick", &W::onTeamClick)
                                                    .menuHandler("onCardClick", &W::onCardClick)
                                                    .menuHandler("onWeapon1Click", &W::onWeapon1Click)
                                                    .menuHandler("onWeapon2Click", &W::onWeapon2Click)
                                                    .menuHandler("onWeapon3Click", &W::onWeapon3Click)
                                                    .menuHandler("onWeapon4Click", &W::onWeapon4Click)
                                                    .menuHandler("onWeapon5Click", &W::onWeapon5Click)
                                                    .menuHandler("onWeapon6Click", &W::onWeapon6Click)
                                                    .menuHandler("onSkillClick", &W::onSkillClick)
                                                    .menuHandler("onGuardClicked", &W::onGuardClicked)
                                                    .controlHandler("onLevelUpClick", &W::onLevelUpClick)
                                                    .controlHandler("onQualityUpClick", &W::onQualityUpClick)
                                                    .controlHandler("onChangeClick", &W::onChangeClick)
                                                    .controlHandler("onEnhanceClicked", &W::onEnhanceClicked)
                                                    .controlHandler("onEnhance2Clicked", &W::onEnhanceClicked1)
                                                    .controlHandler("onEquipAllClicked", &W::onEquipAllClicked)
                                                    .timeline(kDefaultTimeline, 0.5f)
                                                    .build();
    return decl;
}

// Detaches this page from the pager, which would otherwise be left with a delegate that no longer
// exists if something else still holds the pager.
QX_LayerPetEquipment::~QX_LayerPetEquipment() {
    if (pager_) pager_->setDelegate(nullptr);
}

QX_LayerPetEquipment* QX_LayerPetEquipment::create(unsigned long long petUid) {
    return kite::createAutoreleased<QX_LayerPetEquipment>(petUid);
}

// Gives how many formation slots the role level keeps closed, and the level that opens the next
// one. Level 9 gives 3 and 10, level 10 gives 2 and 20, level 24 gives 1 and 25. From 25 on
// nothing is locked and the next level is reported as 40. A null nextLevel is allowed.
int QX_LayerPetEquipment::lockedCount(int level, int* nextLevel) {
    int locked = 0, next = 40;
    if (level < 10) {
        locked = 3;
        next = 10;
    } else if (level < 20) {
        locked = 2;
        next = 20;
    } else if (level < 25) {
        locked = 1;
        next = 25;
    }
    if (nextLevel != nullptr) *nextLevel = next;
    return locked;
}

// Picks the page to rest on after a swipe. x is the container's position, which is -c * w when
// page c is at rest and falls as later pages come in. A swipe still in motion turns the page past
// a fifth of the width, a stopped one needs half. With w = 640 and c = 1, x = -800 is past -768:
// in motion it gives page 2, but stopped it stays on 1, since -960 is not reached.
int QX_LayerPetEquipment::snapIndex(float x, float w, int c, bool stopped, int count) {
    const float cf = static_cast<float>(c);
    if (x < -(cf + 0.2f) * w) {
        // The same thresholds, mirrored for the way back. From page 1 with w = 640, x = -400 is
        // above -512 and turns to page 0 in motion, but a stopped swipe has to reach -320.
        if (!stopped || x <= -(cf + 0.5f) * w) ++c;
    } else if (x > -(cf - 0.2f) * w) {
        if (!stopped || x >= -(cf - 0.5f) * w) --c;
    }
    // The upper bound comes first so that a count of 0, which gives -1 here, is lifted to 0 by the
    // next line. A pull beyond the first or last page ends on that same page.
    if (c > count - 1) c = count - 1;
    if (c < 0) c = 0;
    return c;
}

// The index here starts at 0, while the items array of a slot counts positions from 1, so caption
// 0 belongs to items[1]. An index out of range gives an empty text.
const char* QX_LayerPetEquipment::positionCaption(int index) {
    static const char* const kCaptions[kPositions] = {"武器", "头饰", "战甲", "幸运物", "戒指", "项链"};
    return index >= 0 && index < kPositions ? kCaptions[index] : "";
}

kite::Node* QX_LayerPetEquipment::getStar(int i) const {
    const kite::RefPtr<kite::Node>* all[7] = {&star1, &star2, &star3, &star4, &star5, &star6, &star7};
    return i >= 0 && i < 7 ? all[i]->get() : nullptr;
}

kite::TtfLabel* QX_LayerPetEquipment::getItemName(int index) const {
    const kite::RefPtr<kite::TtfLabel>* all[kPositions] = {&itemname1, &itemname2, &itemname3,
                                                          &itemname4, &itemname5, &itemname6};
    return index >= 0 && index < kPositions ? all[index]->get() : nullptr;
}

kite::Node* QX_LayerPetEquipment::getItemHolder(int index) const {
    const kite::RefPtr<kite::Node>* all[kPositions] = {&item1, &item2, &item3, &item4, &item5, &item6};
    return index >= 0 && index < kPositions ? all[index]->get() : nullptr;
}

kite::TtfLabel* QX_LayerPetEquipment::getDestinyName(int index) const {
    const kite::RefPtr<kite::TtfLabel>* all[4] = {&destinyName1, &destinyName2, &destinyName3, &destinyName4};
    return index >= 0 && index < 4 ? all[index]->get() : nullptr;
}

// Turns a place among the pets into a formation slot. With pets in slots 0, 2 and 5, index 1 gives
// 2 and index 3 gives -1.
int QX_LayerPetEquipment::memberSlot(int index) const {
    return index >= 0 && index < static_cast<int>(members_.size()) ? members_[index] : -1;
}

// The pet is checked again here because the team data can change after members_ was filled.
// Callers get either a slot that holds a pet or null, so they need no pet check of their own.
TeamDataStruct* QX_LayerPetEquipment::currentSlot() const {
    TeamDataStruct* slot = QX_TeamData::getInstance()->getTeamSlot(memberSlot(index_));
    return slot != nullptr && slot->pet ? slot : nullptr;
}

bool QX_LayerPetEquipment::init(unsigned long long petUid) {
    if (!QX_ResWindow::init()) return false;
    replies_.start();
    kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
    kite::Node* root = reader ? reader->readNodeGraphFromFile(kLayoutFile, this) : nullptr;
    if (root == nullptr) {
        QX_LOG("ERROR: QX_LayerPetEquipment could not read %s", kLayoutFile);
        return false;
    }
    addChild(root);
    timelines_ = reader->timelineManager();
    // Touches on onCard are let through, so that a swipe which begins there can also reach the
    // pager.
    if (onCard != nullptr) onCard->setSwallowsTouches(false);
    onCard = nullptr;
    // The resting place of the star row is read once, before any shift. onResetMain adds its shift
    // to this value; starting from the current position instead would push the row further with
    // each redraw.
    if (m_pNodeStar) starX_ = m_pNodeStar->positionX();
    QX_TeamData* team = QX_TeamData::getInstance();
    // Finds the starting pet by counting filled slots only, since index_ is a place among the
    // pets. With pets in slots 0, 2 and 5, the pet in slot 5 gives 2. A uid that matches no pet
    // leaves index_ as it was.
    for (int i = 0, member = 0; i < kSlots; ++i) {
        TeamDataStruct* slot = team->getTeamSlot(i);
        if (slot == nullptr || !slot->pet) continue;
        if (slot->pet->getPetID() == petUid) {
            index_ = member;
            break;
        }
        ++member;
    }
    // The pager takes its size from the layout's placeholder, so one page is exactly as wide as
    // m_pScoller. The later position sums use that width again.
    if (m_pScoller) {
        pager_ = kite::ScrollView::create(m_pScoller->contentSize());
        if (pager_) {
            pager_->setDirection(kite::ScrollDirection::Horizontal);
            pager_->setDelegate(this);
            pager_->setSwallowsTouches(false);
            m_pScoller->addChild(pager_.get());
        }
    }
    NSGameHelper::setShown(m_pNodeScroller, true);
    // Has to be known before onResetWnd runs below, because resetTeamShow uses locked_ to tell how
    // many empty slots may be offered.
    locked_ = lockedCount(QX_RoleData::getInstance()->getLevel(), &nextLevel_);
    NSGameHelper::setShown(m_pMainPetCmd, true);
    level_ = kite::CharMapLabel::create("", kLevelFont, 16, 22, 48);
    if (level_) {
        level_->setAnchor(kite::Point(0, 0));
        if (m_pNodeLevel) m_pNodeLevel->addChild(level_.get());
    }
    // Comes last because the rebuild uses the pager, the lock count, the star row's resting place
    // and the level label set up above.
    onResetWnd();
    return true;
}

// Keeps the selection valid after the team has shrunk: index 4 with 3 pets becomes 2. With no pets
// the first line gives -1 and the second 0, for which memberSlot returns -1.
void QX_LayerPetEquipment::clampIndex() {
    if (index_ > pageCount_ - 1) index_ = pageCount_ - 1;
    if (index_ < 0) index_ = 0;
}

// Rebuilds the page from the team data while keeping the selected place. The slot lists come
// first, then the clamp, then strip and cards, because the strip marks the head at index_ as
// selected while it is being built.
void QX_LayerPetEquipment::onResetWnd() {
    QX_ResWindow::onResetWnd();
    members_.clear();
    empties_.clear();
    pageCount_ = 0;
    stripCount_ = 0;
    if (pager_ && pager_->container()) pager_->container()->removeAllChildren();
    QX_TeamData* team = QX_TeamData::getInstance();
    for (int i = 0; i < kSlots; ++i) {
        TeamDataStruct* slot = team->getTeamSlot(i);
        if (slot != nullptr && slot->pet)
            members_.push_back(i);
        else
            empties_.push_back(i);
    }
    pageCount_ = static_cast<int>(members_.size());
    clampIndex();
    resetTeamShow();
    TeamDataStruct* slot = currentSlot();
    petUid_ = slot != nullptr ? slot->pet->getPetID() : 0;
    // An old index of -1 asks changeSelect to mark the head and redraw without treating this as a
    // change of pet. The empty panel needs a call of its own, since onResetMain returns without
    // touching the labels when there is no slot.
    if (slot != nullptr)
        changeSelect(-1, index_);
    else
        showEmptyPanel();
    // resetTeamShow has just put a new container at 0, so it is moved straight to the selected
    // page without animation: index 2 with pages 640 wide gives -1280. whenMoveOver then hides the
    // neighbouring cards.
    if (pager_ && pager_->container()) {
        const float w = m_pScoller ? m_pScoller->contentSize().width : 0.0f;
        pager_->container()->setPosition(-static_cast<float>(index_) * w, 0);
        whenMoveOver(pager_->container());
    }
}

// Clears what the previous pet left behind. The item positions go back to their captions through
// setItemShow with a null item, which returns before it looks at the current slot.
void QX_LayerPetEquipment::showEmptyPanel() {
    for (int p = 0; p < kPositions; ++p) setItemShow(nullptr, p);
    for (int i = 0; i < 4; ++i)
        NSGameHelper::setShown(getDestinyName(i), false);
    for (kite::TtfLabel* label : {m_pPetName.get(), m_pAttack.get(), m_pLife.get(), m_pFightPower.get()})
        NSGameHelper::setText(label, "");
    NSGameHelper::setText(level_, "");
}

// Builds a fresh strip of heads and a fresh row of cards and swaps them in for the old ones. The
// strip runs from the pets through the open empty slots to filler cells, so the first pageCount_
// cells carry the same numbers as the entries of members_.
void QX_LayerPetEquipment::resetTeamShow() {
    QX_TeamData* team = QX_TeamData::getInstance();
    const float stripHeight = m_pNodeScroller ? m_pNodeScroller->contentSize().height : 0.0f;
    const kite::Size page = m_pScoller ? m_pScoller->contentSize() : kite::Size();
    kite::RefPtr<kite::Node> heads(kite::Node::create());
    kite::RefPtr<kite::Node> cards(kite::Node::create());
    cards->setTag(kCardLayerTag);
    // Adds one cell at the end of the strip. The cell is tagged with its place and the node inside
    // it with kHeadTag, which is how changeSelect finds a head. The place is used up even when the
    // node is null, so later cells keep their numbers and the filler loop below comes to an end.
    auto addCell = [&](QX_NodePetAid* node) {
        kite::Node* cell = kite::Node::create();
        cell->setPosition(static_cast<float>(stripCount_) * kHeadWidth, 0);
        cell->setTag(stripCount_);
        heads->addChild(cell);
        if (node != nullptr) {
            node->setPosition(kHeadWidth / 2, stripHeight / 2);
            node->setTag(kHeadTag);
            cell->addChild(node);
        }
        ++stripCount_;
    };
    for (int i = 0; i < pageCount_; ++i) {
        TeamDataStruct* slot = team->getTeamSlot(members_[i]);
        // Slot and pet are used without a check, which holds because onResetWnd has filled
        // members_ from the same team data just before. A call from elsewhere would need fresh
        // lists first.
        const unsigned long long uid = slot->pet->getPetID();
        QX_NodePetAid* head = QX_NodePetAid::create(uid, 0, i == index_);
        // The head is given its formation slot, not its place in the strip. The two differ as soon
        // as an empty slot lies between pets.
        if (head != nullptr) head->setIndex(static_cast<unsigned char>(members_[i]));
        addCell(head);
        // Each card hangs on a holder placed at the middle of its page, so page 1 of width 640 has
        // its holder at 960. The tag is the page number, by which whenMoveOver and the swipe code
        // show and hide cards.
        kite::Node* holder = kite::Node::create();
        holder->setContentSize(page);
        if (QX_NodePetCard* card = QX_NodePetCard::create(uid)) {
            card->runAnimation();
            card->setPosition(0, page.height / 2);
            holder->addChild(card);
        }
        holder->setTag(i);
        holder->setPosition((static_cast<float>(i) + 0.5f) * page.width, 0);
        cards->addChild(holder);
    }
    // Empty slots beyond the locked count are offered as places to add a pet. With 3 empty slots
    // at level 12 (2 locked) one is offered. When more are locked than empty the number is
    // negative and the loop does not run.
    const int open = static_cast<int>(empties_.size()) - locked_;
    for (int k = 0; k < open && k < static_cast<int>(empties_.size()); ++k) {
        QX_NodePetAid* add = QX_NodePetAid::create(0, 1, false);
        if (add != nullptr) add->setIndex(static_cast<unsigned char>(empties_[k]));
        addCell(add);
    }
    // The remaining cells are fillers that carry the level of their place, matching the steps in
    // lockedCount: cell 3 gets 10, cell 4 gets 20, cell 5 gets 25 and other cells 0. With three
    // pets and one offered slot, the fillers start at cell 4 with level 20.
    while (stripCount_ < kStripCells) {
        const unsigned long long level = stripCount_ == 3 ? 10 : stripCount_ == 4 ? 20 : stripCount_ == 5 ? 25 : 0;
        addCell(QX_NodePetAid::create(level, 3, false));
    }
    heads->setContentSize(kite::Size(static_cast<float>(stripCount_) * kHeadWidth, stripHeight));
    if (m_pNodeScroller) {
        m_pNodeScroller->removeAllChildren();
        heads->setTag(kStripTag);
        heads->setPosition(0, 0);
        m_pNodeScroller->addChild(heads.get());
    }
    // changeSelect looks up heads through this member, so it has to follow the strip that has just
    // been put on show.
    heads_ = heads;
    cards->setContentSize(kite::Size(static_cast<float>(pageCount_) * page.width, page.height));
    if (pager_) {
        pager_->setContainer(cards.get());
        cards->setPosition(0, 0);
    }
}

// Moves the selection mark and redraws the details. When the indexes differ and the old one is not
// -1, index_ and petUid_ are brought up to date first, because onResetMain finds its pet through
// index_. With equal indexes or -1 the pet stays and only the mark and the details are renewed.
void QX_LayerPetEquipment::changeSelect(int oldIndex, int newIndex) {
    // The lookup gives null when the cell is absent or holds no head, for example after a head
    // could not be created, and the mark is then skipped.
    auto headAt = [this](int at) -> QX_NodePetAid* {
        kite::Node* cell = heads_ ? heads_->childByTag(at) : nullptr;
        return cell != nullptr ? dynamic_cast<QX_NodePetAid*>(cell->childByTag(kHeadTag)) : nullptr;
    };
    if (oldIndex != newIndex && oldIndex != -1) {
        index_ = newIndex;
        TeamDataStruct* slot = currentSlot();
        petUid_ = slot != nullptr ? slot->pet->getPetID() : 0;
        if (QX_NodePetAid* old = headAt(oldIndex)) old->setIsSelect(false);
    }
    if (QX_NodePetAid* now = headAt(newIndex)) now->setIsSelect(true);
    onResetShowData();
}

void QX_LayerPetEquipment::onResetShowData() {
    if (type_ == 0) onResetMain();
}

// Leaves only the selected card visible once the container is at rest. It is called at the end of
// a move and directly by onResetWnd; a swipe shows the other cards again.
void QX_LayerPetEquipment::whenMoveOver(kite::Node* container) {
    if (container == nullptr) return;
    for (int i = 0; i < pageCount_; ++i)
        NSGameHelper::setShown(container->childByTag(i), i == index_);
}

void QX_LayerPetEquipment::onScrollOver() {
    NSGameHelper::setEnabled(menu_card, true);
}

// Glides the container to the page already stored in index_. oldIndex is the page before the
// swipe, needed to take the mark off its head. It may equal index_ when the swipe was too short,
// and the container then just slides back.
void QX_LayerPetEquipment::settle(int oldIndex) {
    kite::Node* container = pager_ ? pager_->container() : nullptr;
    if (container == nullptr) return;
    const float w = m_pScoller ? m_pScoller->contentSize().width : 0.0f;
    // Whatever the pager has scheduled and whatever action the container still runs is stopped
    // first, so that nothing else moves the container during the glide.
    pager_->unscheduleAll();
    container->stopAllActions();
    container->runAction(kite::SequenceAction::create(
        {kite::MoveToAction::create(kMoveSeconds, kite::Point(-static_cast<float>(index_) * w, 0)),
         kite::CallNodeAction::create(this, KITE_NODE_CALL(QX_LayerPetEquipment::whenMoveOver))}));
    changeSelect(oldIndex, index_);
}

// While the finger is down this only shows the cards and keeps the card button off, so that a
// swipe does not also open the pet's details. The first report after the finger is lifted picks a
// page and starts the glide.
void QX_LayerPetEquipment::scrollViewDidScroll(kite::ScrollView* view) {
    if (view == nullptr || view != pager_.get()) return;
    NSGameHelper::setEnabled(menu_card, false);
    kite::Node* container = view->container();
    if (container == nullptr) return;
    if (view->isDragging()) {
        // whenMoveOver has hidden the neighbours, so they must be shown again before they slide
        // into view.
        for (int i = 0; i < pageCount_; ++i)
            NSGameHelper::setShown(container->childByTag(i), true);
        return;
    }
    // Done ahead of the page count check, so the card button comes back even when there are no
    // pets.
    onScrollOver();
    if (pageCount_ == 0) return;
    const float w = m_pScoller ? m_pScoller->contentSize().width : 0.0f;
    const float step = view->lastStep().x;
    // The cast drops the fraction, so a last step of less than one unit either way, such as -0.8,
    // counts as stopped, while 3.5 counts as moving. snapIndex then asks for a longer pull.
    const bool stopped = static_cast<long long>(step) == 0;
    // Kept before snapIndex overwrites index_, since settle needs the old place to unmark its
    // head.
    const int old = index_;
    index_ = snapIndex(container->positionX(), w, index_, stopped, pageCount_);
    settle(old);
}

// Selects a pet by its place among the pets and glides to its card. A place beyond the last pet
// selects the last one: 5 with 3 pets becomes 2. The argument is unsigned, so no lower bound is
// needed.
void QX_LayerPetEquipment::moveToIndex(unsigned char index) {
    if (pageCount_ == 0) return;
    int i = index;
    if (i > pageCount_ - 1) i = pageCount_ - 1;
    // index_ must still hold the old place here. If it were set first, both arguments would be
    // equal and the old head would keep its mark.
    changeSelect(index_, i);
    index_ = i;
    TeamDataStruct* slot = currentSlot();
    petUid_ = slot != nullptr ? slot->pet->getPetID() : 0;
    kite::Node* container = pager_ ? pager_->container() : nullptr;
    if (container == nullptr) return;
    const float w = m_pScoller ? m_pScoller->contentSize().width : 0.0f;
    container->stopAllActions();
    container->runAction(kite::SequenceAction::create(
        {kite::MoveToAction::create(kMoveSeconds, kite::Point(-static_cast<float>(i) * w, 0)),
         kite::CallNodeAction::create(this, KITE_NODE_CALL(QX_LayerPetEquipment::whenMoveOver))}));
}

// Redraws the details of the selected pet from the current data. Without a slot it leaves the
// labels as they are, and onResetWnd handles that case through showEmptyPanel.
void QX_LayerPetEquipment::onResetMain() {
    TeamDataStruct* slot = currentSlot();
    if (slot == nullptr) return;
    QX_PetData* pet = slot->pet.get();
    QX_PetMgr* pets = QX_PetMgr::getInstance();
    QX_PetTemplate* tmpl = pets->getPetTemplateByID(pet->getPetTypeID());
    // A pet type without a template counts as 0 stars, which hides the whole star row and, through
    // showDestinyName, the destiny labels too.
    const unsigned char star = tmpl != nullptr ? tmpl->getPetStar() : 0;
    if (m_pPetName) {
        m_pPetName->setString(pets->getPetRealName(pet->getPetID()).c_str());
        NSGameHelper::setColorByStar(m_pPetName.get(), star);
    }
    for (int i = 0; i < 7; ++i)
        NSGameHelper::setShown(getStar(i), i < star);
    if (m_pNodeStar) {
        // Moves the row right by half the width of the missing stars, which keeps the visible ones
        // centred. With 5 stars and a row 280 wide, the 2 missing ones make a shift of 2 * 0.5 / 7
        // * 280 = 40.
        const float shift = static_cast<float>(7 - star) * 0.5f / 7.0f * m_pNodeStar->contentSize().width;
        m_pNodeStar->setPositionX(starX_ + shift);
    }
    showPetNumbers(pet, m_pAttack.get(), m_pLife.get(), m_pFightPower.get());
    char text[64];
    std::snprintf(text, sizeof(text), "%d", static_cast<int>(pet->getPetLevel()));
    NSGameHelper::setText(level_, text);
    // The destiny check and the guard lookup below work with formation slots, so index_ is
    // translated first.
    const int slotIndex = memberSlot(index_);
    for (int i = 0; i < 4; ++i) {
        kite::TtfLabel* label = getDestinyName(i);
        QX_DestinyData* destiny = showDestinyName(label, tmpl, i);
        // A null result also covers a missing label, so the label exists from here on.
        if (destiny == nullptr) continue;
        label->setColor(QX_TeamData::getInstance()->IsUnLockDestiny(destiny, slotIndex) == 1 ? kDestinyOn
                                                                                             : kDestinyOff);
    }
    // Worn items are counted from 1 and the page's holders from 0, hence p and p - 1.
    for (int p = 1; p <= kPositions; ++p) setItemShow(slot->items[p].get(), p - 1);
    std::snprintf(text, sizeof(text), "(+%.1f%%)", 0.0);
    NSGameHelper::setText(m_pAidAddAtk, text);
    NSGameHelper::setText(m_pAidAddHp, text);
    if (timelines_) timelines_->runSequence(kDefaultTimeline);
    // Starts from the look without a guard. The picture replaces the text only further down, when
    // there is a guard and its icon could be set, so a failed icon still leaves the text on show
    // instead of an empty spot.
    NSGameHelper::setShown(m_pSpriteGuard, false);
    NSGameHelper::setShown(m_pTTFAddGuard, true);
    // Guards are kept by position, which is the formation slot plus 1: slot 0 asks for position 1.
    QX_PetGuardData* guard =
        QX_GuardInterface::getInstance()->getPetGuardDataByPos(static_cast<unsigned char>(slotIndex + 1));
    if (guard != nullptr && m_pSpriteGuard &&
        NSGameHelper::setMonsterIconDetailByUid(guard->getPetUid(), m_pSpriteGuard.get(), nullptr, nullptr, false)) {
        m_pSpriteGuard->setVisible(true);
        NSGameHelper::setShown(m_pTTFAddGuard, false);
    }
}

// Draws one item position, counted from 0. beginItemShow clears the old icon and deals with an
// empty position, so the code after it can rely on an item being there.
void QX_LayerPetEquipment::setItemShow(QX_ItemData* item, int index) {
    kite::Node* holder = getItemHolder(index);
    kite::TtfLabel* name = getItemName(index);
    if (!beginItemShow(holder, name, index, item)) return;
    if (holder != nullptr) {
        if (QX_NodeItem* icon = QX_NodeItem::create(item->getItemUID(), false)) {
            // The icon does not react to clicks itself; choosing another item is the work of the
            // page's own weapon buttons.
            icon->setOnClickEnable(false);
            holder->addChild(icon);
        }
    }
    if (name != nullptr) {
        char text[128];
        name->setString(QX_ItemMgr::getInstance()->realName(text, sizeof(text), item->getItemUID()));
        QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(item->getItemID());
        NSGameHelper::setQualityColor(name, tmpl != nullptr ? tmpl->getItemStar() : 0);
    }
    // Added after the icon, so the effect is drawn over it. The set check compares against the
    // slot of the selected pet, so without a current slot there is no effect.
    TeamDataStruct* slot = currentSlot();
    if (holder != nullptr && slot != nullptr && QX_TeamData::checkSuitActivate(item, *slot)) addSuitEffect(holder);
}

// The pet is used without a check, so the caller has to pass one. Fight power is printed as a
// 64-bit number, while attack and life are cut down to int to match their format.
void QX_LayerPetEquipment::showPetNumbers(const QX_PetData* pet, kite::TtfLabel* attack, kite::TtfLabel* life,
                                          kite::TtfLabel* fightPower) {
    char text[64];
    std::snprintf(text, sizeof(text), "%d", static_cast<int>(pet->getPetAttack()));
    NSGameHelper::setText(attack, text);
    std::snprintf(text, sizeof(text), "%d", static_cast<int>(pet->getPetHpMax()));
    NSGameHelper::setText(life, text);
    std::snprintf(text, sizeof(text), "%llu", pet->getPetFightPower());
    NSGameHelper::setText(fightPower, text);
}

// Shows the destiny's name in square brackets, or hides the label when the template or the destiny
// is missing. Returning the destiny lets the caller choose the colour, which depends on the slot.
QX_DestinyData* QX_LayerPetEquipment::showDestinyName(kite::TtfLabel* label, QX_PetTemplate* tmpl, int index) {
    if (label == nullptr) return nullptr;
    QX_DestinyData* destiny =
        tmpl != nullptr ? QX_DestinyMgr::getInstance()->getDestinyDataByID(tmpl->getDestinyByIndex(index)) : nullptr;
    label->setVisible(destiny != nullptr);
    if (destiny != nullptr) label->setString((std::string("[") + destiny->getDestinyName() + "]").c_str());
    return destiny;
}

// Empties the holder in either case, so icons and effects of an earlier item do not pile up. True
// means there is an item for the caller to draw; false means the position is finished and shows
// its caption.
bool QX_LayerPetEquipment::beginItemShow(kite::Node* holder, kite::TtfLabel* name, int index, const QX_ItemData* item) {
    if (holder != nullptr) holder->removeAllChildren();
    if (item != nullptr) return true;
    if (name != nullptr) {
        name->setString(positionCaption(index));
        // The label may still have the quality colour of the item it named before, so it is set
        // back to white.
        name->setColor(kCaptionColour);
    }
    return false;
}

// Reads a new copy of the effect for each holder and starts its default timeline. An effect that
// cannot be read is left out and the item is still shown.
void QX_LayerPetEquipment::addSuitEffect(kite::Node* holder) {
    kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
    kite::Node* effect = reader ? reader->readNodeGraphFromFile(kSuitEffectFile) : nullptr;
    if (effect == nullptr) return;
    if (kite::TimelineManager* t = reader->timelineManager()) t->runSequence(kDefaultTimeline);
    holder->addChild(effect);
}

void QX_LayerPetEquipment::setAddAtk(unsigned short) {
    NSGameHelper::setText(m_pAidAddAtk, "(+0.0%)");
}

void QX_LayerPetEquipment::setAddHp(unsigned short) {
    NSGameHelper::setText(m_pAidAddHp, "+0.0%");
}

// The button handlers here call this ahead of their own checks, so the tutorial step is completed
// even when the press then opens nothing.
void QX_LayerPetEquipment::completeTutorial() {
    QX_TutorialMgr* tutorial = QX_TutorialMgr::getInstance();
    if (tutorial->getHasTutorialDilog()) tutorial->trigpetComplete();
}

// ---- Buttons

void QX_LayerPetEquipment::onTeamClick(kite::Object*) {
    // Switching replaces this very page while its handler is running. The container's putPage
    // keeps the old page alive until the call is over. A page that is not inside a container does
    // nothing.
    if (QX_LayerPetCommand* container = QX_LayerPetCommand::findFrom(parent())) container->enterTeamPage();
}

// The detail window is put on the running scene at kDetailZ instead of being pushed as a
// sub-window, so it needs a scene as well as a pet.
void QX_LayerPetEquipment::onCardClick(kite::Object*) {
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (petUid_ == 0 || scene == nullptr) return;
    if (QX_LayerPetDetail* w = QX_LayerPetDetail::createWithPetID(static_cast<long long>(petUid_)))
        scene->addChild(w, kDetailZ);
}

void QX_LayerPetEquipment::onSkillClick(kite::Object*) {
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    TeamDataStruct* slot = currentSlot();
    if (slot == nullptr || scene == nullptr) return;
    if (QX_LayerPetDetail* w = QX_LayerPetDetail::create(slot->pet.get(), 3)) scene->addChild(w, kDetailZ);
}

void QX_LayerPetEquipment::onLevelUpClick(kite::Object*, unsigned int) {
    completeTutorial();
    if (petUid_ == 0) return;
    if (QX_LayerPetUpdate* w = QX_LayerPetUpdate::create(petUid_)) pushWindow(w, true);
}

void QX_LayerPetEquipment::onQualityUpClick(kite::Object*, unsigned int) {
    if (petUid_ == 0) return;
    if (QX_LayerPetEnhance* w = QX_LayerPetEnhance::create(PetEnhanceEntr_Growth, petUid_)) pushWindow(w, true);
}

void QX_LayerPetEquipment::onChangeClick(kite::Object*, unsigned int) {
    completeTutorial();
    const int slot = memberSlot(index_);
    // Without a pet at the selected place memberSlot gives -1, and no list is opened. The list is
    // told the formation slot, not the place among the pets.
    if (slot < 0) return;
    if (QX_NodePetList* list = QX_NodePetList::create(7, slot, type_ != 0 ? 2 : 0)) pushWindow(list, true);
}

// The guard window takes a place among the filled slots, as index_ does, and not a slot number:
// with pets in slots 0, 2 and 5, the pet in slot 5 is passed as 2.
void QX_LayerPetEquipment::onGuardClicked(kite::Object*) {
    if (currentSlot() == nullptr) return;
    if (QX_LayerGuard* w = QX_LayerGuard::create(index_)) pushWindow(w, true);
}

// The enhance window opens on the first worn item. With nothing worn the player gets a toast
// instead, since there would be no item to open it on.
void QX_LayerPetEquipment::onEnhanceClicked(kite::Object*, unsigned int) {
    const unsigned long long item = getFirstItemID(currentSlot());
    if (item == 0) {
        QX_Message::sharedQX_Message()->showMessage("没有穿戴装备");
        return;
    }
    if (QX_LayerItemEnhance* w = QX_LayerItemEnhance::create(item)) pushWindow(w, true);
}

void QX_LayerPetEquipment::onEnhanceClicked1(kite::Object*, unsigned int) {
    const unsigned long long item = getFirstItemID(currentSlot());
    if (item == 0) {
        QX_Message::sharedQX_Message()->showMessage("没有穿戴装备");
        return;
    }
    if (QX_LayerItemUpdate* w = QX_LayerItemUpdate::create(item)) pushWindow(w, true);
}

void QX_LayerPetEquipment::onEquipAllClicked(kite::Object*, unsigned int) {
    TeamDataStruct* slot = currentSlot();
    if (slot == nullptr) return;
    // Put up before the request goes out; recvitem_up_all_equip takes it down as its first step.
    QX_Message::sharedQX_Message()->showMessage("", kEquipAllSeconds);
    QX_TeamData::senditem_up_all_equip(slot->pet->getPetID());
}

void QX_LayerPetEquipment::onWeapon1Click(kite::Object*) {
    QX_LOG("on WeaponClick");
    completeTutorial();
    if (type_ != 0) return;
    TeamDataStruct* slot = currentSlot();
    if (slot == nullptr) return;
    // A uid of 0 tells the list that nothing is worn in this position yet.
    const unsigned long long worn = slot->items[1] ? slot->items[1]->getItemUID() : 0;
    if (QX_LayerListEquipChange* w = QX_LayerListEquipChange::create(5, 1, worn, petUid_)) pushWindow(w, true);
}

void QX_LayerPetEquipment::onWeapon2Click(kite::Object*) {
    QX_LOG("onDefenseClick");
    completeTutorial();
    if (type_ == 0) openChangeList(2);
}

void QX_LayerPetEquipment::onWeapon3Click(kite::Object*) {
    QX_LOG("onCarClick");
    completeTutorial();
    if (type_ == 0) openChangeList(3);
}

// Opens the item list for one worn position of the selected pet. The position must lie between 1
// and kPositions, because it indexes both kKinds and the slot's items directly.
void QX_LayerPetEquipment::openChangeList(unsigned char position) {
    if (position >= 4) QX_LOG("onCarClick");
    QX_TeamData* team = QX_TeamData::getInstance();
    // The slot is looked up afresh by the pet's uid and not by index_, so the list fits the pet
    // even if it now stands in another slot.
    TeamDataStruct* slot = team->getTeamSlot(team->getPetPosByPetID(petUid_));
    if (slot == nullptr || !slot->pet) return;
    // List kind for each position, with entry 0 unused: positions 1 to 3 have kinds 5, 6 and 7 of
    // their own, and positions 4 to 6 share kind 8, so position 5 opens a list of kind 8.
    static const int kKinds[kPositions + 1] = {0, 5, 6, 7, 8, 8, 8};
    const unsigned long long worn = slot->items[position] ? slot->items[position]->getItemUID() : 0;
    if (QX_LayerListEquipChange* w =
            QX_LayerListEquipChange::create(kKinds[position], position, worn, slot->pet->getPetID()))
        pushWindow(w, true);
}

// ---- Replies

void QX_LayerPetEquipment::onMsgRecv(kite::Object*, SocketResponse* response) {
    // Reading the id moves the buffer on to the reply's content, so recvitem_up_all_equip must be
    // called after it and finds the result byte next. Other ids are ignored.
    if (response == nullptr || response->getMsgBuffer() == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (!b->readReplyId(id)) return;
    if (id == QX_TeamData::kUpAllEquip.replyId) recvitem_up_all_equip(b);
}

void QX_LayerPetEquipment::recvitem_up_all_equip(QX_MsgBuffer* b) {
    // Comes before the result is read, so the message from the button goes away even when the
    // reply is too short. It must also stay ahead of the toasts below, which it would otherwise
    // remove.
    QX_Message::sharedQX_Message()->removeALLMessage();
    unsigned char result = 0;
    if (b == nullptr || !b->readU8(&result)) {
        QX_LOG("ERROR: QX_LayerPetEquipment short equip-all reply");
        return;
    }
    // 0 redraws the selected pet's details and leaves strip and cards alone. 1 tells the player
    // there is nothing to put on, and 2 that the equipment is already complete. Other values show
    // nothing.
    if (result == 0)
        onResetShowData();
    else if (result == 1)
        QX_Message::sharedQX_Message()->showMessage("没有可穿戴装备");
    else if (result == 2)
        QX_Message::sharedQX_Message()->showMessage("装备已佩戴齐全");
}
