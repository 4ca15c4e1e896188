/*
 * Builds the pick list once from the candidates handed to init, then redraws the current
 * material's row and the table from the same stored uids. The table pulls its row count, row size
 * and rows back out of this object, its data source. A pick arrives in onNodeSelected, which
 * passes it on and then pops the window. A current uid of 0 means the slot is empty, and the upper
 * area is then given up to the list.
 */
#include "QX_LayerSelectMaterial.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ItemListCells.h"
#include "QX_LayerUnTouchable.h"
#include "QX_NodeSelect.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_LayerSelectMaterial::declaration() {
    typedef QX_LayerSelectMaterial S;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<S>()
                                                    .member("node_list", &S::node_list)
                                                    .member("node_selected", &S::node_selected)
                                                    .member("chapterText", &S::chapterText)
                                                    .member("chapterText1", &S::chapterText1)
                                                    .menuHandler("onCloseClick", &S::onCloseClick)
                                                    .build();
    return decl;
}

QX_LayerSelectMaterial* QX_LayerSelectMaterial::create(const std::vector<unsigned long long>& candidates,
                                                       unsigned long long currentUid, unsigned short kind) {
    return kite::createAutoreleased<QX_LayerSelectMaterial>(candidates, currentUid, kind);
}

bool QX_LayerSelectMaterial::init(const std::vector<unsigned long long>& candidates, unsigned long long currentUid,
                                  unsigned short kind) {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer12()) addChild(blocker);
    addChild(root);
    current_ = currentUid;
    kind_ = kind;
    if (!candidates.empty()) {
        // This row is made just to be measured and is not added to the window. cellSize_ has to be
        // set before the table exists, because the table reads it through cellSizeForTable.
        kite::RefPtr<QX_NodeSelect> first(QX_NodeSelect::create(kind, candidates.front(), false));
        cellSize_ = first ? first->getNodeSize() : QX_NodeSelect::getUintSize(kind);
        candidates_ = candidates;
        if (node_list != nullptr) {
            node_list->removeAllChildren();
            NSGameHelper::adjustScrollNode(node_list);
            // With no current material the list takes over the height h of the selected area. For
            // h = 100, a list at y 600 with height 500 goes to y 700 with height 600; if its
            // anchor is at the top, its lower edge stays at 100. The table is added afterwards, to
            // the area in its final size.
            if (current_ == 0 && node_selected != nullptr) {
                node_selected->setVisible(false);
                const float h = node_selected->contentSize().height;
                node_list->setPositionY(node_list->positionY() + h);
                kite::Size size = node_list->contentSize();
                size.height += h;
                node_list->setContentSize(size);
            }
            table_ = NSGameHelper::addVerticalTable(node_list, this);
        }
    }
    onResetWnd();
    return true;
}

void QX_LayerSelectMaterial::setTitle(const char* text) {
    if (text == nullptr) return;
    NSGameHelper::setText(chapterText, text);
    NSGameHelper::setText(chapterText1, text);
}

// The upper row is removed and made anew, so repeated calls do not stack rows. The candidates are
// not gathered again: the reload shows the uids given to init.
void QX_LayerSelectMaterial::onResetWnd() {
    if (node_selected != nullptr) {
        node_selected->removeAllChildren();
        if (current_ != 0) {
            if (QX_NodeSelect* row = QX_NodeSelect::create(kind_, current_, false)) {
                const kite::Size size = node_selected->contentSize();
                row->setPosition(size.width / 2, size.height / 2);
                row->setButtonHighlighted(true);
                row->setButtonEnabled(false);
                node_selected->addChild(row);
            }
        }
    }
    if (table_) table_->reloadData();
}

kite::TableViewCell* QX_LayerSelectMaterial::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    return QX_ItemListCells::selectRowAt(table, candidates_, idx, kind_, node_list, cellSize_);
}

void QX_LayerSelectMaterial::onNodeSelected(unsigned long long uid, unsigned short kind) {
    // A listener that is gone or was not set drops the pick and leaves the list open.
    kite::WeakInterface<QX_NodeSelectDelegate>::Call listener = listener_.call();
    if (!listener) return;
    kite::RefPtr<QX_LayerSelectMaterial> hold(this);  // the listener's redraw may free the page holding this list
    listener->onNodeSelected(uid, kind);
    popWindow(false);
}

void QX_LayerSelectMaterial::onCloseClick(kite::Object*) { popWindow(false); }
