/*
 * Turns the config texts into pages and shows one at a time, with arrows and swipes going through
 * the same two turn handlers. init loads the texts before it picks page_ and draws, and a turn
 * changes page_ and redraws through onResetWnd. page_ counts from zero and is checked with
 * detailExist before it indexes pages_. The destructor undoes the header switch made in init.
 */
#include "QX_LayerVipInfo.h"

#include <cstdio>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_LayerRoleDetail.h"
#include "QX_LayerRoleInfoHeader.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Log.h"
#include "QX_RoleData.h"
#include "QX_XmlFile.h"
#include "QX_XmlNode.h"
#include "RichText.h"
#include "kite/base/ObjectArray.h"
#include "kite/base/StringObject.h"
#include "kite/input/Touch.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/MenuItem.h"


QX_LayerVipInfo::~QX_LayerVipInfo() {
    // headerSwitch_ stays false until init sets it, so a window opened from the role detail panel
    // leaves the header as it was.
    if (headerSwitch_) QX_LayerRoleInfoHeader::setMenuEnable(true, kName);
}

const kite::LayoutDeclaration& QX_LayerVipInfo::declaration() {
    typedef QX_LayerVipInfo V;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<V>()
                                                    .member("m_pVipContainer", &V::m_pVipContainer)
                                                    .member("cellSize", &V::cellSize)
                                                    .member("m_pBtnLeft", &V::m_pBtnLeft).on("onTurnleftClicked")
                                                    .member("m_pBtnRight", &V::m_pBtnRight).on("onTurnRightClicked")
                                                    .member("m_pVipTitle", &V::m_pVipTitle)
                                                    .member("m_pNextVipDistance", &V::m_pNextVipDistance)
                                                    .menuHandler("onCloseClick", &V::onCloseClick)
                                                    .menuHandler("onTurnleftClicked", &V::onTurnleftClicked)
                                                    .menuHandler("onTurnRightClicked", &V::onTurnRightClicked)
                                                    .build();
    return decl;
}

bool QX_LayerVipInfo::init(kite::Object* owner) {
    // The cast also gives null for a null owner, which then counts as opened from elsewhere. The
    // flag is set before the first early return, so the destructor restores the header even when
    // init fails.
    headerSwitch_ = dynamic_cast<QX_LayerRoleDetail*>(owner) == nullptr;
    if (headerSwitch_) QX_LayerRoleInfoHeader::setMenuEnable(false, kName);
    if (!QX_ResWindow::init()) return false;
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer()) addChild(blocker);
    if (kite::Node* root = loadResource(kLayout)) addChild(root);
    NSGameHelper::adjustScrollNode(m_pVipContainer);  // the page area grows with the screen
    // Must run before onResetWnd, which draws nothing while pages_ is empty.
    loadDetail();
    const int vip = QX_RoleData::getInstance()->getVipLevel();
    // VIP 3 opens page 2; VIP 0 and VIP 1 both open page 0.
    page_ = vip > 0 ? vip - 1 : 0;
    onResetWnd();
    setTouchEnabled(true);
    return true;
}

void QX_LayerVipInfo::loadDetail() {
    // Clearing first lets a repeated call replace the pages instead of adding to them. A missing
    // file or a failed query then leaves no pages.
    pages_.clear();
    QX_XmlFile* file = QX_XmlFile::create(kFile);
    if (file == nullptr) return;
    kite::RefPtr<QX_XmlFile> hold(file);
    kite::RefPtr<kite::ObjectArray> helps = kite::ObjectArray::create();
    if (!file->queryNodesByName("helps|help", helps.get())) return;
    for (unsigned int i = 0; i < helps->count(); ++i) {
        QX_XmlNode* node = dynamic_cast<QX_XmlNode*>(helps->objectAtIndex(i));
        // Pages are numbered by the entries kept, so a skipped object moves the later texts one
        // page down.
        if (node == nullptr) continue;
        std::string text = node->queryAttributeByName("vip")->cString();
        NSGameHelper::convertToRbfString(text);
        pages_.push_back(text);
    }
}

// Takes negative numbers too, so callers can ask for page_ - 1 on the first page. With 3 pages, 0
// to 2 exist while -1 and 3 do not.
bool QX_LayerVipInfo::detailExist(int page) const { return page >= 0 && page < static_cast<int>(pages_.size()); }

RichText* QX_LayerVipInfo::createVipUnit(int page) {
    if (!detailExist(page) || m_pVipContainer == nullptr) return nullptr;
    const kite::Size area = m_pVipContainer->contentSize();
    // Size 24, left and top aligned, in a box of the page area.
    RichText* text = NSGameHelper::createRichBox(pages_[page].c_str(), area, false);
    if (text == nullptr) return nullptr;
    text->setAnchor(kite::Point(0, 0));
    // The anchor is the lower left corner: in an area 400 high, a text 150 high sits at y 250. A
    // text 500 high sits at -100 and runs out at the bottom.
    text->setPosition(0, area.height - text->contentSize().height);  // its top meets the area's
    return text;
}

void QX_LayerVipInfo::onResetWnd() {
    if (!detailExist(page_)) return;
    NSGameHelper::setShown(m_pBtnLeft, detailExist(page_ - 1));
    NSGameHelper::setShown(m_pBtnRight, detailExist(page_ + 1));
    if (m_pVipContainer) {
        // The old page goes first, or the texts would pile up on each other.
        m_pVipContainer->removeAllChildren();
        if (kite::Node* unit = createVipUnit(page_)) m_pVipContainer->addChild(unit);
    }
    // The title follows the page on show, while the line below names the player's own level and
    // stays the same on a turn.
    NSGameHelper::setText(m_pVipTitle, QX_RoleData::getVipShowName(page_ + 1));
    char text[96];
    // snprintf cuts a longer text to the buffer, terminator included.
    std::snprintf(text, sizeof text, "当前可享受%s特权.",
                  QX_RoleData::getVipShowName(QX_RoleData::getInstance()->getVipLevel()).c_str());
    NSGameHelper::setText(m_pNextVipDistance, text);
}

void QX_LayerVipInfo::onTurnRightClicked(kite::Object*) {
    // Hiding the arrow is not enough, because a swipe gets here without a button.
    if (!detailExist(page_ + 1)) return;
    ++page_;
    onResetWnd();
}

void QX_LayerVipInfo::onTurnleftClicked(kite::Object*) {
    if (!detailExist(page_ - 1)) return;
    --page_;
    onResetWnd();
}

void QX_LayerVipInfo::onCloseClick(kite::Object*) {
    removeFromParent(true);
}

void QX_LayerVipInfo::onEnter() {
    QX_ResWindow::onEnter();
    setTouchMode(kite::TouchMode::OneByOne);
}

bool QX_LayerVipInfo::touchBegan(kite::Touch* touch) {
    if (touch == nullptr || m_pVipContainer == nullptr) return false;
    // In the container's own space the area starts at 0,0, wherever the container stands on
    // screen. Points right on the edge count as outside.
    const kite::Point local = m_pVipContainer->worldToNodeTransform().apply(touch->location());
    const kite::Size area = m_pVipContainer->contentSize();
    if (!(local.x > 0 && local.x < area.width && local.y > 0 && local.y < area.height)) return false;
    // Kept in the touch's own coordinates, not as the local point, because touchEnded subtracts it
    // from location() again.
    touchStart_ = touch->location();
    return true;
}

void QX_LayerVipInfo::touchEnded(kite::Touch* touch) {
    if (touch == nullptr) return;
    // Only the sideways distance counts: from x 300 to 240 gives -60 and the next page, while
    // exactly 50 either way turns nothing.
    const float dx = touch->location().x - touchStart_.x;
    if (dx < -kSwipe) onTurnRightClicked(nullptr);
    else if (dx > kSwipe) onTurnleftClicked(nullptr);
}
