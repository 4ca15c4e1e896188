/*
 * Shows the results of a ten-draw as up to ten cards with names and count marks. init copies the
 * reward list, loads one of two layouts and calls onResetWnd, which fills the slots from the copy.
 * A table of member pointers ties a slot index to its five layout members, and the layout
 * declaration, the getters and the drawing all work through it. The buttons close the window, ten
 * more after first calling a weakly held target.
 */
#include "QX_LayerRewardTen.h"

#include <cstdio>
#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ItemCard.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerRoleInfoHeader.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Log.h"
#include "QX_NodePetCard.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_RewardPopupSupport.h"
#include "RewardTempleteValue.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/TtfLabel.h"

using T = QX_LayerRewardTen;

// Row i must hold the members of slot i, in the field order of Slot: node, card, name, double
// mark, triple mark. The four node pointers share one type, so the compiler would not notice two
// of them swapped.
const T::Slot T::kSlotMembers[T::kSlots] = {
    {&T::node0, &T::card0, &T::name0, &T::m_pNodeNum2Index0, &T::m_pNodeNum3Index0},
    {&T::node1, &T::card1, &T::name1, &T::m_pNodeNum2Index1, &T::m_pNodeNum3Index1},
    {&T::node2, &T::card2, &T::name2, &T::m_pNodeNum2Index2, &T::m_pNodeNum3Index2},
    {&T::node3, &T::card3, &T::name3, &T::m_pNodeNum2Index3, &T::m_pNodeNum3Index3},
    {&T::node4, &T::card4, &T::name4, &T::m_pNodeNum2Index4, &T::m_pNodeNum3Index4},
    {&T::node5, &T::card5, &T::name5, &T::m_pNodeNum2Index5, &T::m_pNodeNum3Index5},
    {&T::node6, &T::card6, &T::name6, &T::m_pNodeNum2Index6, &T::m_pNodeNum3Index6},
    {&T::node7, &T::card7, &T::name7, &T::m_pNodeNum2Index7, &T::m_pNodeNum3Index7},
    {&T::node8, &T::card8, &T::name8, &T::m_pNodeNum2Index8, &T::m_pNodeNum3Index8},
    {&T::node9, &T::card9, &T::name9, &T::m_pNodeNum2Index9, &T::m_pNodeNum3Index9}};

// Each slot's members, named after its index, in the slot table's order.
const kite::LayoutDeclaration& QX_LayerRewardTen::declaration() {
    // The lambda lets a loop fill the builder while the static is still initialised just once. For
    // i = 3 it registers node3, card3, name3, m_pNodeNum2Index3 and m_pNodeNum3Index3.
    static const kite::LayoutDeclaration decl = [] {
        kite::LayoutDeclaration::Builder<T> builder;
        for (int i = 0; i < kSlots; ++i) {
            const Slot& slot = kSlotMembers[i];
            const std::string index = std::to_string(i);
            builder.member(("node" + index).c_str(), slot.node)
                .member(("card" + index).c_str(), slot.card)
                .member(("name" + index).c_str(), slot.name)
                .member(("m_pNodeNum2Index" + index).c_str(), slot.num2)
                .member(("m_pNodeNum3Index" + index).c_str(), slot.num3);
        }
        return builder.controlHandler("onCommitClicked", &T::onCommitClicked)
            .controlHandler("onTenthMoreClicked", &T::onTenthMoreClicked)
            .build();
    }();
    return decl;
}

// Paired with the destructor's call under the same name, so every path that destroys the window
// turns the buttons on again.
QX_LayerRewardTen::QX_LayerRewardTen() { QX_LayerRoleInfoHeader::setMenuEnable(false, kName); }

QX_LayerRewardTen::~QX_LayerRewardTen() { QX_LayerRoleInfoHeader::setMenuEnable(true, kName); }

QX_LayerRewardTen* QX_LayerRewardTen::create(kite::ObjectArray* rewards, unsigned char kind) { return kite::createAutoreleased<QX_LayerRewardTen>(rewards, kind); }

// The kind chooses the layout and is stored; the card drawn in each slot follows that reward's own
// type instead.
bool QX_LayerRewardTen::init(kite::ObjectArray* rewards, unsigned char kind) {
    if (!QX_ResWindow::init()) return false;
    type_ = kind;
    // The window keeps its own array, so later additions to or removals from the caller's list do
    // not reach it. The reward objects themselves are shared. A null list gives an empty array,
    // and then all ten slots stay hidden.
    rewards_ = kite::ObjectArray::create();
    if (rewards)
        for (unsigned int i = 0; i < rewards->count(); ++i) rewards_->addObject(rewards->objectAtIndex(i));
    if (!QX_RewardPopupSupport::addBlockerAndLayout(this, NSGameHelper::createDisableTouchLayer(),
                                                    kind == 2 ? kPetLayoutFile : kLayoutFile))
        return false;
    // Played here during init, once the layout has loaded; a failed layout returns before it.
    QX_RewardPopupSupport::playSoundEntry(kSoundEntry);
    onResetWnd();
    return true;
}

// An index outside 0 to 9 gives null instead of reading past the table. The result is also null
// when the layout did not bind that member.
kite::Node* QX_LayerRewardTen::getSlot(int i) const { return i >= 0 && i < kSlots ? this->*kSlotMembers[i].node : nullptr; }
kite::Node* QX_LayerRewardTen::getCardHolder(int i) const {
    return i >= 0 && i < kSlots ? this->*kSlotMembers[i].card : nullptr;
}
kite::TtfLabel* QX_LayerRewardTen::getNameLabel(int i) const {
    return i >= 0 && i < kSlots ? this->*kSlotMembers[i].name : nullptr;
}
kite::Node* QX_LayerRewardTen::getNum2Mark(int i) const { return i >= 0 && i < kSlots ? this->*kSlotMembers[i].num2 : nullptr; }
kite::Node* QX_LayerRewardTen::getNum3Mark(int i) const { return i >= 0 && i < kSlots ? this->*kSlotMembers[i].num3 : nullptr; }

// Hides every slot and both of its marks first, then shows those that have a reward. With 3
// rewards slots 3 to 9 stay hidden; with 12 the last two are not drawn.
void QX_LayerRewardTen::onResetWnd() {
    for (int i = 0; i < kSlots; ++i) {
        NSGameHelper::setShown(getSlot(i), false);
        NSGameHelper::setShown(getNum2Mark(i), false);
        NSGameHelper::setShown(getNum3Mark(i), false);
    }
    const unsigned int n = rewards_ ? rewards_->count() : 0;
    for (unsigned int i = 0; i < n && i < static_cast<unsigned int>(kSlots); ++i) {
        const int s = static_cast<int>(i);
        NSGameHelper::setShown(getSlot(s), true);
        // An entry of another class casts to null and is handled as kind 0: its slot is shown with
        // an emptied card holder, and the type is logged.
        auto* reward = dynamic_cast<RewardTempleteValue*>(rewards_->objectAtIndex(i));
        kite::Node* holder = getCardHolder(s);
        kite::TtfLabel* label = getNameLabel(s);
        if (holder) holder->removeAllChildren();
        const int kind = reward ? reward->getType() : 0;
        const unsigned short id = reward ? reward->getValueID() : 0;
        const unsigned int count = reward ? reward->getNumber() : 0;
        char buf[256] = "";
        if (kind == 1) {
            if (holder) {
                QX_ItemCard* card = QX_ItemCard::create(0, false);
                card->setItemID(id);
                holder->addChild(card);
            }
            // The name and its colour need the template, while the card above is made from the id
            // alone. A count of 5 gives the item's name followed by "*5".
            if (QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(id)) {
                std::snprintf(buf, sizeof buf, "%s*%u", tmpl->getItemName(), count);
                if (label) {
                    label->setString(buf);
                    NSGameHelper::setColorByStar(label, tmpl->getItemStar());
                }
            }
        } else if (kind == 2) {
            if (holder) {
                // The pet card may come back null, and then the holder stays empty while the name
                // is still written.
                if (QX_NodePetCard* card = QX_NodePetCard::createWithType(id)) holder->addChild(card);
            }
            QX_PetMgr* mgr = QX_PetMgr::getInstance();
            if (mgr->hasPetTemplate(id)) {
                QX_PetTemplate* tmpl = mgr->getPetTemplateByID(id);
                std::snprintf(buf, sizeof buf, "%s*%u", tmpl->getPetName(), count);
                if (label) {
                    label->setString(buf);
                    NSGameHelper::setColorByStar(label, tmpl->getPetStar());
                }
            }
            // The marks depend on the count alone and sit outside the template check. Other counts
            // show neither, since both were hidden at the start.
            if (count == 2)
                NSGameHelper::setShown(getNum2Mark(s), true);
            if (count == 3)
                NSGameHelper::setShown(getNum3Mark(s), true);
        } else {
            QX_LOG("unkown type:%d, valueID:%d", kind, static_cast<int>(id));
        }
    }
}

// Replaces any earlier target and callback. The target is not kept alive by this window, so its
// owner must hold it.
void QX_LayerRewardTen::setOnceAgainCallBack(kite::Object* target, kite::ObjectHandler selector) {
    target_ = kite::WeakRef<kite::Object>(target);
    selector_ = selector;
}

void QX_LayerRewardTen::onCommitClicked(kite::Object*, unsigned int) {
    popWindow(true);
}

void QX_LayerRewardTen::onTenthMoreClicked(kite::Object*, unsigned int) {
    // Taking a strong reference keeps the target alive until its callback returns. The callback
    // comes before the pop, so it runs while the window is still open; without a live target or a
    // callback, the button only closes.
    kite::RefPtr<kite::Object> target(target_.get());
    if (target && selector_) (target.get()->*selector_)(this);
    popWindow(true);
}
