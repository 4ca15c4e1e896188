// The state of one boss of the king raid as 14004 lists it: id (1 to 4),
// current and maximum hit points, role name, sex, title and head. read()
// takes a whole entry or nothing.
#pragma once

#include <string>

class QX_MsgBuffer;

class KingBossState {
public:
    virtual ~KingBossState() = default;
    // False, the cursor and the record unchanged, when the entry is cut.
    bool read(QX_MsgBuffer* b);

    virtual unsigned char getBoosID() const { return id_; }
    virtual unsigned long long getCurHP() const { return curHp_; }
    virtual void setCurHP(unsigned long long v) { curHp_ = v; }
    virtual unsigned long long getMaxHP() const { return maxHp_; }
    virtual const std::string& getRoleName() const { return name_; }
    virtual unsigned char getIsMale() const { return male_; }
    virtual unsigned char getTitle() const { return title_; }
    virtual unsigned int getHead() const { return head_; }

private:
    unsigned char id_ = 0;
    unsigned long long curHp_ = 0;
    unsigned long long maxHp_ = 0;
    std::string name_;
    unsigned char male_ = 0;
    unsigned char title_ = 0;
    unsigned int head_ = 0;
};
