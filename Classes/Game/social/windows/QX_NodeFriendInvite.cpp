/*
 * Shows one player either as a candidate to invite or as a friend request to answer, and sends the
 * matching message when a button is pressed. setData() and setMode() may come in either order:
 * both end in onResetWnd(), which fills the labels and lets updateMode() choose the buttons. An
 * invitation is recorded in the player's record, while an answer removes that record from the
 * manager's request list.
 */
#include "QX_NodeFriendInvite.h"

#include <algorithm>

#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_FriendMgr.h"
#include "QX_FriendRowHelpers.h"
#include "QX_Message.h"
#include "QX_RoleData.h"

const kite::LayoutDeclaration& QX_NodeFriendInvite::declaration() {
    typedef QX_NodeFriendInvite L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("cellSize", &L::cellSize)
                                                 .size(600, 120)
                                                 .member("roleIcon", &L::roleIcon)
                                                 .member("roleName", &L::roleName)
                                                 .member("fightPower", &L::fightPower)
                                                 .member("roleLevel", &L::roleLevel)
                                                 .member("status", &L::status)
                                                 .member("nodeAdd", &L::nodeAdd)
                                                 .member("btAdd", &L::btAdd)
                                                 .on("onAddClicked")
                                                 .member("m_pNodeMsg", &L::m_pNodeMsg)
                                                 .menuHandler("onAddClicked", &L::onAddClicked)
                                                 .menuHandler("onAgreeClicked", &L::onAgreeClicked)
                                                 .menuHandler("onRefuseClicked", &L::onRefuseClicked)
                                                 .build();
    return d;
}

QX_NodeFriendInvite* QX_NodeFriendInvite::create(QX_DataFriend* record) {
    if (record == nullptr) return nullptr;
    QX_NodeFriendInvite* row = create();
    if (row != nullptr) row->setData(record);
    return row;
}

bool QX_NodeFriendInvite::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    return true;
}

void QX_NodeFriendInvite::setData(QX_DataFriend* record) {
    if (record == nullptr) return;
    record_ = record;
    onResetWnd();
}

kite::Size QX_NodeFriendInvite::getNodeSize() const { return cellSize ? cellSize->contentSize() : kite::Size(); }

kite::Size QX_NodeFriendInvite::getUISize() { return QX_FriendRowHelpers::cachedSize<QX_NodeFriendInvite>(); }

void QX_NodeFriendInvite::setMode(int mode) {
    mode_ = mode;
    // The full refresh is needed because the status text depends on the mode as well as the
    // buttons. With no record yet, the mode is only stored and takes effect at setData().
    onResetWnd();
}

void QX_NodeFriendInvite::onResetWnd() {
    if (!record_) return;
    QX_FriendRowHelpers::showPowerAndLevel(fightPower.get(), roleLevel.get(), *record_);
    NSGameHelper::setText(roleName.get(), record_->name);
    NSGameHelper::setRoleIcon(roleIcon.get(), record_->getIsMale(), record_->getHead(), record_->getTitle());
    // A logout time outranks the mode, so an offline player shows how long he has been away on
    // both pages. The fixed texts are for a zero logout time, and a mode other than 1 or 2 then
    // leaves the label alone.
    if (record_->getLogoutTime() != 0) {
        NSGameHelper::setText(status.get(), QX_FriendRowHelpers::logoutAge(*record_));
    } else if (mode_ == 1) {
        NSGameHelper::setText(status.get(), "当前在线");
    } else if (mode_ == 2) {
        NSGameHelper::setText(status.get(), "刚刚");
    }
    updateMode();
}

void QX_NodeFriendInvite::updateMode() {
    // At most one of the two button groups is visible; a mode other than 1 or 2 hides both.
    NSGameHelper::setShown(nodeAdd, mode_ == 1);
    NSGameHelper::setShown(m_pNodeMsg, mode_ == 2);
    // The method is public and can run before setData(), hence the test of the record.
    if (record_) NSGameHelper::setEnabled(btAdd, record_->getCanAdd() != 0);
}

void QX_NodeFriendInvite::onRoleInfoClicked(kite::Object*) { QX_FriendRowHelpers::compareWith(record_.get()); }

void QX_NodeFriendInvite::onAddClicked(kite::Object*) {
    if (!record_) return;
    if (record_->getRoleID() == static_cast<unsigned int>(QX_RoleData::getInstance()->getUID())) {
        QX_Message::sharedQX_Message()->showMessage("不能添加自己为好友。");
        return;
    }
    // Checked before anything is sent: with 99 friends the invitation goes out, with 100 it is
    // refused.
    if (QX_FriendMgr::getInstance()->friendList.size() >= kMaxFriends) {
        QX_Message::sharedQX_Message()->showMessage("好友数量已达到上限");
        return;
    }
    QX_Message::sharedQX_Message()->showMessage("", 15.0f);
    QX_FriendMgr::sendfriend_add(record_->getRoleID());
    NSGameHelper::setEnabled(btAdd, false);
    // The record must change along with the button: updateMode() sets the button from getCanAdd(),
    // so the next refresh would otherwise enable it again.
    record_->setCanAdd(0);
}

void QX_NodeFriendInvite::onAgreeClicked(kite::Object*) { answerRequest(true); }

void QX_NodeFriendInvite::onRefuseClicked(kite::Object*) { answerRequest(false); }

void QX_NodeFriendInvite::answerRequest(bool agree) {
    if (!record_) return;
    QX_Message::sharedQX_Message()->showMessage("", 15.0f);
    const unsigned int role = record_->getRoleID();
    if (agree) {
        QX_FriendMgr::sendfriend_agree({role});
    } else {
        QX_FriendMgr::sendfriend_refuse({role});
    }
    // Taken by reference, since erasing from a copy would leave the manager's list unchanged.
    QX_FriendMgr::Friends& requests = QX_FriendMgr::getInstance()->requestList;
    // Entries are matched by object, not by role ID, so only the record this row holds leaves the
    // list. remove_if moves the kept entries forward and erase cuts off the rest; record_ still
    // keeps the record alive for the row.
    requests.erase(std::remove_if(requests.begin(), requests.end(),
                                  [this](const kite::RefPtr<QX_DataFriend>& r) { return r.get() == record_.get(); }),
                   requests.end());
}
