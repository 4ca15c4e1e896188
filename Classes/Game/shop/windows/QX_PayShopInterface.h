// Folder shop/windows: the shop windows, feature interfaces and entrances.
//
// The feature interface of the recharge shop (function type 104): the shop
// window on the recharge page, its hover entrance, and the day pay multiplier
// the server announces (11964 -> 11965 {u8}), asked for while the loading
// scene runs and again at each touch of the entrance. It registers at the
// registry's creation, so its handler of 11965 runs before the recharge
// page's, which reads the multiplier when it rebuilds.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"

class QX_PayShopInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_PayShopInterface> {
public:
    static constexpr int kFunctionType = 104;
    static constexpr const char* kName = "QX_PayShopInterface";
    static constexpr QX_RequestIds kPayShopInfo{11964, 11965};

    QX_PayShopInterface();
    ~QX_PayShopInterface() override;

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override;
    void onLoadingScene() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    virtual unsigned char getDayPayMul() const { return dayPayMul_; }
    virtual void setDayPayMul(unsigned char mul) { dayPayMul_ = mul; }

private:
    unsigned char dayPayMul_ = 0;
    QX_ReplyRegistration replies_{this, &QX_PayShopInterface::onMsgRecv, {kPayShopInfo.replyId}};
};
