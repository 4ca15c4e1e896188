// The VIP daily gift on the gift shop's page: its title ("%s每日礼包" of the
// role's VIP show name), the strip of its rewards and the claim button, which
// raises the waiting indicator for 15 s and sends the claim (11015; the
// interface and the page read the reply 11016). The page gives the node the
// bundle and switches the button.
//
// Layout "res/vip_node_get.ccbi": m_pMutilCollect, m_pNodeReward,
// m_pMenuReceive (handler onClickCollect).
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_MailReward;
namespace kite {
class MenuItem;
class TtfLabel;
}  // namespace kite

class QX_NodeVipDailyReward : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeVipDailyReward> {
public:
    static constexpr const char* kLayoutFile = "res/vip_node_get.ccbi";
    static constexpr float kWaitSeconds = 15.0f;

    // Null when the layout cannot be read.
    KITE_CREATE(QX_NodeVipDailyReward)
    bool init() override;
    static const kite::LayoutDeclaration& declaration();
    virtual void onInitialized();
    void onResetWnd() override {}

    // The bundle's rewards as the strip in m_pNodeReward; a null bundle, or
    // one whose list or strip cannot be made, changes nothing.
    void setMailReward(QX_MailReward* reward);
    void setReceiveEnable(bool enable);
    void onClickCollect(kite::Object* sender);

    kite::TtfLabel* getTitle() const { return m_pMutilCollect; }
    kite::Node* getRewardHolder() const { return m_pNodeReward; }
    kite::MenuItem* getReceiveButton() const { return m_pMenuReceive; }

private:
    kite::TtfLabel* m_pMutilCollect = nullptr;
    kite::Node* m_pNodeReward = nullptr;
    kite::MenuItem* m_pMenuReceive = nullptr;
};
