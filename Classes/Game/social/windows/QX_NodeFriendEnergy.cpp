/*
 * Shows one friend record as a row with two energy buttons and sends a request for that friend
 * when one is clicked. Loading and filling are separate steps: init builds an empty row, setData
 * stores a record and redraws from it. The click handlers read the record and the player's data
 * afresh, and where they refuse they tell the player why. They never write to the record, so the
 * buttons follow it again at the next onResetWnd.
 */
#include "QX_NodeFriendEnergy.h"

#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_FriendMgr.h"
#include "QX_FriendRowHelpers.h"
#include "QX_Message.h"
#include "QX_RoleData.h"

const kite::LayoutDeclaration& QX_NodeFriendEnergy::declaration() {
    typedef QX_NodeFriendEnergy L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("size", &L::size)
                                                 .size(600, 120)
                                                 .member("roleIcon", &L::roleIcon)
                                                 .member("m_pNodeLevel", &L::m_pNodeLevel)
                                                 .member("roleName", &L::roleName)
                                                 .member("fightPower", &L::fightPower)
                                                 .member("status", &L::status)
                                                 .member("m_pBtSendEnergy", &L::m_pBtSendEnergy)
                                                 .on("onSendEnergyClicked")
                                                 .member("m_pBtGiveEnergy", &L::m_pBtGiveEnergy)
                                                 .on("onGiveEnergyClicked")
                                                 .menuHandler("onRoleInfoClicked", &L::onRoleInfoClicked)
                                                 .menuHandler("onGiveEnergyClicked", &L::onGiveEnergyClicked)
                                                 .menuHandler("onSendEnergyClicked", &L::onSendEnergyClicked)
                                                 .build();
    return d;
}

QX_NodeFriendEnergy* QX_NodeFriendEnergy::create(QX_DataFriend* record) {
    // Refused before anything is built, so a row from this overload has a record from the start.
    if (record == nullptr) return nullptr;
    QX_NodeFriendEnergy* row = create();
    if (row != nullptr) row->setData(record);
    return row;
}

bool QX_NodeFriendEnergy::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    return true;
}

void QX_NodeFriendEnergy::setData(QX_DataFriend* record) {
    // A null record leaves the former record and its display in place.
    if (record == nullptr) return;
    record_ = record;
    onResetWnd();
}

kite::Size QX_NodeFriendEnergy::getNodeSize() const { return size ? size->contentSize() : kite::Size(); }

kite::Size QX_NodeFriendEnergy::getUISize() { return QX_FriendRowHelpers::cachedSize<QX_NodeFriendEnergy>(); }

void QX_NodeFriendEnergy::onResetWnd() {
    if (!record_) return;
    // State 1 enables the button, 0 and 2 disable it, and any other value leaves it as the last
    // draw or click left it.
    const unsigned char send = record_->getCanSendEnergy();
    if (send == 1) NSGameHelper::setEnabled(m_pBtSendEnergy, true);
    if (send == 0 || send == 2) NSGameHelper::setEnabled(m_pBtSendEnergy, false);
    NSGameHelper::setEnabled(m_pBtGiveEnergy, record_->getCanGiveEnergy());
    NSGameHelper::setRoleIcon(roleIcon.get(), record_->getIsMale(), record_->getHead(), record_->getTitle());
    QX_FriendRowHelpers::showPowerAndLevel(fightPower.get(), m_pNodeLevel.get(), *record_);
    NSGameHelper::setText(roleName.get(), QX_FriendRowHelpers::nameWithLocation(*record_));
    // A logout time of 0 stands for a friend who is online now; any other value is shown as an
    // age.
    NSGameHelper::setText(status.get(),
                          record_->getLogoutTime() == 0 ? std::string("当前在线") : QX_FriendRowHelpers::logoutAge(*record_));
}

void QX_NodeFriendEnergy::onRoleInfoClicked(kite::Object*) { QX_FriendRowHelpers::compareWith(record_.get()); }

void QX_NodeFriendEnergy::onSendEnergyClicked(kite::Object*) {
    if (!record_) return;
    // The record is asked again at the click, since its state may have changed after the last
    // redraw.
    if (record_->getCanSendEnergy() == 0) {
        QX_Message::sharedQX_Message()->showMessage("当前不可赠送精力");
        return;
    }
    QX_Message::sharedQX_Message()->showMessage("", 15.0f);
    // The request takes a list of role IDs; a row sends just its own.
    QX_FriendMgr::sendfriend_send_energy({record_->getRoleID()});
    // Disabled at once, without waiting for a reply, so a second tap cannot send the request
    // again. The record is unchanged, so a redraw while its state is still 1 enables the button
    // again.
    NSGameHelper::setEnabled(m_pBtSendEnergy, false);
}

void QX_NodeFriendEnergy::onGiveEnergyClicked(kite::Object*) {
    if (!record_) return;
    QX_RoleData* role = QX_RoleData::getInstance();
    // Full energy is tested before the remaining count, so a player with both problems is told of
    // the full energy. Energy above the maximum counts as full too: 120 of 120 or 130 of 120 is
    // refused, 119 of 120 goes on.
    if (role->getEnergy() >= role->getEnergyMax()) {
        QX_Message::sharedQX_Message()->showMessage("精力已满, 无法领取");
        return;
    }
    // Only a count of exactly 0 stops the request; this handler does not lower the count itself.
    if (QX_FriendMgr::getInstance()->getGetEnergyLastTimes() == 0) {
        QX_Message::sharedQX_Message()->showMessage("没有精力领取剩余次数了,请明天再来");
        return;
    }
    QX_Message::sharedQX_Message()->showMessage("", 15.0f);
    // Unlike the send button, this one is not disabled after the click; its state changes only
    // when onResetWnd reads the record again.
    QX_FriendMgr::sendfriend_give_energy({record_->getRoleID()});
}
