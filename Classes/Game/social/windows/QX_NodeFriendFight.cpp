/*
 * Shows one friend as a row of the fights page and turns its clicks into a team comparison or a
 * challenge. create(record) makes the row, whose init() loads the layout, and then calls
 * setData(), which keeps the record and lets onResetWnd() copy it into the widgets. The click
 * handlers read that same record, so the row acts on the friend it was last given.
 */
#include "QX_NodeFriendFight.h"

#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_FriendMgr.h"
#include "QX_FriendRowHelpers.h"
#include "QX_Message.h"

const kite::LayoutDeclaration& QX_NodeFriendFight::declaration() {
    typedef QX_NodeFriendFight L;
    // Built on the first call and shared from then on; pointers to members name fields rather than
    // objects, so one description serves every row.
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("size", &L::size)
                                                 .size(600, 120)
                                                 .member("m_pSpriteRoleIcon", &L::m_pSpriteRoleIcon)
                                                 .member("m_pTTFLevel", &L::m_pTTFLevel)
                                                 .member("m_pTTFRoleName", &L::m_pTTFRoleName)
                                                 .member("m_pTTFFightPower", &L::m_pTTFFightPower)
                                                 .member("m_pBtFight", &L::m_pBtFight)
                                                 .on("onFightClick")
                                                 .menuHandler("onRoleInfoClicked", &L::onRoleInfoClicked)
                                                 .menuHandler("onFightClick", &L::onFightClick)
                                                 .build();
    return d;
}

QX_NodeFriendFight* QX_NodeFriendFight::create(QX_DataFriend* record) {
    if (record == nullptr) return nullptr;
    QX_NodeFriendFight* row = create();
    if (row != nullptr) row->setData(record);
    return row;
}

bool QX_NodeFriendFight::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    return true;
}

void QX_NodeFriendFight::setData(QX_DataFriend* record) {
    // A null record is ignored, and the row keeps the friend it had.
    if (record == nullptr) return;
    record_ = record;
    onResetWnd();
}

kite::Size QX_NodeFriendFight::getNodeSize() const { return size ? size->contentSize() : kite::Size(); }

kite::Size QX_NodeFriendFight::getUISize() { return QX_FriendRowHelpers::cachedSize<QX_NodeFriendFight>(); }

void QX_NodeFriendFight::onResetWnd() {
    if (!record_) return;
    // The button reflects the record only as of this refresh, which is why onFightClick() checks
    // again.
    NSGameHelper::setEnabled(m_pBtFight, record_->getCanFight());
    NSGameHelper::setRoleIcon(m_pSpriteRoleIcon.get(), record_->getIsMale(), record_->getHead(), record_->getTitle());
    QX_FriendRowHelpers::showPowerAndLevel(m_pTTFFightPower.get(), m_pTTFLevel.get(), *record_);
    NSGameHelper::setText(m_pTTFRoleName.get(), QX_FriendRowHelpers::nameWithLocation(*record_));
}

void QX_NodeFriendFight::onRoleInfoClicked(kite::Object*) { QX_FriendRowHelpers::compareWith(record_.get()); }

void QX_NodeFriendFight::onFightClick(kite::Object*) {
    // The record may have changed since the button was last set, so the button state alone does
    // not decide.
    if (!record_ || !record_->getCanFight()) return;
    QX_Message::sharedQX_Message()->showMessage("", 15.0f);
    QX_FriendMgr::sendfriend_fight(record_->getRoleID());
}
