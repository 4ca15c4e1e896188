// The feature interface of the king raid (function type 407).
//
// It keeps the raid's state (KingInfo) current from the king replies and the
// event switch (12501 kind 1), answers the opening time asked for while the
// loading scene runs (14020), and posts "king_open_status_changed" each time
// it sets the open state, changed or not, so the home's hanging entry redraws.
// A won or lost fight (14017 code 1) plays its battle (fight type 14); the
// other codes become toasts.
//
// The raid window is not built yet: no window is made.
#pragma once

#include "CCFunctionWnd.h"
#include "KingInfo.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"

class QX_FunctionKingInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_FunctionKingInterface> {
public:
    static constexpr int kFunctionType = 407;
    static constexpr const char* kName = "QX_FunctionKingInterface";
    static constexpr const char* kOpenChanged = "king_open_status_changed";
    static constexpr int kFightType = 14;
    static constexpr QX_RequestIds kKingInfo{14020, 14021};
    static constexpr QX_RequestIds kKingOpen{14001, 14002};  // and the push 14004
    static constexpr QX_RequestIds kKingClose{14006, 0};
    static constexpr QX_RequestIds kKingFight{14016, 14017};
    static constexpr QX_RequestIds kKingReborn{14018, 14017};
    static constexpr unsigned short kKingStates = 14004;
    static constexpr unsigned short kKingHp = 14010;
    static constexpr unsigned short kKingHits = 14011;
    static constexpr unsigned short kKingEnd = 14013;
    static constexpr unsigned short kEventSwitch = 12501;

    QX_FunctionKingInterface();

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    void onLoadingScene() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    // Whether the raid is open now; false until its server info comes.
    virtual bool getIsOpen() const { return info_->getIsOpen(); }
    // Whether any boss id 1 to 4 has an info slot.
    bool getHasBoss() const;
    KingInfo* getKingInfo() const { return info_.get(); }
    // Sets the open state and posts kOpenChanged.
    void setOpenStatus(bool open);

    static bool cs_king_open_time() { return QX_Request::send(kKingInfo); }
    static bool cs_king_open() { return QX_Request::send(kKingOpen); }
    static bool cs_king_close() { return QX_Request::send(kKingClose); }
    static bool cs_king_fight() { return QX_Request::send(kKingFight); }
    static bool cs_king_reborn() { return QX_Request::send(kKingReborn); }

    // The toast of a fight or revive reply code (2 to 6), or null.
    static const char* codeText(unsigned char code);

private:
    void recvFight(QX_MsgBuffer* b);

    kite::RefPtr<KingInfo> info_;
    QX_ReplyRegistration replies_{this, &QX_FunctionKingInterface::onMsgRecv, {14002, 14004, 14013, 14017, 14021, 14010, 12501}};
};
