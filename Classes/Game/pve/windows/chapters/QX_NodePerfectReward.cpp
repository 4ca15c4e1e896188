/*
 * Builds the reward panel around a state fixed at init and forwards a claim to the owner window,
 * without sending anything itself. Construction switches the header menu and chat off and
 * destruction switches them back on, so the panel's lifetime sets how long they stay off. A claim
 * leaves the panel open; the reply handler takes it down later, while the close button takes it
 * down at once.
 */
#include "QX_NodePerfectReward.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_LayerChapterWnd.h"
#include "QX_LayerChatMain.h"
#include "QX_LayerRewardContainer.h"
#include "QX_LayerRoleInfoHeader.h"
#include "QX_LayerUnTouchable.h"
#include "kite/base/ObjectArray.h"
#include "kite/ui/MenuItem.h"
#include "kite/ui/ScrollView.h"

const kite::LayoutDeclaration& QX_NodePerfectReward::declaration() {
    typedef QX_NodePerfectReward L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pNodeReward", &L::m_pNodeReward)
                                                 .size(500, 120)
                                                 .member("m_pBtGive", &L::m_pBtGive)
                                                 .on("onCommitClicked")
                                                 .member("m_pBtCanNotGive", &L::m_pBtCanNotGive)
                                                 .menuHandler("onCloseClick", &L::onCloseClick)
                                                 .menuHandler("onCommitClicked", &L::onCommitClicked)
                                                 .build();
    return d;
}

// The switches are set before init runs, so they are in force even for a panel whose init then
// fails; the destructor undoes them in that case too.
QX_NodePerfectReward::QX_NodePerfectReward() {
    setShowRoleInfoPanel(true);
    QX_LayerRoleInfoHeader::setMenuEnable(false, kKey);
    QX_LayerChatMain::SetChatMainVisible(false, kKey);
    replies_.start();
}

QX_NodePerfectReward::~QX_NodePerfectReward() {
    QX_LayerRoleInfoHeader::setMenuEnable(true, kKey);
    QX_LayerChatMain::SetChatMainVisible(true, kKey);
}

bool QX_NodePerfectReward::init(kite::ObjectArray* rewards, int state) {
    if (!QX_ResWindow::init()) return false;
    state_ = state;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    if (kite::Node* blocker = NSGameHelper::createDisableTouchLayer()) addChild(blocker);
    addChild(root);
    // The members are bound by loadResource, so this must come after it. The layout's own children
    // of the node are dropped, and the scroll view and the strip both take the node's size.
    if (m_pNodeReward) {
        const kite::Size size = m_pNodeReward->contentSize();
        m_pNodeReward->removeAllChildren();
        scroll_ = kite::ScrollView::create(size);
        if (scroll_) {
            scroll_->setDirection(kite::ScrollDirection::Horizontal);
            m_pNodeReward->addChild(scroll_.get());
            if (QX_LayerRewardContainer* strip = QX_LayerRewardContainer::create(rewards)) {
                strip->setContentSize(size);
                scroll_->setContainer(strip);
            }
        }
    }
    QX_LayerRoleInfoHeader::showRoleInfoHeader(true);
    onResetWnd();
    return true;
}

// State 3, for example, leaves the give button visible but disabled and hides the other; state 1
// swaps the two.
void QX_NodePerfectReward::onResetWnd() {
    if (m_pBtGive) {
        m_pBtGive->setVisible(state_ != 1);
        m_pBtGive->setEnabled(state_ == 2);
    }
    NSGameHelper::setShown(m_pBtCanNotGive, state_ == 1);
}

void QX_NodePerfectReward::setOwner(QX_LayerChapterWnd* owner) { owner_ = owner; }

QX_LayerChapterWnd* QX_NodePerfectReward::getOwner() const { return owner_.get(); }

void QX_NodePerfectReward::onCloseClick(kite::Object*) {
    // Read before the removal, which may release the last reference to the panel and destroy
    // owner_ with it.
    const bool owned = owner_.get() != nullptr;
    removeFromParent();  // nothing of the panel is read after this
    if (owned) QX_LayerChapterWnd::goMessageShow();
}

void QX_NodePerfectReward::onCommitClicked(kite::Object*) {
    if (state_ != 2) return;
    if (QX_LayerChapterWnd* owner = owner_.get()) {
        // owner_ is weak, so this reference keeps the window alive until its handler has returned.
        kite::RefPtr<QX_LayerChapterWnd> hold(owner);
        owner->onGetRewardClicked();
    }
}

// Acts on the arrival alone, without looking at the response, and does not call goMessageShow as a
// close click does.
void QX_NodePerfectReward::onMsgRecv(kite::Object*, SocketResponse*) { removeFromParent(); }
