/*
 * Builds a scrolling four-column grid from the player's formula items. init refuses an empty
 * collection, then stores the size that the rebuild derives its cell measures from. Each rebuild
 * keeps the scroll view but recreates the cells, so cell pointers must not be kept across
 * onResetWnd.
 */
#include "QX_LayerFormulaList.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_NodeFormulaUnit.h"
#include "kite/base/ObjectArray.h"

QX_LayerFormulaList* QX_LayerFormulaList::create(const kite::Size& size) {
    return kite::createAutoreleased<QX_LayerFormulaList>(size);
}

bool QX_LayerFormulaList::init(const kite::Size& size) {
    if (!QX_ResWindow::init()) return false;
    kite::ObjectArray* formulas = QX_ItemMgr::getInstance()->getFormulaArray();
    if (formulas == nullptr || formulas->count() == 0) return false;
    size_ = size;
    setContentSize(size);
    onResetWnd();
    return true;
}

// With a width of 400, w is 100 and d is 120: 5 items give 2 x 120 = 240, and 4 items give 240 -
// 100 = 140.
float QX_LayerFormulaList::contentHeight(float width, unsigned int count) {
    const float w = width * 0.25f;
    const float d = w * 1.2f;
    float h = d * static_cast<float>(1 + count / 4);
    if (count % 4 == 0) h -= w;
    return h;
}

void QX_LayerFormulaList::onResetWnd() {
    if (!scroll_) {
        scroll_ = kite::ScrollView::create(size_);
        if (!scroll_) return;
        scroll_->setDirection(kite::ScrollDirection::Vertical);
        addChild(scroll_.get());
    }
    kite::Node* container = scroll_->container();
    if (container == nullptr) return;
    container->removeAllChildren();
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    std::vector<QX_ItemData*> list;
    kite::ObjectArray* formulas = items->getFormulaArray();
    for (unsigned int i = 0; formulas != nullptr && i < formulas->count(); ++i)
        if (QX_ItemData* item = dynamic_cast<QX_ItemData*>(formulas->objectAtIndex(i))) list.push_back(item);
    // Tuples compare star first, then level, rank and uid, so the uid settles ties. An item
    // without a template counts as star 0 and sorts towards the end.
    auto key = [items](QX_ItemData* item) {
        QX_ItemTemplate* t = items->getItemTemplateByID(item->getItemID());
        return std::make_tuple(t != nullptr ? t->getItemStar() : 0, item->getItemLevel(), item->getItemRank(),
                               item->getItemUID());
    };
    std::sort(list.begin(), list.end(), [&](QX_ItemData* a, QX_ItemData* b) { return key(a) > key(b); });
    count_ = static_cast<unsigned int>(list.size());
    const float w = size_.width * 0.25f;
    const float d = w * 1.2f;
    const float height = contentHeight(size_.width, count_);
    for (unsigned int i = 0; i < count_; ++i) {
        QX_NodeFormulaUnit* cell = QX_NodeFormulaUnit::create(list[i]->getItemID());
        // A skipped item still uses up its index, so its place in the grid stays blank and later
        // cells do not move up.
        if (cell == nullptr) continue;
        cell->setTag(static_cast<int>(i));
        // Rows are measured down from the content's top edge: with w 100, d 120 and height 240,
        // index 5 is centred at x 150, y 60.
        cell->setPosition(w * 0.5f + static_cast<float>(i % 4) * w, height - (d * 0.5f + static_cast<float>(i / 4) * d));
        container->addChild(cell);
    }
    scroll_->setContentSize(kite::Size(size_.width, height));
    scroll_->setContentOffset(scroll_->minContainerOffset());
}
