// The event manager: the server-configured activities, the sign-in record and
// the activity energy.
//
// What stands so far is what the loading scene, the home scene and the
// entrances use: the event list (empty until the activity replies are read),
// the sign-in record (held once the sign-in reply or a caller puts one in), the
// sign-in request and the first requests. The singleton is rebuilt by the next
// getInstance() after it is destroyed before every fetch of the player's data.
#pragma once

#include <vector>

#include "QX_MoneyEevntData.h"
#include "QX_MoneySignEmperor.h"
#include "QX_Request.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_MoneyEevntMgr : public kite::Object, public kite::Singleton<QX_MoneyEevntMgr> {
public:
    static bool isAlive() { return existing() != nullptr; }

    const std::vector<kite::RefPtr<QX_MoneyEevntData>>& getEventList() const { return events_; }
    void addEventData(QX_MoneyEevntData* data);
    QX_MoneyEevntData* getEventDataByActivityID(unsigned short id) const;
    // Requests one activity's details (11941 {u16 id}).
    bool sendactivity_info(unsigned short id);

    // The sign-in record, or null while none is held.
    QX_MoneySignEmperor* getSignEmperor() const { return sign_.get(); }
    void setSignEmperor(QX_MoneySignEmperor* sign) { sign_ = sign; }
    // Sends 11945 (empty, reply 11946) and stamps the record's last request
    // time with the server clock, the clock the home scene compares it with.
    bool sendactivity_sign_emperor_info();
    // The same with the server time the caller read (the home scene's tick).
    bool sendactivity_sign_emperor_info(unsigned int serverTime);

    // The activity energy (11943); false when it cannot be queued.
    static bool sendactivity_energy();
    static constexpr QX_RequestIds kEnergyInfo{11943, 11944};

    static constexpr unsigned short kSignInfoId = 11945;
    static constexpr unsigned short kSignInfoReplyId = 11946;
    static constexpr unsigned short kActivityInfoId = 11941;
    static constexpr unsigned short kActivityInfoReplyId = 11942;
    static constexpr QX_RequestIds kSignInfo{kSignInfoId, kSignInfoReplyId};
    static constexpr QX_RequestIds kActivityInfo{kActivityInfoId, kActivityInfoReplyId};

private:
    friend class kite::Singleton<QX_MoneyEevntMgr>;
    QX_MoneyEevntMgr() = default;
    std::vector<kite::RefPtr<QX_MoneyEevntData>> events_;
    kite::RefPtr<QX_MoneySignEmperor> sign_;
};
