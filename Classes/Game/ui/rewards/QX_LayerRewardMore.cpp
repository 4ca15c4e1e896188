/*
 * Shows rewards in a horizontally scrolling popup, built either from a list or around a finished
 * strip. Both init overloads go through build, which copies the list and loads the layout; only
 * then can the scroll area be filled. The list version fills it through onResetWnd, which can run
 * again to rebuild the scroll from the copy.
 */
#include "QX_LayerRewardMore.h"

#include "NSGameHelper.h"
#include "QX_LayerChatMain.h"
#include "QX_LayerRewardContainer.h"
#include "QX_LayerRoleInfoHeader.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Log.h"
#include "QX_RewardPopupSupport.h"
#include "QX_TutorialMgr.h"
#include "kite/base/ObjectArray.h"
#include "kite/ui/ScrollView.h"

namespace {

// The new array shares its elements with the caller's list, but later additions to or removals
// from that list don't show here. A null list gives an empty copy.
kite::ObjectArray* copyOf(kite::ObjectArray* list) {
    kite::ObjectArray* copy = kite::ObjectArray::create();
    if (list)
        for (unsigned int i = 0; i < list->count(); ++i) copy->addObject(list->objectAtIndex(i));
    return copy;
}

}  // namespace

const kite::LayoutDeclaration& QX_LayerRewardMore::declaration() {
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_LayerRewardMore>()
            .member("m_pNodeScroll", &QX_LayerRewardMore::m_pNodeScroll)
            .controlHandler("onCommitClicked", &QX_LayerRewardMore::onCommitClicked)
            .build();
    return decl;
}

QX_LayerRewardMore::QX_LayerRewardMore() {
    QX_LayerRoleInfoHeader::setMenuEnable(false, kName);
    QX_LayerChatMain::SetChatMainVisible(false, kName);
    setShowRoleInfoPanel(true);
}

// Uses the same name as the constructor, so that it lifts the block this window placed.
QX_LayerRewardMore::~QX_LayerRewardMore() { QX_LayerRoleInfoHeader::setMenuEnable(true, kName); }

QX_LayerRewardMore* QX_LayerRewardMore::create(kite::ObjectArray* rewards) { return kite::createAutoreleased<QX_LayerRewardMore>(rewards); }

bool QX_LayerRewardMore::build(const char* file, kite::ObjectArray* rewards) {
    if (!QX_ResWindow::init()) return false;
    rewards_ = copyOf(rewards);
    return QX_RewardPopupSupport::addBlockerAndLayout(this, NSGameHelper::createDisableTouchLayer(), file);
}

bool QX_LayerRewardMore::init(kite::ObjectArray* rewards) {
    if (!build(kLayoutFile, rewards)) return false;
    onResetWnd();
    return true;
}

// rewards_ stays empty here, so a later onResetWnd returns early and leaves the caller's strip in
// place. A null strip still gives a working, empty window.
bool QX_LayerRewardMore::init(QX_LayerRewardContainer* strip) {
    if (!build(kLayoutFile, nullptr)) return false;
    if (strip == nullptr || m_pNodeScroll == nullptr) return true;
    const kite::Size area = m_pNodeScroll->contentSize();
    scroll_ = kite::ScrollView::create(area);
    scroll_->setDirection(kite::ScrollDirection::Horizontal);
    scroll_->setAnchor(kite::Point(0.5f, 0.5f));
    m_pNodeScroll->addChild(scroll_.get());
    // The strip widens itself when its cells need more room: in an area 400 wide, three cells of
    // 100 are centred, while six make it 600 wide and it scrolls.
    strip->setContentSize(area);
    scroll_->setContainer(strip);
    return true;
}

void QX_LayerRewardMore::removeScroll() {
    if (scroll_) scroll_->removeFromParent(true);
    scroll_.reset();
}

void QX_LayerRewardMore::onResetWnd() {
    if (!rewards_ || rewards_->count() == 0 || m_pNodeScroll == nullptr) return;
    // The old scroll goes first, otherwise a second run would stack two in the area.
    removeScroll();
    QX_LayerRewardContainer* strip = QX_LayerRewardContainer::create(rewards_.get());
    if (strip == nullptr) return;
    const kite::Size area = m_pNodeScroll->contentSize();
    scroll_ = kite::ScrollView::create(area);
    scroll_->setDirection(kite::ScrollDirection::Horizontal);
    scroll_->setAnchor(kite::Point(0.5f, 0.5f));
    m_pNodeScroll->addChild(scroll_.get());
    // Only a strip narrower than the area is widened, which centres its cells; a wider one keeps
    // its width for scrolling.
    if (strip->contentSize().width < area.width) strip->setContentSize(kite::Size(area.width, strip->contentSize().height));
    scroll_->setContainer(strip);
}

void QX_LayerRewardMore::onEnterFinished() {
    QX_ResWindow::onEnterFinished();
    QX_RewardPopupSupport::playSoundEntry(kSoundEntry);
}

void QX_LayerRewardMore::setCallBack(kite::Object* target, kite::ObjectHandler selector) {
    target_ = kite::WeakRef<kite::Object>(target);
    selector_ = selector;
}

void QX_LayerRewardMore::onCommitClicked(kite::Object* sender, unsigned int) {
    QX_TutorialMgr::getInstance()->completeOpenStep();
    QX_LOG("onCommitClicked");
    // Holds a strong reference during the call, so the target can't be destroyed in the middle of
    // its own callback. If it is already gone, the window just closes.
    kite::RefPtr<kite::Object> target(target_.get());
    if (target && selector_) (target.get()->*selector_)(sender);
    popWindow(true);
}
