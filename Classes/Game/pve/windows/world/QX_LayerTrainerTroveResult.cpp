#include "QX_LayerTrainerTroveResult.h"

#include "QX_ResultSupport.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/MenuItem.h"

const kite::LayoutDeclaration& QX_LayerTrainerTroveResult::declaration() {
    typedef QX_LayerTrainerTroveResult L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pTTFCoin", &L::m_pTTFCoin)
                                                 .menuHandler("onBackClick", &L::onBackClick)
                                                 .menuHandler("onClick1", &L::onClick1)
                                                 .menuHandler("onClick2", &L::onClick2)
                                                 .menuHandler("onClick3", &L::onClick3)
                                                 .menuHandler("onClick4", &L::onClick4)
                                                 .build();
    return d;
}

QX_LayerTrainerTroveResult* QX_LayerTrainerTroveResult::create(bool won, int coins) {
    auto* w = new QX_LayerTrainerTroveResult();
    if (!w->init(won, coins)) {
        w->release();
        return nullptr;
    }
    w->autorelease();
    return w;
}

bool QX_LayerTrainerTroveResult::init(bool won, int coins) {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(won ? kWinLayout : kLoseLayout);
    if (root == nullptr) return false;
    addChild(root);
    QX_ResultSupport::setNumber(m_pTTFCoin, "%lld", coins);
    return true;
}

void QX_LayerTrainerTroveResult::onBackClick(kite::Object*) { leave(0); }
void QX_LayerTrainerTroveResult::onClick1(kite::Object*) { leave(9); }
void QX_LayerTrainerTroveResult::onClick2(kite::Object*) { leave(9); }
void QX_LayerTrainerTroveResult::onClick3(kite::Object*) { leave(3); }
void QX_LayerTrainerTroveResult::onClick4(kite::Object*) { leave(3); }
