// One world-boss raid: its state as the server last sent it (open, the boss's
// hit points and level, the player's buff, damage, rank and revive time, the
// opening time), its name, the current damage ranking (QX_EventHarm) and the
// last raid's report. Every number starts at 0 and every flag false. The rank
// list is never stored: loadRank and saveRank do nothing.
#pragma once

#include <string>

#include "QX_EventLastReport.h"
#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"

class QX_EventData : public kite::Object {
public:
    KITE_CREATE(QX_EventData)
    bool init() { return true; }
    QX_EventData() : harmList_(kite::ObjectArray::create()), lastReport_(QX_EventLastReport::create()) {}

    virtual unsigned char getEventID() const { return eventId_; }
    virtual void setEventID(unsigned char v) { eventId_ = v; }
    virtual bool getIsOpen() const { return isOpen_; }
    virtual void setIsOpen(bool v) { isOpen_ = v; }
    virtual unsigned long long getMaxHp() const { return maxHp_; }
    virtual void setMaxHp(unsigned long long v) { maxHp_ = v; }
    virtual unsigned short getbossLevel() const { return bossLevel_; }
    virtual void setbossLevel(unsigned short v) { bossLevel_ = v; }
    virtual bool getIsBuffed() const { return isBuffed_; }
    virtual void setIsBuffed(bool v) { isBuffed_ = v; }
    virtual unsigned short getBuffNum() const { return buffNum_; }
    virtual void setBuffNum(unsigned short v) { buffNum_ = v; }
    // The reinforcement buff: 100 with reinforcement, else 0; sets the flag with it.
    virtual unsigned short getBuffNumYuanJun() const { return buffNumYuanJun_; }
    virtual void setBuffNumYuanJun(unsigned short v) { buffNumYuanJun_ = v; }
    virtual unsigned long long getCurHp() const { return curHp_; }
    virtual void setCurHp(unsigned long long v) { curHp_ = v; }
    virtual unsigned long long getCurHarm() const { return curHarm_; }
    virtual void setCurHarm(unsigned long long v) { curHarm_ = v; }
    virtual unsigned short getCurRank() const { return curRank_; }
    virtual void setCurRank(unsigned short v) { curRank_ = v; }
    // Server time at which the player may fight again; 0 or past: alive.
    virtual int getRebornTime() const { return rebornTime_; }
    virtual void setRebornTime(int v) { rebornTime_ = v; }
    // The saved report asked for by 12411; nothing sets it.
    virtual int getCurSaveInfoID() const { return curSaveInfoId_; }
    virtual void setCurSaveInfoID(int v) { curSaveInfoId_ = v; }
    virtual int getBeginTime() const { return beginTime_; }
    virtual void setBeginTime(int v) { beginTime_ = v; }

    bool getReinforced() const { return reinforced_; }
    void setReinforced(bool v) { reinforced_ = v; }
    const std::string& getEventName() const { return name_; }
    void setEventName(const std::string& name) { name_ = name; }
    kite::ObjectArray* getHarmList() const { return harmList_.get(); }
    QX_EventLastReport* getEventLastReport() const { return lastReport_.get(); }

    void loadRank() {}
    void saveRank() {}

private:
    unsigned char eventId_ = 0;
    bool isOpen_ = false;
    unsigned long long maxHp_ = 0;
    unsigned short bossLevel_ = 0;
    bool isBuffed_ = false;
    unsigned short buffNum_ = 0;
    unsigned short buffNumYuanJun_ = 0;
    unsigned long long curHp_ = 0;
    unsigned long long curHarm_ = 0;
    unsigned short curRank_ = 0;
    int rebornTime_ = 0;
    int curSaveInfoId_ = 0;
    int beginTime_ = 0;
    bool reinforced_ = false;
    std::string name_;
    kite::RefPtr<kite::ObjectArray> harmList_;
    kite::RefPtr<QX_EventLastReport> lastReport_;
};
