// The feature interface of the gift shop with the VIP daily gift (function
// type 103): its window is the gift shop's page shown alone, its entrance the
// hover icon counting the gift goods still to buy. It keeps today's VIP daily
// gift: the bundle and the drawn flag (11013 -> 11014 {u8 drawn, bundle},
// asked for while the loading scene runs) and the claim's outcome (11015 ->
// 11016 {u8 result}: 0 sets drawn, anything else clears it). It shows nothing
// itself; it registers at the registry's creation, so the gift page, which
// reacts to both replies, reads what this interface has read.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"

class QX_MailReward;

class QX_IngotsShopInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_IngotsShopInterface> {
public:
    static constexpr int kFunctionType = 103;
    static constexpr const char* kName = "QX_IngotsShopInterface";
    static constexpr QX_RequestIds kIngotsShopInfo{11013, 11014};
    static constexpr QX_RequestIds kVipDraw{11015, 11016};

    QX_IngotsShopInterface();
    ~QX_IngotsShopInterface() override;

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override;
    void onLoadingScene() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;
    void onDayPassed() override {}

    // 11015, no payload (reply 11016).
    static bool send_daily_vip_draw();

    virtual unsigned char getDrawn() const { return drawn_; }
    virtual void setDrawn(unsigned char drawn) { drawn_ = drawn; }
    QX_MailReward* getMailReward() const { return gift_.get(); }

private:
    unsigned char drawn_ = 0;
    kite::RefPtr<QX_MailReward> gift_;
    QX_ReplyRegistration replies_{this, &QX_IngotsShopInterface::onMsgRecv, {kVipDraw.replyId, kIngotsShopInfo.replyId}};
};
