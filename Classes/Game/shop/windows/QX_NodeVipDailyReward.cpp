/*
 * Shows the day's VIP gift and sends its claim. init() reads the layout, which binds the three
 * member nodes, and then writes the title; the owner hands over the bundle and switches the button
 * afterwards. The click just sends: the strip and the button change when the owner calls the
 * setters.
 */
#include "QX_NodeVipDailyReward.h"

#include <string>

#include "NSGameHelperNodes.h"
#include "QX_IngotsShopInterface.h"
#include "QX_LayerRewardContainer.h"
#include "QX_MailReward.h"
#include "QX_Message.h"
#include "QX_RoleData.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/MenuItem.h"

const kite::LayoutDeclaration& QX_NodeVipDailyReward::declaration() {
    typedef QX_NodeVipDailyReward L;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<L>()
                                                    .member("m_pMutilCollect", &L::m_pMutilCollect)
                                                    .member("m_pNodeReward", &L::m_pNodeReward)
                                                    .member("m_pMenuReceive", &L::m_pMenuReceive)
                                                    .on("onClickCollect")
                                                    .menuHandler("onClickCollect", &L::onClickCollect)
                                                    .build();
    return decl;
}

bool QX_NodeVipDailyReward::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    onInitialized();
    return true;
}

void QX_NodeVipDailyReward::onInitialized() {
    // The name comes from the VIP level at creation; the setters below do not write the title
    // again.
    const std::string name = QX_RoleData::getVipShowName(QX_RoleData::getInstance()->getVipLevel());
    NSGameHelper::setFormattedText(m_pMutilCollect, "%s每日礼包", name.c_str());
}

void QX_NodeVipDailyReward::setMailReward(QX_MailReward* reward) {
    if (reward == nullptr) return;
    // The reference keeps the converted list alive while the strip is built from it.
    kite::RefPtr<kite::ObjectArray> rewards(reward->converIDNUM2RewardTempleteValue());
    if (!rewards) return;
    QX_LayerRewardContainer* strip = QX_LayerRewardContainer::create(rewards.get());
    // Both checks come before the old strip is removed, so a failure leaves the earlier rewards in
    // place.
    if (strip == nullptr || m_pNodeReward == nullptr) return;
    m_pNodeReward->removeAllChildren();
    m_pNodeReward->addChild(strip);
}

void QX_NodeVipDailyReward::setReceiveEnable(bool enable) { NSGameHelper::setEnabled(m_pMenuReceive, enable); }

void QX_NodeVipDailyReward::onClickCollect(kite::Object*) {
    // Raised before the request goes out; the gift page takes it down with removeALLMessage() when
    // it handles 11016.
    QX_Message::sharedQX_Message()->showMessage("", kWaitSeconds);
    QX_IngotsShopInterface::send_daily_vip_draw();
}
