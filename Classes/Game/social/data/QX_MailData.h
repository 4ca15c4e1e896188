// The mail data: the unread counts of the mail tables. Nothing reads the mail
// replies yet, so every table counts what was put in (0 at start).
#pragma once

#include <map>

#include "QX_Request.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

// 4: the arena's battle reports, 5: the rule fight's.
enum kmMailsTable {
    kmMailsTableSystem = 1,
    kmMailsTablePlayer = 2,
    kmMailsTableOther = 3,
    kmMailsTableArena = 4,
    kmMailsTableRuleFight = 5,
};

class QX_MailData : public kite::Object, public kite::Singleton<QX_MailData> {
public:
    static bool isAlive() { return existing() != nullptr; }

    int queryMailUnRead(kmMailsTable table) const;
    void setMailUnRead(kmMailsTable table, int count) { unread_[table] = count; }
    // The unread mail count (11420 with no payload, reply 11421); makes the singleton first.
    static bool sendmail_unread_num();
    static constexpr unsigned short kMailUnreadReplyId = 11421;
    static constexpr QX_RequestIds kMailUnread{11420, kMailUnreadReplyId};
    // A fight history played again (11520 {u64 uid, u8 table}); nothing reads its reply yet.
    static bool sendhist_replay(unsigned long long uid, unsigned char table);
    static constexpr QX_RequestIds kHistReplay{11520, 11521};
    // The fight-history list of a mail table (11501 {u8 table}); nothing reads its reply 11502 yet.
    static bool sendhist_get_list(unsigned char table);
    static constexpr QX_RequestIds kHistList{11501, 11502};

private:
    friend class kite::Singleton<QX_MailData>;
    QX_MailData() = default;
    std::map<int, int> unread_;
};
