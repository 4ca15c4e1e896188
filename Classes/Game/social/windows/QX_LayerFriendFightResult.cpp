#include "QX_LayerFriendFightResult.h"

#include <string>

#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"

const kite::LayoutDeclaration& QX_LayerFriendFightResult::declaration() {
    typedef QX_LayerFriendFightResult L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pTTFReputation", &L::m_pTTFReputation)
                                                 .member("m_pTTFCoin", &L::m_pTTFCoin)
                                                 .controlHandler("onBackClicked", &L::onBackClicked)
                                                 .build();
    return d;
}

QX_LayerFriendFightResult* QX_LayerFriendFightResult::create(bool won, int coins, int reputation) {
    auto* w = new QX_LayerFriendFightResult();
    if (!w->init(won, coins, reputation)) {
        w->release();
        return nullptr;
    }
    w->autorelease();
    return w;
}

bool QX_LayerFriendFightResult::init(bool won, int coins, int reputation) {
    if (!QX_ResWindow::init()) return false;
    coins_ = coins;
    reputation_ = reputation;
    kite::Node* root = loadResource(won ? kWinLayout : kLoseLayout);
    if (root == nullptr) return false;
    addChild(root);
    onResetWnd();
    return true;
}

void QX_LayerFriendFightResult::onResetWnd() {
    if (m_pTTFReputation) m_pTTFReputation->setString(std::to_string(reputation_).c_str());
    if (m_pTTFCoin) m_pTTFCoin->setString(std::to_string(coins_).c_str());
}

void QX_LayerFriendFightResult::onBackClicked(kite::Object*, unsigned int) { leave(0); }
