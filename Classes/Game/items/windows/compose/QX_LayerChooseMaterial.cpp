/*
 * Lists the pets or pieces of equipment that can serve as the first material and hands the picked
 * uid to the compose page above. The two tabs differ only in the value they give kind_; onResetWnd
 * then refills candidates_ and reloads the table, which asks for its rows through the data source
 * methods. candidates_ feeds both the row count and the cells, so a change to it needs a reload. A
 * pick comes back through onNodeSelected, which passes it on and closes the window.
 */
#include "QX_LayerChooseMaterial.h"

#include "NSGameHelper.h"
#include "NSGameHelperItems.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperPets.h"
#include "QX_ItemListCells.h"
#include "QX_LayerChatMain.h"
#include "QX_LayerUnTouchable.h"
#include "QX_NodeSelect.h"
#include "QX_RandomComposePlatformEx.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/MenuItem.h"

const kite::LayoutDeclaration& QX_LayerChooseMaterial::declaration() {
    typedef QX_LayerChooseMaterial C;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<C>()
                                                    .member("node_list", &C::node_list)
                                                    .member("node_selected", &C::node_selected)
                                                    .member("chapterText", &C::chapterText)
                                                    .member("tab_pet", &C::tab_pet)
                                                    .on("onPetClicked")
                                                    .member("tab_equip", &C::tab_equip)
                                                    .on("onEquipClicked")
                                                    .menuHandler("onPetClicked", &C::onPetClicked)
                                                    .menuHandler("onEquipClicked", &C::onEquipClicked)
                                                    .menuHandler("onCloseClick", &C::onCloseClick)
                                                    .build();
    return decl;
}

// Hiding in the constructor and showing in the destructor pairs the two calls under one key, so
// the chat button also comes back when init fails and the object is dropped.
QX_LayerChooseMaterial::QX_LayerChooseMaterial() { QX_LayerChatMain::SetChatMainVisible(false, kChatKey); }
QX_LayerChooseMaterial::~QX_LayerChooseMaterial() { QX_LayerChatMain::SetChatMainVisible(true, kChatKey); }

QX_LayerChooseMaterial* QX_LayerChooseMaterial::create(unsigned short kind) {
    return kite::createAutoreleased<QX_LayerChooseMaterial>(kind);
}

bool QX_LayerChooseMaterial::init(unsigned short kind) {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    // The blocker is added before root, so root is drawn above it.
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer12()) addChild(blocker);
    addChild(root);
    kind_ = kind;
    cellSize_ = QX_NodeSelect::getUintSize(kind);
    if (node_list != nullptr) {
        node_list->removeAllChildren();
        NSGameHelper::adjustScrollNode(node_list);
        table_ = NSGameHelper::addVerticalTable(node_list, this);
    }
    // Comes last because it needs kind_ for the pool and table_ for the reload. Without a
    // node_list there is no table, and only candidates_ is filled.
    onResetWnd();
    return true;
}

void QX_LayerChooseMaterial::setTitle(const char* text) {
    if (text != nullptr && chapterText != nullptr) chapterText->setString(text);
}

// The tab of the current kind is disabled and the other one enabled, so a tap can only switch. A
// kind other than 1 or 2 leaves the list empty and both tabs as they were.
void QX_LayerChooseMaterial::onResetWnd() {
    candidates_.clear();
    if (kind_ == 1) {
        NSGameHelper::getAllMonstersUidFromPetMgr(candidates_, kMaxStar, 2);
        NSGameHelper::setEnabled(tab_equip, true);
        NSGameHelper::setEnabled(tab_pet, false);
    } else if (kind_ == 2) {
        NSGameHelper::getAllEquipItemsFromItemMgr(candidates_, kMaxStar, 2);
        NSGameHelper::setEnabled(tab_equip, false);
        NSGameHelper::setEnabled(tab_pet, true);
    }
    if (table_) table_->reloadData();
}

kite::TableViewCell* QX_LayerChooseMaterial::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    return QX_ItemListCells::selectRowAt(table, candidates_, idx, kind_, node_list, cellSize_);
}

void QX_LayerChooseMaterial::onNodeSelected(unsigned long long uid, unsigned short kind) {
    // With no such page above, the pick is dropped and the chooser stays open.
    if (QX_RandomComposePlatformEx* page = NSGameHelper::findAncestor<QX_RandomComposePlatformEx>(this)) {
        kite::RefPtr<QX_LayerChooseMaterial> hold(this);  // the page's redraw may touch what holds this chooser
        page->onNodeSelected(uid, kind);
        popWindow(false);
    }
}

void QX_LayerChooseMaterial::onPetClicked(kite::Object*) {
    kind_ = 1;
    onResetWnd();
}

void QX_LayerChooseMaterial::onEquipClicked(kite::Object*) {
    kind_ = 2;
    onResetWnd();
}

void QX_LayerChooseMaterial::onCloseClick(kite::Object*) { popWindow(false); }
