// The event manager: the server-configured activities with their details and
// reward units, the notice-board activities, the three meal-time energy
// windows, the sign-in record, the display order and the running festivals
// that show a button in the activity hub.
//
// It registers for its replies when it is made (before any window, so a
// window that takes the same ids sees the records already updated) and writes
// false into the six "isClickEnergy" keys. The loading scene makes it, asks
// for the meal windows and destroys it before every fetch of the player's
// data.
//
// The block readers are public: the login notice reply carries a list block,
// its detail blocks, a notice list block and an order block at its end. Every
// list ends at the first entry not read whole (logged); nothing is sized by a
// count alone. A detail block of an activity not in the list is read whole
// into a scratch record and dropped (false), so the blocks after it stay in
// step.
#pragma once

#include <vector>

#include "CCFunctionInterface.h"
#include "QX_MoneyEevntData.h"
#include "QX_MoneyEventEnergy.h"
#include "QX_MoneySignEmperor.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_MsgBuffer;
class SocketResponse;

class QX_MoneyEevntMgr : public kite::Object, public kite::Singleton<QX_MoneyEevntMgr> {
public:
    static bool isAlive() { return existing() != nullptr; }
    ~QX_MoneyEevntMgr() override;

    virtual bool gethasChange() const { return hasChange_; }
    virtual void sethasChange(bool changed) { hasChange_ = changed; }

    // ---- Queries
    const std::vector<kite::RefPtr<QX_MoneyEevntData>>& getEventList() const { return events_; }
    const std::vector<kite::RefPtr<QX_MoneyEevntData>>& getNativeEventList() const { return notices_; }
    void addEventData(QX_MoneyEevntData* data);
    // Removes the activity from the list (its detail page's countdown ended it).
    void removeEventData(QX_MoneyEevntData* data);
    // Compares the whole activity id.
    QX_MoneyEevntData* getEventDataByActivityID(unsigned int id) const;
    // Window 0, 1 or 2; null (logged) for any other index.
    QX_MoneyEventEnergy* getEventEnergyByIndex(int index) const;
    // The window a claim now counts for, by the server clock: before window 1
    // opens window 0, before window 2 opens window 1, else window 2.
    int claimWindowAt(unsigned int serverTime) const;
    std::vector<unsigned int> getActivatyIDList() const { return order_; }
    void addFunctionActivity(NSGameFunction::CCFunctionInterface* function);
    void removeFunctionActivity(NSGameFunction::CCFunctionInterface* function);
    // The running festivals still alive, in the order they came.
    std::vector<NSGameFunction::CCFunctionInterface*> getFunctionActivities() const;

    // The sign-in record (made with the manager).
    QX_MoneySignEmperor* getSignEmperor() const { return sign_.get(); }
    void setSignEmperor(QX_MoneySignEmperor* sign) { sign_ = sign; }

    // ---- Senders; false when the request cannot be queued.
    bool sendactivity_get_list();
    bool sendactivity_info(unsigned short id);
    bool sendactivity_draw(unsigned short id, unsigned short drawId);
    static bool sendactivity_energy();
    // The tap count saturates at 127.
    bool sendrole_get_energy(int taps);
    // Sends 11945 and stamps the record's last request time with the server
    // clock, the clock the home scene compares it with.
    bool sendactivity_sign_emperor_info();
    // The same with the server time the caller read (the home scene's tick).
    bool sendactivity_sign_emperor_info(unsigned int serverTime);
    bool sendactivity_sign_get_reward();
    // Raises the waiting indicator for 15 s first.
    bool sendactivity_sign_up();

    // ---- Readers (the buffer at the payload); false when the block was cut
    // or (detail) names an unknown activity.
    bool recvactivity_get_list(QX_MsgBuffer* buffer);
    bool recvactivity_info(QX_MsgBuffer* buffer);
    bool recvactivity_get_list2(QX_MsgBuffer* buffer);
    bool recvsort(QX_MsgBuffer* buffer);
    void recvactivity_draw(QX_MsgBuffer* buffer);
    void recvactivity_energy(QX_MsgBuffer* buffer);
    void recvrole_get_energy(QX_MsgBuffer* buffer);
    void recvactivity_sign_emperor_info(QX_MsgBuffer* buffer);
    void recvactivity_sign_get_reward(QX_MsgBuffer* buffer);
    void recvactivity_sign_up(QX_MsgBuffer* buffer);
    void onMsgRecv(kite::Object* client, SocketResponse* response);
    const QX_ReplyRegistration& replies() const { return replies_; }

    static constexpr QX_RequestIds kGetList{11901, 11902};
    static constexpr unsigned short kActivityInfoId = 11910;
    static constexpr unsigned short kActivityInfoReplyId = 11911;
    static constexpr QX_RequestIds kActivityInfo{kActivityInfoId, kActivityInfoReplyId};
    static constexpr QX_RequestIds kDraw{11920, 11921};
    static constexpr unsigned short kDrawPush = 11940;
    static constexpr unsigned short kProgressPush = 11941;
    static constexpr QX_RequestIds kEnergyInfo{11943, 11944};
    static constexpr QX_RequestIds kGetEnergy{10126, 10127};
    static constexpr unsigned short kSignInfoId = 11945;
    static constexpr unsigned short kSignInfoReplyId = 11946;
    static constexpr QX_RequestIds kSignInfo{kSignInfoId, kSignInfoReplyId};
    static constexpr QX_RequestIds kSignReward{11947, 11948};
    static constexpr QX_RequestIds kSignUp{11949, 11950};
    static const char* const kEnergyKeys[6];

private:
    friend class kite::Singleton<QX_MoneyEevntMgr>;
    QX_MoneyEevntMgr();
    static unsigned int serverTime();
    void onDrawPush(QX_MsgBuffer* buffer);
    void onProgressPush(QX_MsgBuffer* buffer);

    std::vector<kite::RefPtr<QX_MoneyEevntData>> events_;
    std::vector<kite::RefPtr<QX_MoneyEevntData>> notices_;
    kite::RefPtr<QX_MoneyEventEnergy> energy_[3];
    kite::RefPtr<QX_MoneySignEmperor> sign_;
    std::vector<kite::WeakRef<NSGameFunction::CCFunctionInterface>> functions_;
    std::vector<unsigned int> order_;
    bool hasChange_ = false;
    QX_ReplyRegistration replies_{this,
                                  &QX_MoneyEevntMgr::onMsgRecv,
                                  {kGetList.replyId, kDraw.replyId, kActivityInfoReplyId, kDrawPush, kProgressPush,
                                   kEnergyInfo.replyId, kGetEnergy.replyId, kSignInfoReplyId, kSignReward.replyId,
                                   kSignUp.replyId}};
};
