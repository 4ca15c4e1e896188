// One boss of the king raid as 14002 lists it: id (1 to 4), maximum hit
// points, rank, role name, sex, title and head. read() takes a whole entry
// or nothing.
#pragma once

#include <string>

class QX_MsgBuffer;

class KingBossInfo {
public:
    // False, the cursor and the record unchanged, when the entry is cut.
    bool read(QX_MsgBuffer* b);

    unsigned char getBoosID() const { return id_; }
    unsigned long long getMaxHP() const { return maxHp_; }
    unsigned short getBossRank() const { return rank_; }
    const std::string& getRoleName() const { return name_; }
    unsigned char getIsMale() const { return male_; }
    unsigned char getTitle() const { return title_; }
    unsigned int getHead() const { return head_; }

private:
    unsigned char id_ = 0;
    unsigned long long maxHp_ = 0;
    unsigned short rank_ = 0;
    std::string name_;
    unsigned char male_ = 0;
    unsigned char title_ = 0;
    unsigned int head_ = 0;
};
