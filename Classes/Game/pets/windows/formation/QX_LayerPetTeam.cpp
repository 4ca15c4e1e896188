/*
 * Shows the six team slots as cards and lets the player tap or drag them, with the team's fight
 * power beside them. onResetWnd builds cards, add signs and lock labels from QX_TeamData, and the
 * touch methods then work on those cards. A tap opens the pet list for an empty slot or leads to
 * the equipment page for a filled one. A drag onto another slot moves the dragged card at once and
 * sends the swap; recvpet_move_pos then either completes it or rebuilds the page. The start and
 * target slots stay in m_SelItem and m_nTagItem between the request and its reply.
 */
#include "QX_LayerPetTeam.h"

#include <cstdio>

#include "NSGameHelperNodes.h"
#include "QX_LayerPetCommand.h"
#include "QX_LayerPetDetail.h"
#include "QX_LayerPetEnhance.h"
#include "QX_LayerPetEquipment.h"
#include "QX_LayerPetUpdate.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NodePetList.h"
#include "QX_NodePetTeam.h"
#include "QX_PetData.h"
#include "QX_RoleData.h"
#include "QX_TeamData.h"
#include "QX_TutorialMgr.h"
#include "SocketResponse.h"
#include "kite/actions/MoveToAction.h"
#include "kite/input/Touch.h"
#include "kite/layout/LayoutReader.h"
#include "kite/layout/TimelineManager.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"

// The table is built at the first call and shared by later ones. The page reads both its main
// layout and the command layout of trigpetPet with itself as owner, so this one table has to serve
// both. The strings are the names used for the lookup: renaming a C++ member is harmless, while
// changing a string breaks the link to the layout.
const kite::LayoutDeclaration& QX_LayerPetTeam::declaration() {
    typedef QX_LayerPetTeam W;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<W>()
                                                    .member("text_attackCount", &W::text_attackCount)
                                                    .member("menu_SelectPet", &W::menu_SelectPet)
                                                    .member("ger1", &W::ger1)
                                                    .member("ger2", &W::ger2)
                                                    .member("ger3", &W::ger3)
                                                    .member("ger4", &W::ger4)
                                                    .member("ger5", &W::ger5)
                                                    .member("ger6", &W::ger6)
                                                    .member("m_pItem1", &W::m_pItem1)
                                                    .member("m_pItem2", &W::m_pItem2)
                                                    .member("m_pItem3", &W::m_pItem3)
                                                    .member("m_pItem4", &W::m_pItem4)
                                                    .member("m_pItem5", &W::m_pItem5)
                                                    .member("m_pItem6", &W::m_pItem6)
                                                    .member("m_pLock0", &W::m_pLock0)
                                                    .member("m_pLock1", &W::m_pLock1)
                                                    .member("m_pLock2", &W::m_pLock2)
                                                    .member("m_pLock3", &W::m_pLock3)
                                                    .member("m_pLock4", &W::m_pLock4)
                                                    .member("m_pLock5", &W::m_pLock5)
                                                    .member("m_pNodeAid0", &W::m_pNodeAid0)
                                                    .member("m_pNodeAid1", &W::m_pNodeAid1)
                                                    .member("m_pNodeAid2", &W::m_pNodeAid2)
                                                    .member("m_pNodeAid3", &W::m_pNodeAid3)
                                                    .member("m_pNodeAid4", &W::m_pNodeAid4)
                                                    .member("m_pNodeAid5", &W::m_pNodeAid5)
                                                    .member("m_pAddAttck", &W::m_pAddAttck)
                                                    .member("m_pAddHp", &W::m_pAddHp)
                                                    .menuHandler("pet1Change", &W::onPet1ChangeClick)
                                                    .menuHandler("pet2Change", &W::onPet2ChangeClick)
                                                    .menuHandler("pet3Change", &W::onPet3ChangeClick)
                                                    .menuHandler("pet4Change", &W::onPet4ChangeClick)
                                                    .menuHandler("pet5Change", &W::onPet5ChangeClick)
                                                    .menuHandler("pet6Change", &W::onPet6ChangeClick)
                                                    .menuHandler("onPetClicked", &W::onPetClicked)
                                                    .menuHandler("onDetailClicked", &W::onDetailClicked)
                                                    .menuHandler("onEquipClicked2", &W::onEquipClicked2)
                                                    .menuHandler("onLevelClicked", &W::onLevelClicked)
                                                    .menuHandler("onQualityClicked", &W::onQualityClicked)
                                                    .menuHandler("onCloseClick", &W::onCloseClicked)
                                                    .timeline(kOpenTimeline, 0.5f)
                                                    .build();
    return decl;
}

QX_LayerPetTeam::~QX_LayerPetTeam() = default;

QX_LayerPetTeam* QX_LayerPetTeam::create(int type) { return kite::createAutoreleased<QX_LayerPetTeam>(type); }

// One text serves all six slots and depends on the trainer level alone: level 9 gives the first
// text, level 10 already the second. From level 30 on it is a single space, so a label that is
// shown looks blank.
const char* QX_LayerPetTeam::lockText(int level) {
    if (level <= 9) return "10级解锁";
    if (level <= 19) return "20级解锁";
    if (level <= 29) return "25级解锁";
    return " ";
}

// Slots count from 0 while these members count from 1, so slot 0 has m_pItem1; the lock labels and
// assistant holders count from 0 themselves. The result is null outside 0 to 5, and also when the
// layout did not fill the member.
kite::MenuItem* QX_LayerPetTeam::getAddSign(int i) const {
    const kite::RefPtr<kite::MenuItem>* all[kSlots] = {&m_pItem1, &m_pItem2, &m_pItem3, &m_pItem4, &m_pItem5, &m_pItem6};
    return i >= 0 && i < kSlots ? all[i]->get() : nullptr;
}

kite::TtfLabel* QX_LayerPetTeam::getLockLabel(int i) const {
    const kite::RefPtr<kite::TtfLabel>* all[kSlots] = {&m_pLock0, &m_pLock1, &m_pLock2, &m_pLock3, &m_pLock4, &m_pLock5};
    return i >= 0 && i < kSlots ? all[i]->get() : nullptr;
}

// The anchors mark where the cards stand. They hold no cards themselves: a card is a sibling of
// its anchor, so the anchor's position can be given to the card unchanged.
kite::Node* QX_LayerPetTeam::anchorOf(int i) const {
    const kite::RefPtr<kite::Node>* all[kSlots] = {&ger1, &ger2, &ger3, &ger4, &ger5, &ger6};
    return i >= 0 && i < kSlots ? all[i]->get() : nullptr;
}

kite::Node* QX_LayerPetTeam::aidHolder(int i) const {
    const kite::RefPtr<kite::Node>* all[kSlots] = {&m_pNodeAid0, &m_pNodeAid1, &m_pNodeAid2,
                                                  &m_pNodeAid3, &m_pNodeAid4, &m_pNodeAid5};
    return i >= 0 && i < kSlots ? all[i]->get() : nullptr;
}

// Fails when the base window or the layout cannot be set up. The members filled by the layout are
// null until readNodeGraphFromFile returns, so everything that shows data comes after it.
bool QX_LayerPetTeam::init(int type) {
    if (!QX_ResWindow::init()) return false;
    type_ = type;
    replies_.start();
    kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
    kite::Node* root = reader ? reader->readNodeGraphFromFile(kLayoutFile, this) : nullptr;
    if (root == nullptr) return false;
    addChild(root);
    if (kite::TimelineManager* timelines = reader->timelineManager()) timelines->runSequence(kOpenTimeline);
    QX_TeamData* team = QX_TeamData::getInstance();
    full_ = team->getLimitPet() <= kSlots && count_ >= team->getLimitPet();
    onResetWnd();
    const char* text = lockText(QX_RoleData::getInstance()->getLevel());
    // The texts are set once here; onResetWnd changes just the visibility of these labels, not
    // their words.
    for (int i = 0; i < kSlots; ++i)
        NSGameHelper::setText(getLockLabel(i), text);
    return true;
}

// Rebuilds the page from the team data and can be called again at any time: old cards are removed
// first, and count_ starts from zero. It runs in two passes, first slot by slot, then over all six
// once the number of pets is known.
void QX_LayerPetTeam::onResetWnd() {
    QX_ResWindow::onResetWnd();
    count_ = 0;
    fight_ = 0;
    QX_TeamData* team = QX_TeamData::getInstance();
    for (int i = 0; i < kSlots; ++i) {
        // Each label starts out shown and is hidden again when its slot gets a card. What remains
        // visible belongs to slots without a card, and the pass at the end decides whether those
        // keep it.
        NSGameHelper::setShown(getLockLabel(i), true);
        TeamDataStruct* slot = team->getTeamSlot(i);
        QX_PetData* pet = slot != nullptr ? slot->pet.get() : nullptr;
        // A card of an empty slot goes too: after a refused swap the page
        // shows the formation of the team data, not the one it moved to.
        if (cards_[i] && cards_[i]->parent() != nullptr) cards_[i]->removeFromParent();
        cards_[i] = nullptr;
        kite::Node* anchor = anchorOf(i);
        if (pet == nullptr) {
            NSGameHelper::setShown(getAddSign(i), true);
            continue;
        }
        fight_ += pet->getPetFightPower();
        // Counted before the card is made, so a pet whose anchor is missing or whose card cannot
        // be created still takes up a place under the limit.
        ++count_;
        if (anchor == nullptr || anchor->parent() == nullptr) continue;
        QX_NodePetTeam* card = QX_NodePetTeam::create(pet->getPetID());
        if (card == nullptr) continue;
        card->setAnchor(kite::Point(0, 0));
        card->setPosition(anchor->position());
        // The card goes into the anchor's parent, because the position just copied is in that
        // node's space. Depth 0 is the resting depth, to which touchEnded also returns a dragged
        // card.
        anchor->parent()->addChild(card, 0);
        cards_[i] = card;
        NSGameHelper::setShown(getLockLabel(i), false);
        NSGameHelper::setShown(getAddSign(i), false);
    }
    fight_ = team->getFightPower();
    showFight();
    setTouchEnabled(true);
    // The page finds the touched item itself in itemForTouch, so the menu must not handle the same
    // touches.
    if (menu_SelectPet) menu_SelectPet->setTouchEnabled(false);
    // With a limit of 4 and 4 pets, the two empty slots keep their lock labels and show no add
    // sign. With 3 pets, the three empty slots show add signs and no lock label. So an empty slot
    // offers either a free place or a lock text, not both.
    if (count_ >= team->getLimitPet()) {
        full_ = true;
        for (int i = 0; i < kSlots; ++i)
            NSGameHelper::setShown(getAddSign(i), false);
    } else {
        full_ = false;
        for (int i = 0; i < kSlots; ++i)
            NSGameHelper::setShown(getLockLabel(i), false);
    }
    onRestShow();
}

void QX_LayerPetTeam::showFight() {
    if (!text_attackCount) return;
    char text[32];
    // The largest 64-bit value has 20 digits, so 32 characters hold any result with its
    // terminator.
    std::snprintf(text, sizeof(text), "%llu", fight_);
    text_attackCount->setString(text);
}

// Mode, priority and swallowing are set before the base method does the registering. Touches are
// taken one at a time, and one accepted by touchBegan is not passed on to receivers behind this
// page.
void QX_LayerPetTeam::registerTouch() {
    setTouchMode(kite::TouchMode::OneByOne);
    setTouchPriority(0);
    setSwallowsTouches(true);
    kite::Layer::registerTouch();
}

// Tests the menu's children in order and returns the first visible, enabled one whose rectangle
// holds the touch, edges included. Hidden items cannot be hit, neither as the start nor as the
// target of a drag.
kite::MenuItem* QX_LayerPetTeam::itemForTouch(kite::Touch* touch) {
    if (!menu_SelectPet || touch == nullptr) return nullptr;
    const std::vector<kite::Node*>& children = menu_SelectPet->children();
    for (size_t i = 0; i < children.size(); ++i) {
        auto* item = dynamic_cast<kite::MenuItem*>(children[i]);
        if (item == nullptr || !item->isVisible() || !item->isEnabled()) continue;
        const kite::Point local = item->toNodeSpace(touch->location());
        const kite::Size size = item->contentSize();
        if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) {
            // The tag becomes the child's index in the menu, and the callers use it as the slot
            // number. The slot items must therefore be the menu's first six children, in slot
            // order; another node placed before them would shift every slot.
            item->setTag(static_cast<int>(i));
            return item;
        }
    }
    return nullptr;
}

QX_ResWindow* QX_LayerPetTeam::itemForTouchAid(kite::Touch*) {
    // The assistant holders stay empty: no slot node stands in them to hit.
    for (int i = 0; i < kSlots; ++i) {
        kite::Node* holder = aidHolder(i);
        if (holder == nullptr || i == m_SelAid) continue;
        for (kite::Node* child : holder->children())
            if (auto* w = dynamic_cast<QX_ResWindow*>(child)) return w;
    }
    return nullptr;
}

// Returning false gives the touch up, so touchMoved and touchEnded do not follow for it. An empty
// slot is accepted too: it has no card to lift, but a tap on it can still open the pet list.
bool QX_LayerPetTeam::touchBegan(kite::Touch* touch) {
    m_SelItem = -1;
    m_SelAid = -1;
    kite::MenuItem* item = itemForTouch(touch);
    if (item == nullptr) return false;
    m_SelItem = item->tag();
    if (m_SelItem < 0 || m_SelItem >= kSlots) {
        m_SelItem = -1;
        return false;
    }
    if (QX_NodePetTeam* card = cards_[m_SelItem].get()) {
        // Depth 2 keeps the dragged card above the others, which rest at 0. This and the hidden
        // info are undone in touchEnded.
        if (card->parent() != nullptr) card->parent()->reorderChild(card, 2);
        card->setShowInfo(false);
    }
    return true;
}

void QX_LayerPetTeam::touchMoved(kite::Touch* touch) {
    // With type_ 0 the cards cannot be dragged, while taps still work.
    if (type_ == 0 || m_SelItem < 0 || touch == nullptr) return;
    QX_NodePetTeam* card = cards_[m_SelItem].get();
    if (card == nullptr || card->parent() == nullptr) return;
    // The touch is converted into the space of the card's parent, the same space the anchors use,
    // so a later moveCard starts from where the finger left the card.
    card->setPosition(card->parent()->toNodeSpace(touch->location()));
}

// A null card is accepted, since touchEnded also calls this for a tap on an empty slot.
void QX_LayerPetTeam::moveCard(QX_NodePetTeam* card, int toAnchor) {
    kite::Node* anchor = anchorOf(toAnchor);
    if (card == nullptr || anchor == nullptr) return;
    // A card can be sent off again while still sliding; without the stop, two moves would pull it
    // towards different anchors.
    card->stopAllActions();
    card->runAction(kite::MoveToAction::create(kMoveSeconds, anchor->position()));
}

// Tells a tap from a drag by the slot under the finger at release, not by distance: a card dragged
// around and dropped on its own slot counts as a tap. Released outside every slot, the card slides
// back and nothing is sent.
void QX_LayerPetTeam::touchEnded(kite::Touch* touch) {
    if (m_SelItem == -1) return;
    QX_NodePetTeam* card = cards_[m_SelItem].get();
    if (card != nullptr) {
        if (card->parent() != nullptr) card->parent()->reorderChild(card, 0);
        card->setShowInfo(true);
    }
    kite::MenuItem* item = itemForTouch(touch);
    m_nTagItem = item != nullptr ? item->tag() : -1;
    if (m_nTagItem == m_SelItem) {
        moveCard(card, m_SelItem);
        check_posAndChangeCand(m_SelItem);
        return;
    }
    if (card == nullptr || type_ == 0) return;
    if (m_nTagItem == -1) {
        moveCard(card, m_SelItem);
        return;
    }
    // Just the dragged card moves now. The card in the target slot, if there is one, stays until
    // the server agrees, so a refusal has one early move to take back.
    moveCard(card, m_nTagItem);
    // The message counts slots from 1: a drag from slot index 0 to index 2 sends 1 and 3.
    sendpet_move_pos(static_cast<unsigned char>(m_SelItem + 1), static_cast<unsigned char>(m_nTagItem + 1));
    QX_Message::sharedQX_Message()->showMessage("读取网络数据", kWaitSeconds);
}

// Acts on a tapped slot. An empty one opens the pet list unless the team has reached its limit; a
// filled one goes to the equipment page.
void QX_LayerPetTeam::check_posAndChangeCand(int index) {
    TeamDataStruct* slot = QX_TeamData::getInstance()->getTeamSlot(index);
    if (slot == nullptr) return;
    if (!slot->pet) {
        if (full_) return;
        onEnterNodePetList(type_, index, 0);
        return;
    }
    // Has to come before the page change, because enterPetEquip is called without a pet uid.
    QX_TeamData::getInstance()->setNowPet(slot->pet->getPetID());
    onEquipClicked2(nullptr);
}

void QX_LayerPetTeam::sendpet_move_pos(unsigned char from, unsigned char to) { QX_TeamData::sendpet_move_pos(from, to); }

void QX_LayerPetTeam::onEnterNodePetList(int kind, int index, int sub) {
    if (QX_NodePetList* list = QX_NodePetList::create(kind, index, sub)) pushWindow(list, true);
}

void QX_LayerPetTeam::onEnterLayerGeneralEquipment(unsigned long long petUid) {
    if (QX_LayerPetEquipment* page = QX_LayerPetEquipment::create(petUid)) pushWindow(page, true);
}

void QX_LayerPetTeam::completeTutorial() {
    QX_TutorialMgr* tutorial = QX_TutorialMgr::getInstance();
    if (tutorial->getHasTutorialDilog()) tutorial->trigpetComplete();
}

// Makes a slot the current one and plays the command node's opening. The node is loaded at the
// first change of slot and reused afterwards; if loading fails, command_ stays null and the next
// change tries again, while the index is still set.
void QX_LayerPetTeam::trigpetPet(int position) {
    QX_TeamData* team = QX_TeamData::getInstance();
    if (position == team->getCurIndex()) return;
    completeTutorial();
    if (!command_) {
        kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
        kite::Node* node = reader ? reader->readNodeGraphFromFile(kCommandLayoutFile, this) : nullptr;
        if (node != nullptr) {
            addChild(node);
            command_ = node;
            // The reader is released at the end of this block, so its timeline manager is kept in
            // a member for later replays.
            commandTimelines_ = reader->timelineManager();
        }
    }
    if (commandTimelines_) commandTimelines_->runSequence(kOpenTimeline);
    team->setCurIndex(position);
}

// The uid of the pet in the current slot, or 0 when the slot does not exist or is empty. The
// button handlers below treat 0 as nothing to open.
unsigned long long QX_LayerPetTeam::currentPet() const {
    TeamDataStruct* slot = QX_TeamData::getInstance()->getTeamSlot(QX_TeamData::getInstance()->getCurIndex());
    return slot != nullptr && slot->pet ? slot->pet->getPetID() : 0;
}

void QX_LayerPetTeam::onQualityClicked(kite::Object*) {
    const unsigned long long uid = currentPet();
    if (uid == 0) return;
    if (QX_LayerPetEnhance* w = QX_LayerPetEnhance::create(PetEnhanceEntr_Growth, uid)) pushWindow(w, true);
}

void QX_LayerPetTeam::onLevelClicked(kite::Object*) {
    const unsigned long long uid = currentPet();
    if (uid == 0) return;
    if (QX_LayerPetUpdate* w = QX_LayerPetUpdate::create(uid)) {
        // The tutorial step completes once the window exists, so a failed create leaves the step
        // open.
        completeTutorial();
        pushWindow(w, true);
    }
}

void QX_LayerPetTeam::onDetailClicked(kite::Object*) {
    const unsigned long long uid = currentPet();
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (uid == 0 || scene == nullptr) return;
    // The detail goes onto the running scene, not through pushWindow like the level and quality
    // windows, and so needs a depth of its own.
    if (QX_LayerPetDetail* w = QX_LayerPetDetail::createWithPetID(static_cast<long long>(uid))) scene->addChild(w, kDetailZ);
}

void QX_LayerPetTeam::onEquipClicked2(kite::Object*) {
    auto* container = dynamic_cast<QX_LayerPetCommand*>(getLogicParent());
    if (container == nullptr) return;
    completeTutorial();
    container->enterPetEquip();
}

void QX_LayerPetTeam::onPetClicked(kite::Object*) {
    const int index = QX_TeamData::getInstance()->getCurIndex();
    // The current index comes from the team data and may lie outside the six slots; the pet list
    // is then not opened.
    if (index < 0 || index >= kSlots) return;
    completeTutorial();
    onEnterNodePetList(type_, index, 0);
}

// Closing hands over to the container, which switches to the equipment page; this method does not
// remove the page itself.
void QX_LayerPetTeam::onCloseClicked(kite::Object*) {
    if (QX_LayerPetCommand* container = QX_LayerPetCommand::findFrom(parent())) container->enterPetEquip();
}

void QX_LayerPetTeam::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr || response->getMsgBuffer() == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    // Reading the id moves the buffer on, so recvpet_move_pos finds the result byte next.
    if (!b->readReplyId(id)) return;
    if (id == 10405 || id == 10440) {
        fight_ = QX_TeamData::getInstance()->getFightPower();
        showFight();
    } else if (id == QX_TeamData::kMovePos.replyId) {
        // The waiting message put up by touchEnded goes first, so it disappears even when the
        // handler below returns early.
        QX_Message::sharedQX_Message()->removeALLMessage();
        recvpet_move_pos(b);
    }
}

// Corrects the add signs after a swap, when the number of pets is unchanged but the empty slot may
// be another one. At the limit, empty slots are left alone, as onResetWnd has already hidden their
// signs.
void QX_LayerPetTeam::addSignsByTeam() {
    QX_TeamData* team = QX_TeamData::getInstance();
    for (int i = 0; i < kSlots; ++i) {
        kite::MenuItem* add = getAddSign(i);
        if (add == nullptr) continue;
        if (cards_[i])
            add->setVisible(false);
        else if (count_ < team->getLimitPet())
            add->setVisible(true);
    }
}

// The reply carries a result and no slots, so the pair comes from the last drag. An unreadable
// result stays 0 and is handled like a refusal.
void QX_LayerPetTeam::recvpet_move_pos(QX_MsgBuffer* b) {
    unsigned char result = 0;
    if (b == nullptr || !b->readU8(&result)) QX_LOG("QX_LayerPetTeam: the swap reply has no result");
    if (m_nTagItem < 0 || m_nTagItem >= kSlots || m_SelItem < 0 || m_SelItem >= kSlots) {
        QX_LOG("m_nTagItem = %d, m_SelItem = %d\n", m_nTagItem, m_SelItem);
        return;
    }
    if (result != 1) {
        // Refused: the team data kept its slots; show them.
        m_SelItem = m_nTagItem = -1;
        // Also puts the dragged card back, since touchEnded had already moved it to the target
        // slot.
        onResetWnd();
        return;
    }
    // Afterwards each entry again matches the slot its card stands in. The dragged card is at its
    // anchor already, so only the card that was in the target slot, now under m_SelItem, still has
    // to slide over.
    std::swap(cards_[m_SelItem], cards_[m_nTagItem]);
    if (QX_NodePetTeam* moved = cards_[m_SelItem].get()) {
        moveCard(moved, m_SelItem);
        moved->setShowInfo(true);
    } else {
        // The target slot was empty, so the lock label changes sides: moving a pet from slot 0 to
        // an empty slot 4 hides label 4, and shows label 0 if the team is at its limit.
        NSGameHelper::setShown(getLockLabel(m_nTagItem), false);
        NSGameHelper::setShown(getLockLabel(m_SelItem), full_);
    }
    QX_TeamData* team = QX_TeamData::getInstance();
    if (team->getCurIndex() == m_SelItem) team->setCurIndex(m_nTagItem);
    m_SelItem = m_nTagItem = -1;
    addSignsByTeam();
}
