// The world-boss event manager. Only the part the application's lifecycle uses
// stands so far: the singleton and saveEvent, which stores nothing (an event
// record's rank list is never written to disk).
#pragma once

#include "QX_Request.h"
#include "kite/base/Singleton.h"

class QX_EventMgr : public kite::Singleton<QX_EventMgr> {
public:
    static QX_EventMgr* getInstence() { return getInstance(); }
    // The world-boss times (12450). Makes the manager first.
    static bool sendworldboss_open_time();
    static constexpr QX_RequestIds kBossOpenTime{12450, 12451};

    // Asks each event record to save its rank list; nothing is stored.
    void saveEvent();

private:
    friend class kite::Singleton<QX_EventMgr>;
    QX_EventMgr() = default;
};
