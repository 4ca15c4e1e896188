/*
 * Shows the sign-in calendar, the coming rewards and the button that claims today's. onResetWnd
 * copies the sign-in entry of the item manager into state_ and dueDay_, and the rest works from
 * these copies: dayOfRow counts the rows from dueDay_, and onSignResult uses both to find the
 * reward just earned. The window is itself the table's data source, so reloadData comes back to
 * the three table methods here.
 */
#include "QX_LayerRegistration.h"

#include "CCFunctionInterface.h"
#include "DailyRewardValue.h"
#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_DEHelpers.h"
#include "QX_ItemMgr.h"
#include "QX_LayerCalender.h"
#include "QX_LayerRewardMore.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeCalenderUnit.h"
#include "QX_NodeSignItemView.h"
#include "QX_RoleSoundSystem.h"
#include "QX_TutorialMgr.h"
#include "RewardTemplete.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/TableViewCell.h"

const kite::LayoutDeclaration& QX_LayerRegistration::declaration() {
    typedef QX_LayerRegistration L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pCalendarContainer", &L::m_pCalendarContainer)
                                                 .size(560, 400)
                                                 .member("m_pRewardContainer", &L::m_pRewardContainer)
                                                 .size(560, 300)
                                                 .member("m_pBtnRequest", &L::m_pBtnRequest)
                                                 .on("onRequestReward")
                                                 .menuHandler("onCloseClick", &L::onCloseClick)
                                                 .controlHandler("onRequestReward", &L::onRequestReward)
                                                 .build();
    return d;
}

QX_LayerRegistration* QX_LayerRegistration::create() {
    // A function-local static, so the binding runs at the first create and later calls skip it.
    static const bool bound = QX_RoleSoundSystem::bindWindowClass<QX_LayerRegistration>("QX_LayerRegistration");
    (void)bound;
    return kite::createAutoreleased<QX_LayerRegistration>();
}

QX_LayerRegistration::QX_LayerRegistration() {
    setShowRoleInfoPanel(false);
    QX_ItemMgr::getInstance();  // the item manager reads the replies first
    replies_.start();
}

QX_LayerRegistration::~QX_LayerRegistration() = default;

bool QX_LayerRegistration::init() {
    if (!QX_FunctionMainWnd::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    if (m_pCalendarContainer) {
        calendar_ = QX_LayerCalender::create();
        if (calendar_) {
            // Positions count from the bottom, so the height difference puts the top edges level:
            // a container 400 high and a calendar 360 high give y = 40.
            const float top = m_pCalendarContainer->contentSize().height - calendar_->contentSize().height;
            calendar_->setPosition(0, top);
            m_pCalendarContainer->addChild(calendar_.get());
        }
    }
    NSGameHelper::adjustScrollNode(m_pRewardContainer);
    if (m_pRewardContainer) table_ = NSGameHelper::addVerticalTable(m_pRewardContainer, this);
    onResetWnd();
    return true;
}

void QX_LayerRegistration::onResetWnd() {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    DailyRewardValue* entry = nullptr;
    kite::ObjectArray* daily = items->getDailyRewardArray();
    for (unsigned int i = 0; daily != nullptr && i < daily->count(); ++i) {
        auto* value = dynamic_cast<DailyRewardValue*>(daily->objectAtIndex(i));
        if (value != nullptr && value->getType() == 2) {
            entry = value;
            break;
        }
    }
    if (entry != nullptr) {
        state_ = entry->getIsGet();
        dueDay_ = entry->getValue();
    } else {
        kite::ObjectArray* days = items->getLoginRewardArray();
        auto* first = days != nullptr && days->count() > 0 ? dynamic_cast<RewardTemplete*>(days->objectAtIndex(0)) : nullptr;
        dueDay_ = first != nullptr ? first->getID() : 0;
        state_ = 2;
    }
    // Any state other than 0, 1 or 2 leaves the button as it was.
    if (state_ == 0) {
        NSGameHelper::setEnabled(m_pBtnRequest, true);
    } else if (state_ == 1 || state_ == 2) {
        NSGameHelper::setEnabled(m_pBtnRequest, false);
    }
    if (table_) table_->reloadData();
}

RewardTemplete* QX_LayerRegistration::dayOfRow(unsigned int row) const {
    kite::ObjectArray* days = QX_ItemMgr::getInstance()->getLoginRewardArray();
    if (days == nullptr || days->count() == 0) return nullptr;
    // dueDay_ counts from 1 and the list from 0, hence the - 1. With 28 days and due day 27, row 1
    // gives index 27 and row 2 gives 28 % 28 = 0, the first day again. The sum is made in long
    // long because int plus unsigned would be unsigned, and due day 0 on row 0 would become a huge
    // index instead of -1.
    const long long index = (static_cast<long long>(dueDay_) + row - 1) % static_cast<long long>(days->count());
    if (index < 0) return nullptr;
    return dynamic_cast<RewardTemplete*>(days->objectAtIndex(static_cast<unsigned int>(index)));
}

kite::Size QX_LayerRegistration::cellSizeForTable(kite::TableView*) { return QX_NodeSignItemView::getNodeSize(); }

// Does not depend on the length of the cycle; a shorter one repeats. With 7 days and due day 1,
// rows 0 and 7 both show index 0.
unsigned int QX_LayerRegistration::numberOfCellsInTableView(kite::TableView*) { return kRows; }

kite::TableViewCell* QX_LayerRegistration::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    kite::TableViewCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    if (cell == nullptr) cell = kite::TableViewCell::create();
    if (cell == nullptr) return nullptr;
    RewardTemplete* day = dayOfRow(idx);
    if (day == nullptr) {
        // A reused cell may still hold the row of another day, so it is emptied.
        cell->removeAllChildren();
        return cell;
    }
    // The tag finds the row view left in a reused cell, which is refilled instead of built again.
    // A new or emptied cell has none and gets one below.
    if (auto* row = dynamic_cast<QX_NodeSignItemView*>(cell->childByTag(kRowTag))) {
        row->refill(day->getRewardArray(), static_cast<int>(idx));
        return cell;
    }
    cell->removeAllChildren();
    if (QX_NodeSignItemView* row = QX_NodeSignItemView::create(day->getRewardArray(), static_cast<int>(idx))) {
        const kite::Size size = QX_NodeSignItemView::getNodeSize();
        row->setPosition(size.width / 2, size.height / 2);
        cell->addChild(row, 0, kRowTag);
    }
    return cell;
}

void QX_LayerRegistration::onMsgDeliver(int messageId, QX_MsgBuffer* buffer) {
    if (messageId == 11006) {
        onSignResult(buffer);
    } else if (messageId == 10140) {
        dirty();
    }
}

void QX_LayerRegistration::onSignResult(QX_MsgBuffer* buffer) {
    QX_Message::sharedQX_Message()->removeALLMessage();
    // Done before the code is read, so the button is also off after a refused or empty reply,
    // until a redraw finds state 0.
    NSGameHelper::setEnabled(m_pBtnRequest, false);
    unsigned char code = 0;
    if (buffer == nullptr || !buffer->readU8(&code) || code != 1) return;
    // state_ and dueDay_ still hold what the last redraw saw. The item manager reads the reply
    // before this window, so its own entry may already differ.
    if (state_ == 0) {
        kite::ObjectArray* days = QX_ItemMgr::getInstance()->getLoginRewardArray();
        for (unsigned int i = 0; days != nullptr && i < days->count(); ++i) {
            auto* day = dynamic_cast<RewardTemplete*>(days->objectAtIndex(i));
            if (day == nullptr || day->getID() != dueDay_) continue;
            // The reference keeps the list alive while it is reported and handed to the reward
            // window.
            kite::RefPtr<kite::ObjectArray> rewards(day->getRewardArray());
            vqGetItem(rewards.get(), kRewardReason);
            if (QX_LayerRewardMore* shown = QX_LayerRewardMore::create(rewards.get())) {
                shown->setShowRoleInfoPanel(false);
                pushWindow(shown, false);
            }
            // Leaves without the sound, even when the reward window could not be made.
            return;
        }
    }
    NSGameHelper::playSoundEntry(kSignSound);
}

void QX_LayerRegistration::onRequestReward(kite::Object*, unsigned int) {
    QX_TutorialMgr::getInstance()->completeOpenStep();
    // Raised before the request is sent, so that it is already up when the reply comes to close
    // it.
    QX_Message::sharedQX_Message()->showMessage("", kWaitSeconds);
    QX_ItemMgr::senddaily_draw(2);
}

void QX_LayerRegistration::onCloseClick(kite::Object*) {
    // No member is used after this call, so the handler does not rely on the window outliving it.
    NSGameFunction::CCFunctionInterface::goFunctionHome();
    QX_TutorialMgr::getInstance()->completeOpenStep();
}
