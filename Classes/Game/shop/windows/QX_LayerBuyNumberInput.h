// The quantity box of a goods cell: a count from 10 to 100 in steps of ten
// (10 at first), over a touch blocker 200 points shorter than the screen;
// "sure" hands the count to its delegate and closes, "close" only closes.
//
// The delegate (the goods cell that opened the box) is held weakly: when the
// table has let its cell go meanwhile, "sure" only closes.
//
// Layout "res/shop_layer_money.ccbi": the label m_pLabelCount; menu handlers
// onCloseClick, onClickedAdd, onClickedSubtract, onClickedSure.
#pragma once

#include "BuyNumberInputDelegate.h"
#include "QX_ResWindow.h"
#include "kite/base/WeakInterface.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class TtfLabel;
}

class QX_LayerBuyNumberInput : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerBuyNumberInput> {
public:
    static constexpr const char* kLayoutFile = "res/shop_layer_money.ccbi";
    static constexpr int kStep = 10;
    static constexpr int kMin = 10;
    static constexpr int kMax = 100;

    // Null when the layout cannot be read.
    static QX_LayerBuyNumberInput* create(BuyNumberInputDelegate* delegate);
    using QX_ResWindow::init;
    bool init(BuyNumberInputDelegate* delegate);
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;

    BuyNumberInputDelegate* getDelegate() const { return delegate_.get(); }
    void setDelegate(BuyNumberInputDelegate* delegate) { delegate_ = delegate; }
    int getCount() const { return count_; }

    void onCloseClick(kite::Object* sender);
    void onClickedAdd(kite::Object* sender);
    void onClickedSubtract(kite::Object* sender);
    void onClickedSure(kite::Object* sender);

    kite::TtfLabel* getCountLabel() const { return m_pLabelCount; }

protected:
    QX_LayerBuyNumberInput() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    kite::TtfLabel* m_pLabelCount = nullptr;
    kite::WeakInterface<BuyNumberInputDelegate> delegate_;
    int count_ = kMin;
};
