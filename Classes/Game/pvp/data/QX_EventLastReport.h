// The report of the last world-boss raid: the boss's level, how long the raid
// lasted, the boss's maximum hit points, the damage lines (QX_EventHarm) in
// the server's order and the lucky players' names. A new report is all zero
// with two empty lists. Owned by its raid record.
#pragma once

#include <string>
#include <vector>

#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"

class QX_EventLastReport : public kite::Object {
public:
    KITE_CREATE(QX_EventLastReport)
    bool init() { return true; }
    QX_EventLastReport() : huaInfo_(kite::ObjectArray::create()) {}

    virtual short getBossLevel() const { return bossLevel_; }
    virtual void setBossLevel(short v) { bossLevel_ = v; }
    virtual int getInterValSec() const { return interValSec_; }
    virtual void setInterValSec(int v) { interValSec_ = v; }
    virtual unsigned long long getBossMaxHp() const { return bossMaxHp_; }
    virtual void setBossMaxHp(unsigned long long v) { bossMaxHp_ = v; }

    kite::ObjectArray* getHuaInfoList() const { return huaInfo_.get(); }
    std::vector<std::string>& getLuckyRoleList() { return lucky_; }
    const std::vector<std::string>& getLuckyRoleList() const { return lucky_; }

private:
    short bossLevel_ = 0;
    int interValSec_ = 0;
    unsigned long long bossMaxHp_ = 0;
    kite::RefPtr<kite::ObjectArray> huaInfo_;
    std::vector<std::string> lucky_;
};
