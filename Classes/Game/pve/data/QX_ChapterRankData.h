// One row of the chapter rank board (reply 10218): place, player, level,
// name, head code, title, sex and the name of the furthest stage reached.
#pragma once

#include <string>

#include "QX_ServerData.h"

class QX_ChapterRankData : public QX_ServerData {
public:
    // The row; false when it is not there whole (the fields read stay as read).
    bool read(QX_MsgBuffer* buffer) override;
    virtual unsigned char getRank() const { return rank_; }
    virtual unsigned int getRoleID() const { return roleId_; }
    virtual unsigned short getLv() const { return lv_; }
    virtual const char* getName() const { return name_.c_str(); }
    virtual unsigned int getHead() const { return head_; }
    virtual unsigned char getTitle() const { return title_; }
    virtual unsigned char getIsMale() const { return isMale_; }
    virtual const char* getDungeonName() const { return dungeonName_.c_str(); }

    // A length-prefixed text into `out`; false (cursor unchanged) when it is cut.
    static bool readText(QX_MsgBuffer* buffer, std::string& out);

private:
    unsigned char rank_ = 0;
    unsigned int roleId_ = 0;
    unsigned short lv_ = 0;
    std::string name_;
    unsigned int head_ = 0;
    unsigned char title_ = 0;
    unsigned char isMale_ = 0;
    std::string dungeonName_;
};
