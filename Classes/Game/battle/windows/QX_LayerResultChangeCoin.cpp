#include "QX_LayerResultChangeCoin.h"

#include "QX_ResultSupport.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"

const kite::LayoutDeclaration& QX_LayerResultChangeCoin::declaration() {
    typedef QX_LayerResultChangeCoin L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pCoinLabel", &L::m_pCoinLabel)
                                                 .member("m_pAddCoinLabel", &L::m_pAddCoinLabel)
                                                 .controlHandler("onBackClicked", &L::onBackClicked)
                                                 .build();
    return d;
}

QX_LayerResultChangeCoin* QX_LayerResultChangeCoin::create(int coins, int added) {
    auto* w = new QX_LayerResultChangeCoin();
    if (!w->init(coins, added)) {
        w->release();
        return nullptr;
    }
    w->autorelease();
    return w;
}

bool QX_LayerResultChangeCoin::init(int coins, int added) {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    QX_ResultSupport::setNumber(m_pCoinLabel, "%lld", coins);
    QX_ResultSupport::setNumber(m_pAddCoinLabel, "%lld", added);
    return true;
}

void QX_LayerResultChangeCoin::onBackClicked(kite::Object*, unsigned int) { leave(0); }
