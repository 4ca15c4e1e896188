/*
 * Fills the detail panel from an owned item or a bare template and fits its layout to the content.
 * The setters store one id, clear the other and call onResetWnd, which finds the template and
 * passes it to drawTemplate. That puts back the recorded layout, writes the texts and attribute
 * lines, and ends with addSuitPanel for a suit part. The recorded places and sizes must therefore
 * be taken in init, before a setter runs.
 */
#include "QX_LayerItemDetail.h"

#include <cstdio>
#include <vector>

#include "DescriptionCommonUnit.h"
#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerRoleInfoHeader.h"
#include "QX_LayerSuitDetail.h"
#include "QX_LayerUnTouchable.h"
#include "QX_NodeItem.h"
#include "kite/render/NineSliceSprite.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ScrollView.h"

const kite::LayoutDeclaration& QX_LayerItemDetail::declaration() {
    typedef QX_LayerItemDetail D;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<D>()
                                                    .member("m_pNodeBase", &D::m_pNodeBase)
                                                    .member("m_pNodeEquipProperty", &D::m_pNodeEquipProperty)
                                                    .member("m_pNodeDescProperty", &D::m_pNodeDescProperty)
                                                    .member("m_pStar1", &D::m_pStar1)
                                                    .member("m_pStar2", &D::m_pStar2)
                                                    .member("m_pStar3", &D::m_pStar3)
                                                    .member("m_pStar4", &D::m_pStar4)
                                                    .member("m_pStar5", &D::m_pStar5)
                                                    .member("m_pStar6", &D::m_pStar6)
                                                    .member("m_pStar7", &D::m_pStar7)
                                                    .member("m_pItemName", &D::m_pItemName)
                                                    .member("m_pProperty1", &D::m_pProperty1)
                                                    .member("m_pProperty2", &D::m_pProperty2)
                                                    .member("m_pProperty3", &D::m_pProperty3)
                                                    .member("m_pProperty4", &D::m_pProperty4)
                                                    .member("m_pNodeIcon", &D::m_pNodeIcon)
                                                    .member("m_pDescribe", &D::m_pDescribe)
                                                    .member("m_pBackSprite", &D::m_pBackSprite)
                                                    .menuHandler("onCloseClicked", &D::onCloseClicked)
                                                    .build();
    return decl;
}

// The constructor and destructor form a pair under one key, so a window whose init fails still
// turns the menu on again when it is destroyed.
QX_LayerItemDetail::QX_LayerItemDetail() { QX_LayerRoleInfoHeader::setMenuEnable(false, kHeaderKey); }

QX_LayerItemDetail::~QX_LayerItemDetail() { QX_LayerRoleInfoHeader::setMenuEnable(true, kHeaderKey); }

QX_LayerItemDetail* QX_LayerItemDetail::create(unsigned long long itemUid) {
    QX_LayerItemDetail* w = create();
    if (w != nullptr) w->setItemUID(itemUid);
    return w;
}

QX_LayerItemDetail* QX_LayerItemDetail::createByType(unsigned short templateId) {
    QX_LayerItemDetail* w = create();
    if (w != nullptr) w->setItemTID(templateId);
    return w;
}

bool QX_LayerItemDetail::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer()) addChild(blocker);
    addChild(root);
    // These values must be read before the first draw, because restoreLayout returns to them and
    // the later moves are computed from them.
    if (m_pNodeBase != nullptr) basePos_ = m_pNodeBase->position();
    if (m_pNodeDescProperty != nullptr) descPos_ = m_pNodeDescProperty->position();
    if (m_pBackSprite != nullptr) backSize_ = m_pBackSprite->contentSize();
    return true;
}

void QX_LayerItemDetail::setItemUID(unsigned long long uid) {
    uid_ = uid;
    templateId_ = 0;
    onResetWnd();
}

void QX_LayerItemDetail::setItemTID(unsigned short templateId) {
    templateId_ = templateId;
    uid_ = 0;
    onResetWnd();
}

// Valid indexes are 0 to 3; others give null. The order of the labels here is the order in which
// drawTemplate fills them.
kite::TtfLabel* QX_LayerItemDetail::propertyLine(int i) const {
    kite::TtfLabel* const lines[] = {m_pProperty1, m_pProperty2, m_pProperty3, m_pProperty4};
    return i >= 0 && i < 4 ? lines[i] : nullptr;
}

void QX_LayerItemDetail::onResetWnd() {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    if (uid_ != 0) {
        QX_ItemData* item = items->getItemDataByUID(uid_);
        if (item == nullptr) return;  // no longer held: nothing is drawn
        drawTemplate(items->getItemTemplateByID(item->getItemID()));
        return;
    }
    // With both ids at 0, as after a plain create, there is nothing to draw yet.
    if (templateId_ == 0) return;
    drawTemplate(items->getItemTemplateByID(templateId_));
}

// Undoes the moves and resizes of the previous draw and drops its suit nodes. The references are
// cleared as well, so the getters return null until addSuitPanel sets them again.
void QX_LayerItemDetail::restoreLayout() {
    if (m_pNodeBase != nullptr) m_pNodeBase->setPosition(basePos_);
    if (m_pNodeDescProperty != nullptr) m_pNodeDescProperty->setPosition(descPos_);
    if (m_pBackSprite != nullptr) m_pBackSprite->setContentSize(backSize_);
    if (suitScroll_) suitScroll_->removeFromParent(true);
    if (suitPanel_) suitPanel_->removeFromParent(true);
    suitScroll_ = nullptr;
    suitPanel_ = nullptr;
}

void QX_LayerItemDetail::drawTemplate(QX_ItemTemplate* tmpl) {
    // Returning before restoreLayout keeps the previous content whole when the template is
    // unknown.
    if (tmpl == nullptr) return;
    restoreLayout();
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    // Stays null for a bare template, which selects the fixed arguments in the attribute calls
    // below.
    QX_ItemData* item = uid_ != 0 ? items->getItemDataByUID(uid_) : nullptr;
    NSGameHelper::setShown(m_pNodeEquipProperty, tmpl->getIsEquip());
    NSGameHelper::centerStars({m_pStar1, m_pStar2, m_pStar3, m_pStar4, m_pStar5, m_pStar6, m_pStar7}, 7,
                              tmpl->getItemStar());
    NSGameHelper::setText(m_pItemName, tmpl->getItemName());
    if (m_pNodeIcon != nullptr) {
        m_pNodeIcon->removeAllChildren();
        if (QX_NodeItem* icon = QX_NodeItem::create(tmpl->getItemID(), false)) m_pNodeIcon->addChild(icon);
    }
    NSGameHelper::setText(m_pDescribe, tmpl->getItemDesc());

    std::vector<std::string> lines;
    char text[256];
    const float attack = item != nullptr ? tmpl->getAtrribute(1, item) : tmpl->getAtrribute(1, 1, 0);
    const float hp = item != nullptr ? tmpl->getAtrribute(2, item) : tmpl->getAtrribute(2, 1, 0);
    // A value of zero or less takes no line, so the lines after it move up instead of leaving a
    // gap.
    if (attack > 0) {
        std::snprintf(text, sizeof(text), "攻击:%.0f", static_cast<double>(attack));
        lines.push_back(text);
    }
    if (hp > 0) {
        std::snprintf(text, sizeof(text), "生命:%.0f", static_cast<double>(hp));
        lines.push_back(text);
    }
    int others = 0;
    for (const auto& attribute : tmpl->getAtrributeMap()) {
        // At most two other attributes join attack and life, which matches the four labels. Types
        // skipped below do not use up this allowance.
        if (others >= kMaxOtherLines) break;
        const int type = attribute.first;
        // Types 1 and 2 were already written above as attack and life.
        if (type == 1 || type == 2) continue;
        DescriptionCommonUnit* row = items->getItemAttributeCommon(static_cast<unsigned short>(type));
        if (row == nullptr) continue;
        const std::string name = row->queryValue("Name");
        // Decimal attributes are held in hundredths of a percent: 1250 prints as "12.50%". Others
        // print as the plain whole number.
        if (QX_ItemMgr::isAttrValueDecimal(type))
            std::snprintf(text, sizeof(text), "%s : %.2f%%", name.c_str(), attribute.second / 100.0);
        else
            std::snprintf(text, sizeof(text), "%s : %d", name.c_str(), attribute.second);
        lines.push_back(text);
        ++others;
    }
    // All four labels are written, the unused ones with an empty text, so no line of a previously
    // shown item remains.
    for (int i = 0; i < 4; ++i) {
        NSGameHelper::setText(propertyLine(i), i < static_cast<int>(lines.size()) ? lines[i].c_str() : "");
    }
    // With no attribute lines the description rises into their place and the background shrinks by
    // the same 50: a height of 400 becomes 350.
    if (lines.empty()) {
        if (m_pNodeDescProperty != nullptr) m_pNodeDescProperty->setPositionY(descPos_.y + kNoAttributeLift);
        if (m_pBackSprite != nullptr)
            m_pBackSprite->setContentSize(kite::Size(backSize_.width, backSize_.height - kNoAttributeLift));
    }
    // This comes last because it sets the background height anew and, in its unscrolled form,
    // places the panel from the description's current position.
    if (tmpl->getSuitID() != 0) addSuitPanel(tmpl);
}

// Hangs the suit panel below the description, directly if it fits and inside a scroll view if it
// is too tall. Either way the background is resized and the whole window is raised by half of the
// height given to the suit part.
void QX_LayerItemDetail::addSuitPanel(QX_ItemTemplate* tmpl) {
    QX_LayerSuitDetail* panel =
        uid_ != 0 ? QX_LayerSuitDetail::create(uid_) : QX_LayerSuitDetail::createByTid(tmpl->getItemID());
    if (panel == nullptr || m_pNodeEquipProperty == nullptr || m_pNodeEquipProperty->parent() == nullptr) return;
    kite::Node* holder = m_pNodeEquipProperty->parent();
    const float panelHeight = panel->contentSize().height;
    const float equipHeight = m_pNodeEquipProperty->contentSize().height;
    const kite::Size desc = m_pNodeDescProperty != nullptr ? m_pNodeDescProperty->contentSize() : kite::Size();
    float shift = 0;
    suitPanel_ = panel;
    // For example, a panel of 700 with an equipment node of 300 exceeds 800. With a description of
    // 200 the view is 800 - 200 - 30 = 570 high and sits at y -600. A sum of exactly 800 still
    // takes the unscrolled branch.
    if (panelHeight + equipHeight > kMaxHeight) {
        const float viewHeight = kMaxHeight - desc.height - 30.0f;
        kite::ScrollView* view = kite::ScrollView::create(kite::Size(desc.width, viewHeight));
        if (view == nullptr) return;
        view->setDirection(kite::ScrollDirection::Vertical);
        panel->setPosition(0, panelHeight);
        view->setContainer(panel);
        view->setContentSize(panel->contentSize());
        view->setPosition(0, -(viewHeight + 30.0f));
        // With a view of 570 and a panel of 700 the offset is -130.
        view->setContentOffset(kite::Point(0, viewHeight - panelHeight), false);  // the top of the panel
        holder->addChild(view);
        suitScroll_ = view;
        if (m_pBackSprite != nullptr) m_pBackSprite->setContentSize(kite::Size(backSize_.width, kMaxHeight));
        shift = viewHeight + 30.0f;
    } else {
        // Read after a possible lift in drawTemplate, so the panel follows the description to
        // where it is now, 10 below its height.
        const float descY = m_pNodeDescProperty != nullptr ? m_pNodeDescProperty->positionY() : 0.0f;
        panel->setPosition(0, descY - desc.height - 10.0f);
        holder->addChild(panel);
        if (m_pBackSprite != nullptr)
            m_pBackSprite->setContentSize(kite::Size(backSize_.width, equipHeight + panelHeight + 20.0f));
        shift = panelHeight;
    }
    // The move starts from the recorded y, not the current one. A shift of 600 raises the window
    // by 300, so it grows equally up and down.
    if (m_pNodeBase != nullptr) m_pNodeBase->setPositionY(basePos_.y + shift / 2);
}

void QX_LayerItemDetail::onCloseClicked(kite::Object*) { removeFromParent(true); }
