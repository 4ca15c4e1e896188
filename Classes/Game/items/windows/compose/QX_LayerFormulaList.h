// The formula list of the compose hub: the player's formula items (item type
// 37), strongest first, as a four-column grid of formula cells in a vertical
// scroll view, the top row shown first. An item whose template id names no
// formula gets no cell.
//
// Cells are w = a quarter of the width wide and d = 1.2 w high; the content
// height is d x (1 + count / 4), less w when the count is a multiple of 4.
#pragma once

#include "QX_ResWindow.h"
#include "kite/ui/ScrollView.h"

class QX_LayerFormulaList : public QX_ResWindow {
public:
    // Null when the player holds no formula item.
    static QX_LayerFormulaList* create(const kite::Size& size);
    using QX_ResWindow::init;
    bool init(const kite::Size& size);
    void onResetWnd() override;
    // The formula items counted at the last rebuild.
    unsigned int getCount() const { return count_; }
    static float contentHeight(float width, unsigned int count);
    kite::ScrollView* getScrollView() const { return scroll_.get(); }

protected:
    QX_LayerFormulaList() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    kite::Size size_;
    unsigned int count_ = 0;
    kite::RefPtr<kite::ScrollView> scroll_;
};
