/*
 * Builds one formula cell from a compose id and redraws it from the id and type stored at init.
 * The compose id does double duty: it finds the formula, and it is also the template id of the
 * item whose name, icon and frame are shown. A press is not handled here but passed up the node
 * tree to the hub.
 */
#include "QX_NodeFormulaUnit.h"

#include "NSGameHelper.h"
#include "NSGameHelperItems.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_ComposeMgr.h"
#include "QX_ComposeTemplate.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerComposeMain.h"
#include "QX_Log.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/Menu.h"

const kite::LayoutDeclaration& QX_NodeFormulaUnit::declaration() {
    typedef QX_NodeFormulaUnit F;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<F>()
                                                    .member("complate", &F::complate)
                                                    .member("bgframe", &F::bgframe)
                                                    .member("IconFrame", &F::IconFrame)
                                                    .member("name", &F::name)
                                                    .member("m_pSpriteDebris", &F::m_pSpriteDebris)
                                                    .member("scroller", &F::scroller)
                                                    .menuHandler("onFormulaClicked", &F::onFormulaClicked)
                                                    .build();
    return decl;
}

QX_NodeFormulaUnit* QX_NodeFormulaUnit::create(unsigned short composeId) {
    return kite::createAutoreleased<QX_NodeFormulaUnit>(composeId);
}

bool QX_NodeFormulaUnit::init(unsigned short composeId) {
    if (!QX_ResWindow::init()) return false;
    // The formula is looked up before the layout is loaded, so an unknown id fails early and
    // composeType_ is set before the first redraw needs it.
    QX_ComposeTemplate* formula = QX_ComposeMgr::getInstance()->getComposeTemplateByID(composeId);
    if (formula == nullptr) {
        QX_LOG("[Error]:Can not find the compose id %d", static_cast<int>(composeId));
        return false;
    }
    composeId_ = composeId;
    composeType_ = formula->getComposeType();
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    // The menu lets touches through, so nodes beneath it, such as a scrolling list, can still
    // receive a drag that starts on the cell.
    if (scroller != nullptr) scroller->setSwallowsTouches(false);
    setTag(composeId);
    onResetWnd();
    return true;
}

void QX_NodeFormulaUnit::onResetWnd() {
    // Type 1 is judged by spare pets, type 2 by spare items; another type hides the mark. This
    // comes before the template check, so the mark is right even when the item is unknown.
    if (complate != nullptr)
        complate->setVisible(composeType_ == 1   ? NSGameHelper::getPetMaterialComplateStatus(composeId_)
                             : composeType_ == 2 ? NSGameHelper::getItemMaterialComplateStatus(composeId_)
                                                 : false);
    QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(composeId_);
    // Without an item template the name, icon, frame and piece mark stay as they were.
    if (tmpl == nullptr) return;
    if (name != nullptr) {
        name->setString(tmpl->getItemName());
        NSGameHelper::setColorByStar(name, tmpl->getItemStar());
    }
    NSGameHelper::setItemIconDetailByTid(composeId_, 0, IconFrame, nullptr, nullptr, true);
    if (bgframe != nullptr) NSGameHelper::setHeadFrame(bgframe, tmpl->getItemStar(), 1, 0, true);
    NSGameHelper::setShown(m_pSpriteDebris, QX_ItemMgr::CheckIsDebris(tmpl->getItemType()));
}

void QX_NodeFormulaUnit::onFormulaClicked(kite::Object*) {
    // The hub is searched for at press time, so the cell keeps no pointer to it; outside a hub a
    // press does nothing.
    if (QX_LayerComposeMain* hub = NSGameHelper::findAncestor<QX_LayerComposeMain>(this)) hub->onFormulaClicked(this);
}
