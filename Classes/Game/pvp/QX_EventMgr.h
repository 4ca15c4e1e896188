// The world-boss event manager. Only the part the application's lifecycle uses
// stands so far: the singleton and saveEvent, which stores nothing (an event
// record's rank list is never written to disk).
#pragma once

class QX_EventMgr {
public:
    static QX_EventMgr* getInstence();
    static void destroyInstance();
    // The world-boss times (12450). Makes the manager first.
    static bool sendworldboss_open_time();

    // Asks each event record to save its rank list; nothing is stored.
    void saveEvent();

private:
    QX_EventMgr() = default;
};
