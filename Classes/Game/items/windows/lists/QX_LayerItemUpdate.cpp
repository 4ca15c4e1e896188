/*
 * Runs the level-up window: a button sends a request, and the reply starts a chain of animated
 * steps read from the item manager's level list. startSequence() schedules playStep(), which plays
 * a timeline whose completion calls startSequence() again, until the list is used up and
 * finishSequence() restores the resting state. step_ is the next list entry, shownLevel_ the level
 * climbed so far, and animating_ blocks clicks and changes what onResetWnd() draws. Closing has to
 * break this loop before the window is popped.
 */
#include "QX_LayerItemUpdate.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "DescriptionCommonUnit.h"
#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ItemCard.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_Message.h"
#include "QX_NodeItem.h"
#include "QX_RoleData.h"
#include "QX_RoleSoundSystem.h"
#include "QX_TutorialMgr.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"

// declareWearer() contributes the bindings shared with the base window. on() ties the button just
// before it to a control handler by name, so that name must match a controlHandler() entry.
const kite::LayoutDeclaration& QX_LayerItemUpdate::declaration() {
    typedef QX_LayerItemUpdate W;
    static const kite::LayoutDeclaration decl = declareWearer(kite::LayoutDeclaration::Builder<W>())
                                                    .member("PositionSign", &W::PositionSign)
                                                    .member("ItemName", &W::ItemName)
                                                    .member("level", &W::level)
                                                    .member("cost", &W::cost)
                                                    .member("AutoEnhance", &W::AutoEnhance)
                                                    .on("onAutoUpdateClick")
                                                    .member("Enhance", &W::Enhance)
                                                    .on("onUpdateClick")
                                                    .member("n1", &W::n1)
                                                    .member("n2", &W::n2)
                                                    .member("n3", &W::n3)
                                                    .member("n4", &W::n4)
                                                    .member("n5", &W::n5)
                                                    .member("atrrdes1", &W::atrrdes1)
                                                    .member("atrrdes2", &W::atrrdes2)
                                                    .member("m_pTTFCoin", &W::m_pTTFCoin)
                                                    .controlHandler("onUpdateClick", &W::onUpdateClick)
                                                    .controlHandler("onAutoUpdateClick", &W::onAutoUpdateClick)
                                                    .controlHandler("onSelectItem", &W::onSelectItem)
                                                    .menuHandler("onCloseClick", &W::onCloseClick)
                                                    .timeline(kStepTimeline, 0.5f)
                                                    .build();
    return decl;
}

QX_LayerItemUpdate* QX_LayerItemUpdate::create(unsigned long long itemUid) {
    return kite::createAutoreleased<QX_LayerItemUpdate>(itemUid);
}

// wearerUid_ has to be set before resetItemUID(), because that call builds the wearer's icons from
// it.
bool QX_LayerItemUpdate::init(unsigned long long itemUid) {
    if (!initWearer(kLayoutFile, replies_)) return false;  // the item manager's level-up handlers run first
    if (PositionSign != nullptr) {
        PositionSign->removeAllChildren();
        card_ = QX_ItemCard::create(itemUid, false);
        if (card_) PositionSign->addChild(card_.get());
    }
    showMarker(0);
    if (QX_ItemData* item = QX_ItemMgr::getInstance()->getItemDataByUID(itemUid)) wearerUid_ = item->getItemPetID();
    resetItemUID(itemUid);
    return true;
}

kite::Node* QX_LayerItemUpdate::marker(int n) const {
    kite::Node* const markers[kMarkers] = {n1, n2, n3, n4, n5};
    return n >= 1 && n <= kMarkers ? markers[n - 1] : nullptr;
}

// Markers count from 1, so 0 matches none of them and hides all five.
void QX_LayerItemUpdate::showMarker(int n) {
    for (int i = 1; i <= kMarkers; ++i)
        NSGameHelper::setShown(marker(i), i == n);
}

// The wearer is left unchanged, since the icons that lead here show that wearer's own items. A uid
// without an item gives shown level 0 and disabled buttons.
void QX_LayerItemUpdate::resetItemUID(unsigned long long uid) {
    uid_ = uid;
    QX_ItemData* item = QX_ItemMgr::getInstance()->getItemDataByUID(uid);
    shownLevel_ = item != nullptr ? item->getItemLevel() : 0;
    selected_ = nullptr;
    selected_ = showWearerItems(uid_);
    onResetWnd();
}

void QX_LayerItemUpdate::onResetWnd() {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    QX_RoleData* role = QX_RoleData::getInstance();
    QX_ItemData* item = items->getItemDataByUID(uid_);
    QX_ItemTemplate* tmpl = item != nullptr ? items->getItemTemplateByID(item->getItemID()) : nullptr;
    char text[256];
    if (!animating_) {
        if (tmpl != nullptr && ItemName != nullptr) {
            ItemName->setString(tmpl->getItemName());
            NSGameHelper::setColorByStar(ItemName, tmpl->getItemStar());
        }
        if (item != nullptr && level != nullptr) {
            std::snprintf(text, sizeof(text), "%d", static_cast<int>(item->getItemLevel()));
            level->setString(text);
        }
    } else if (item != nullptr && level != nullptr) {
        // The item already has its final level here, so the gains of later steps are subtracted.
        // With steps 1, 2, 1 and a level raised from 10 to 14, the first step leaves 2 + 1 pending
        // and shows 11, the second shows 13 and the third 14. playStep() has already advanced
        // step_, so the running step is step_ - 1; the max() covers a redraw before the first
        // step, which also shows 11.
        const std::vector<unsigned short>& steps = items->getEnhanceLevelList();
        int pending = 0;
        for (size_t i = static_cast<size_t>(std::max(step_ - 1, 0)) + 1; i < steps.size(); ++i) pending += steps[i];
        std::snprintf(text, sizeof(text), "%d", static_cast<int>(item->getItemLevel()) - pending);
        level->setString(text);
    }
    showWearerLine();
    NSGameHelper::LabelFormatNumber(m_pTTFCoin, role->getCoin(), false, "");
    // Both lines are hidden first, so an item with fewer attributes doesn't keep the previous
    // item's text.
    for (int i = 0; i < 2; ++i)
        NSGameHelper::setShown(attributeLine(i), false);
    if (tmpl != nullptr && item != nullptr) {
        int line = 0;
        // Clamped before the narrowing cast: a level of 300 would otherwise wrap to 44.
        const unsigned char lv = static_cast<unsigned char>(std::max(0, std::min(shownLevel_, 255)));
        for (const auto& attribute : tmpl->getAtrributeMap()) {
            if (line >= 2) break;
            const int type = attribute.first;
            // The line is used up even when the attribute is then skipped, so its label stays
            // hidden and the next attribute doesn't move up.
            kite::TtfLabel* label = attributeLine(line++);
            if (items->getItemAttributeCommon(static_cast<unsigned short>(type)) == nullptr || label == nullptr) continue;
            std::string value = items->attrConvertToDes(type, tmpl->getAtrribute(type, lv, item->getItemRank()));
            // The next level's value appears only while the player's level is above the shown one,
            // the same limit request() applies. At item level 19 and player level 20 it is added;
            // at 20 and 20 it is not.
            if (role->getLevel() > shownLevel_) {
                const unsigned char next = static_cast<unsigned char>(std::min(shownLevel_ + 1, 255));
                value += "->" + items->attrConvertToDesValue(type, tmpl->getAtrribute(type, next, item->getItemRank()));
            }
            label->setString(value.c_str());
            label->setVisible(true);
        }
    }
    const bool usable = !animating_ && item != nullptr;
    NSGameHelper::setEnabled(Enhance, usable);
    NSGameHelper::setEnabled(AutoEnhance, usable);
    const unsigned int price = items->getEnhanceItemCostByUID(uid_);
    NSGameHelper::LabelFormatNumber(cost, price, false, "");
    // Runs after the buttons were set from usable, so too few coins overrides an enabled state.
    // Coins equal to the price are enough.
    if (role->getCurrency(kmCurrency_Coin) >= price) {
        if (cost != nullptr) cost->setColor(kite::Color3B(255, 255, 255));
    } else {
        if (cost != nullptr) cost->setColor(kite::Color3B(255, 0, 0));
        NSGameHelper::setEnabled(Enhance, false);
        NSGameHelper::setEnabled(AutoEnhance, false);
    }
    if (card_) card_->setItemUID(uid_);
}

void QX_LayerItemUpdate::onEnter() {
    QX_ResWindow::onEnter();
    QX_RoleSoundSystem::getInstance()->playRoleSound(kRoleVoice);
}

// Drops the callback to this window, so a timeline ending after the window has left doesn't start
// another step.
void QX_LayerItemUpdate::onExit() {
    if (timelines_) timelines_->clearCompletionCallback();
    QX_ResWindow::onExit();
}

// Ignored during a sequence, because switching uid_ and shownLevel_ midway would add the remaining
// gains to another item.
void QX_LayerItemUpdate::onClicked(QX_NodeItem* icon) {
    if (animating_ || icon == nullptr) return;
    resetItemUID(icon->getItemId());
}

// shownLevel_ is reset to the level before the request, as playStep() adds each gain to it. An
// item at the player's level or above sends nothing and only shows the message.
void QX_LayerItemUpdate::request(bool automatic) {
    QX_ItemData* item = QX_ItemMgr::getInstance()->getItemDataByUID(uid_);
    if (item == nullptr) return;
    shownLevel_ = item->getItemLevel();
    if (item->getItemLevel() < QX_RoleData::getInstance()->getLevel()) {
        if (automatic)
            QX_ItemMgr::senditem_max_reinforce(uid_, item->getItemPetID());
        else
            QX_ItemMgr::senditem_reinforce(uid_, item->getItemPetID());
    } else {
        QX_Message::sharedQX_Message()->showMessage("装备的等级已经达到当前训练师等级.");
    }
}

void QX_LayerItemUpdate::onUpdateClick(kite::Object*, unsigned int) {
    if (QX_TutorialMgr::getInstance()->getHasTutorialDilog()) QX_TutorialMgr::getInstance()->trigpetComplete();
    request(false);
}

void QX_LayerItemUpdate::onAutoUpdateClick(kite::Object*, unsigned int) { request(true); }

// Has no effect; another item is chosen through onClicked().
void QX_LayerItemUpdate::onSelectItem(kite::Object*, unsigned int) {}

void QX_LayerItemUpdate::onCloseClick(kite::Object*) {
    stopSequence();
    popWindow(true);
}

// ---- The step sequence

void QX_LayerItemUpdate::onMsgRecv(kite::Object*, SocketResponse*) { startSequence(); }

// Entered from the reply and again after each timeline. The step is scheduled rather than called,
// so the next timeline isn't started from inside the completion callback of the last. An empty
// list goes straight to finishSequence().
void QX_LayerItemUpdate::startSequence() {
    if (step_ < static_cast<int>(QX_ItemMgr::getInstance()->getEnhanceLevelList().size())) {
        animating_ = true;
        scheduleOnce(KITE_TICK(QX_LayerItemUpdate::playStep), 0.0f);
    } else {
        finishSequence();
    }
}

void QX_LayerItemUpdate::playStep(float) {
    const std::vector<unsigned short>& steps = QX_ItemMgr::getInstance()->getEnhanceLevelList();
    // Checked again because the list is read anew on this tick and may have changed since it was
    // scheduled.
    if (step_ >= static_cast<int>(steps.size())) {
        finishSequence();
        return;
    }
    animating_ = true;
    const int gain = steps[static_cast<size_t>(step_)];
    if (timelines_) {
        timelines_->setCompletionCallback(this, KITE_CALL(QX_LayerItemUpdate::startSequence));
        timelines_->runSequence(kStepTimeline);
    }
    // A gain of 7 shows n5 and a gain of 0 shows n1, while the shown level below still takes the
    // unclamped gain.
    showMarker(std::max(1, std::min(gain, kMarkers)));
    shownLevel_ += gain;
    if (QX_NodeItem* icon = selected_.get()) icon->setLevelNum(shownLevel_);
    NSGameHelper::playSoundEntry(kStepSound);
    // Must advance before onResetWnd(), which takes step_ - 1 as the step now playing.
    ++step_;
    onResetWnd();
}

// Takes the level from the item again, so the shown value ends on the real one even if the gains
// don't add up to it. step_ and the list are reset together so that the next reply starts at its
// first entry, and animating_ is cleared before the redraw so that the buttons can be enabled
// again.
void QX_LayerItemUpdate::finishSequence() {
    if (QX_ItemData* item = QX_ItemMgr::getInstance()->getItemDataByUID(uid_)) {
        shownLevel_ = item->getItemLevel();
        if (QX_NodeItem* icon = selected_.get()) icon->setLevelNum(shownLevel_);
    }
    showMarker(0);
    step_ = 0;
    animating_ = false;
    QX_ItemMgr::getInstance()->clearEnhanceLevelList();
    onResetWnd();
}

// Both halves of the loop are cut: between steps a tick is pending, during a step the timeline
// callback is.
void QX_LayerItemUpdate::stopSequence() {
    if (timelines_) timelines_->clearCompletionCallback();
    unschedule(KITE_TICK(QX_LayerItemUpdate::playStep));
}
