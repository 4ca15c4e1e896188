/*
 * Lets the player step a count and hands it to a delegate on confirmation. The step handlers
 * change count_ and redraw through onResetWnd, so the label follows the field.
 */
#include "QX_LayerBuyNumberInput.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_LayerUnTouchable.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_LayerBuyNumberInput::declaration() {
    typedef QX_LayerBuyNumberInput L;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<L>()
                                                    .member("m_pLabelCount", &L::m_pLabelCount)
                                                    .menuHandler("onCloseClick", &L::onCloseClick)
                                                    .menuHandler("onClickedAdd", &L::onClickedAdd)
                                                    .menuHandler("onClickedSubtract", &L::onClickedSubtract)
                                                    .menuHandler("onClickedSure", &L::onClickedSure)
                                                    .build();
    return decl;
}

QX_LayerBuyNumberInput* QX_LayerBuyNumberInput::create(BuyNumberInputDelegate* delegate) {
    return kite::createAutoreleased<QX_LayerBuyNumberInput>(delegate);
}

bool QX_LayerBuyNumberInput::init(BuyNumberInputDelegate* delegate) {
    if (!QX_ResWindow::init()) return false;
    setShowRoleInfoPanel(true);
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    // The blocker is added before the layout and so comes first among this window's children.
    addChild(NSGameHelper::createDisableTouchLayer12());
    addChild(root);
    onResetWnd();
    delegate_ = delegate;
    return true;
}

void QX_LayerBuyNumberInput::onResetWnd() { NSGameHelper::setNumber(m_pLabelCount, count_); }

void QX_LayerBuyNumberInput::onCloseClick(kite::Object*) { popWindow(false); }

void QX_LayerBuyNumberInput::onClickedAdd(kite::Object*) {
    // The sum is tested before count_ changes: 90 steps to 100, while at 100 the step would give
    // 110 and is dropped without a redraw.
    if (count_ + kStep > kMax) return;
    count_ += kStep;
    onResetWnd();
}

void QX_LayerBuyNumberInput::onClickedSubtract(kite::Object*) {
    // The same test downwards: 20 steps to 10, and at 10 the result 0 is below kMin, so nothing
    // changes.
    if (count_ - kStep < kMin) return;
    count_ -= kStep;
    onResetWnd();
}

void QX_LayerBuyNumberInput::onClickedSure(kite::Object*) {
    // The count is handed over before the box is popped.
    if (auto d = delegate_.call()) d->onNumberInputed(count_);
    popWindow(false);
}
