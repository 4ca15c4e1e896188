/*
 * Drives a modal window that shows a title, a description and a list kept as item uids. init()
 * loads the layout, the setters fill the labels bound by declaration(), and setItems() stores the
 * uids before asking for a redraw. onItemUsed() edits the same uids without a redraw.
 */
#include "QX_LayerItemList.h"

#include <algorithm>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_LayerUnTouchable.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_LayerItemList::declaration() {
    typedef QX_LayerItemList L;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<L>()
                                                    .member("chapterText", &L::chapterText)
                                                    .member("chapterText1", &L::chapterText1)
                                                    .member("node_list", &L::node_list)
                                                    .member("desc", &L::desc)
                                                    .menuHandler("onCloseClick", &L::onCloseClick)
                                                    .build();
    return decl;
}

// The layout is loaded before anything is attached, so a failed load leaves the window without
// children. The touch blocker goes in first, which puts the layout above it.
bool QX_LayerItemList::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer12()) addChild(blocker);
    addChild(root);
    return true;
}

void QX_LayerItemList::setTitle(const char* title) {
    if (title == nullptr) return;
    NSGameHelper::setText(chapterText, title);
    NSGameHelper::setText(chapterText1, title);
}

void QX_LayerItemList::setDesc(const char* text) {
    if (text == nullptr) return;
    NSGameHelper::setText(desc, text);
}

void QX_LayerItemList::setItems(const std::vector<unsigned long long>& uids) {
    uids_ = uids;
    onResetWnd();
}

// The count must still include the used item: at 1 its uid is dropped, while at 2 or 0 the list
// stays as it was.
void QX_LayerItemList::onItemUsed(QX_ItemData* item) {
    if (item == nullptr) return;
    if (QX_ItemMgr::getInstance()->getItemEntityCount(item->getItemID()) != 1) return;
    uids_.erase(std::remove(uids_.begin(), uids_.end(), item->getItemUID()), uids_.end());
}

void QX_LayerItemList::onCloseClick(kite::Object*) { popWindow(false); }
