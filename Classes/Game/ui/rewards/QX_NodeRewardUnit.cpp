/*
 * Builds one reward unit from a layout and an item template, then fills its name, icon and frame.
 * The reader binds the nodes through the declaration, init stores the id and count, and onResetWnd
 * draws from those two stored values. Calling onResetWnd again therefore redraws the same reward.
 */
#include "QX_NodeRewardUnit.h"

#include <cstdio>

#include "NSGameHelper.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Layer.h"

const kite::LayoutDeclaration& QX_NodeRewardUnit::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_NodeRewardUnit>()
                                                    .member("m_pItemFrame", &QX_NodeRewardUnit::m_pItemFrame)
                                                    .member("m_pItemIcon", &QX_NodeRewardUnit::m_pItemIcon)
                                                    .member("m_pItemName", &QX_NodeRewardUnit::m_pItemName)
                                                    .member("scroller", &QX_NodeRewardUnit::scroller)
                                                    .build();
    return decl;
}

QX_NodeRewardUnit* QX_NodeRewardUnit::create(unsigned short templateId, unsigned short count) { return kite::createAutoreleased<QX_NodeRewardUnit>(templateId, count); }

bool QX_NodeRewardUnit::init(unsigned short templateId, unsigned short count) {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    // With swallowing off, a touch that lands on the unit can also reach the targets beneath it.
    if (scroller) scroller->setSwallowsTouches(false);
    templateId_ = templateId;
    count_ = count;
    // An unknown id fails init here, after the layout has been read, so create gives null rather
    // than an empty unit.
    if (QX_ItemMgr::getInstance()->getItemTemplateByID(templateId) == nullptr) return false;
    onResetWnd();
    return true;
}

void QX_NodeRewardUnit::onResetWnd() {
    QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(templateId_);
    if (tmpl == nullptr) return;
    if (m_pItemName) {
        char buf[256];
        // Counts 0 and 1 both give the bare name; a count of 2 gives the name followed by " X2".
        // snprintf cuts a longer text at 255 bytes.
        if (count_ < 2) {
            std::snprintf(buf, sizeof buf, "%s", tmpl->getItemName());
        } else {
            std::snprintf(buf, sizeof buf, "%s X%d", tmpl->getItemName(), static_cast<int>(count_));
        }
        m_pItemName->setString(buf);
        NSGameHelper::setColorByStar(m_pItemName, tmpl->getItemStar());
    }
    NSGameHelper::setSpriteFrame(m_pItemIcon, tmpl->getItemIcon());
    NSGameHelper::setHeadFrame(m_pItemFrame, tmpl->getItemStar(), 1, 0, true);
}
