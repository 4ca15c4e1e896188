// The mail manager: the player's five mail tables (system, personal, union
// mail, the arena's and the rule fight's battle reports), their unread counts
// and fetched flags, and the mail and report requests and replies.
//
// Requests (all but 11420 raise the 15 s waiting indicator after sending):
//  - 11401 {u8 table, u64 largest uid held or 0}, 11501 {u8 table}: nothing is
//    sent for a table fetched before whose unread count is 0 or less;
//  - 11406 {u64} claim, 11408 {u64, u8 table (2 when none holds it)} delete,
//    11440 {u64} agree to a friend request: each makes its mail the pending one;
//  - 11410 {u32, str second, str first} from sNewMail, 11420 {} unread counts;
//  - 11510 {u64 smallest uid held, u8 table} (nothing for an empty table);
//  - 11520 {u64 uid, u8 table} replay: pending and replay uid, replay table.
// Replies, registered at creation: 11402, 11407, 11409, 11411, 11421, 11502,
// 11511, 11521, 11531, 11748; each but 11421 first removes the message boxes.
// Claim, delete and send replies and 11748 remove the pending mail whatever
// their result. A table number outside 1 to 5 is logged and nothing more is
// read. 11521 plays the fight (type 7) in the battle scene that replayScene
// gives, slid in from the right in 0.2 s; a replay that names no mail is the
// rule fight's (its history's name, table 5, replay kind 5). The pending uid
// is 0 after any 11521.
//
// Built on first use (each sender makes it first); the loading scene destroys
// it before every fetch of the player's data.
#pragma once

#include <array>
#include <string>

#include "QX_Hook.h"
#include "QX_MailsOperator.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"
#include "sNewMail.h"

class QX_MsgBuffer;
class SocketResponse;
class recvfight;
namespace kite {
class Scene;
}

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
    static constexpr int kTableCount = 5;
    static constexpr float kWaitSeconds = 15.0f;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr int kReplayFightType = 7;
    static constexpr const char* kDescriptionFile = "email_description.xml";
    static constexpr const char* kSendResultFile = "send_mail_result.xml";
    static constexpr const char* kTableError = "table error！！！";

    static constexpr QX_RequestIds kMailInfo{11401, 11402};
    static constexpr QX_RequestIds kDrawReward{11406, 11407};
    static constexpr QX_RequestIds kMailDelete{11408, 11409};
    static constexpr QX_RequestIds kNewMail{11410, 11411};
    static constexpr unsigned short kMailUnreadReplyId = 11421;
    static constexpr QX_RequestIds kMailUnread{11420, kMailUnreadReplyId};
    static constexpr QX_RequestIds kAgreeFriend{11440, 11441};
    static constexpr QX_RequestIds kHistList{11501, 11502};
    static constexpr QX_RequestIds kHistMore{11510, 11511};
    static constexpr QX_RequestIds kHistReplay{11520, 11521};
    static constexpr unsigned short kHistUnread = 11531;
    static constexpr unsigned short kFriendRemoveRequest = 11748;

    // The stored replay's battle scene (record, first name, second name, uid, table, replay kind), autoreleased;
    // the battle windows install it.
    static QX_Hook<kite::Scene*(recvfight*, const char*, const char*, unsigned long long, unsigned char, unsigned char)>
        replayScene;

    static bool isAlive() { return existing() != nullptr; }

    // ---- Queries
    sMailCell* queryMail(unsigned long long uid) const;
    // The first table (1 to 5) holding the uid; 2 when none does.
    int queryMailTabel(unsigned long long uid) const;
    void removeMail(unsigned long long uid);
    // The table's records (an empty list for a number outside 1 to 5).
    const QX_MailsOperator::Mails& getMails(int table) const;
    QX_MailsOperator* getTable(int table) const;
    int queryMailUnRead(kmMailsTable table) const;
    int queryMailTotalUnRead() const;
    // Seam: sets a table's unread count.
    void setMailUnRead(kmMailsTable table, int count);
    bool isFetched(int table) const;
    // The display text of a mail; empty for an unknown uid.
    std::string queryMailRbfContent(unsigned long long uid);
    static std::string convertToRbfString(const std::string& text) { return text; }

    unsigned long long getPendingUid() const { return pendingUid_; }
    unsigned long long getReplayUid() const { return replayUid_; }
    unsigned char getReplayTable() const { return replayTable_; }

    // ---- Requests (each makes the manager first)
    static bool sendmail_info(int table);
    static bool sendmail_draw_reward(unsigned long long uid);
    static bool sendmail_delete(unsigned long long uid);
    static bool sendmail_new(const sNewMail& mail);
    static bool sendmail_agree_friend(unsigned long long uid);
    static bool sendmail_unread_num();
    static bool sendhist_get_list(unsigned char table);
    static bool sendhist_more(int table);
    static bool sendhist_replay(unsigned char table, unsigned long long uid);
    // The battle's replay once more: the same request, uid first.
    static bool sendhist_replay(unsigned long long uid, unsigned char table) { return sendhist_replay(table, uid); }

    void onMsgRecv(kite::Object* node, SocketResponse* response);

private:
    friend class kite::Singleton<QX_MailData>;
    QX_MailData();

    static bool validTable(int table) { return table >= 1 && table <= kTableCount; }
    static void showWaiting();
    void removePending();

    void recvmail_info(QX_MsgBuffer* b);
    void recvmail_draw_reward(QX_MsgBuffer* b);
    void recvmail_delete(QX_MsgBuffer* b);
    void recvmail_new(QX_MsgBuffer* b);
    void recvmail_unread_num(QX_MsgBuffer* b);
    void recvhist_get_list(QX_MsgBuffer* b);
    void recvhist_more(QX_MsgBuffer* b);
    void recvhist_replay(QX_MsgBuffer* b);
    void recvhist_unreadNum(QX_MsgBuffer* b);
    void recvfriend_remove_request(QX_MsgBuffer* b);
    // Reads up to five unread counts (u16 k, k x u8) onto tables 1, 2, ...
    void readUnreadCounts(QX_MsgBuffer* b);
    // Reads a table number; logs one outside 1 to 5.
    bool readTable(QX_MsgBuffer* b, unsigned char& table);

    std::array<kite::RefPtr<QX_MailsOperator>, kTableCount> tables_;
    std::array<bool, kTableCount> fetched_{};
    unsigned long long pendingUid_ = 0;
    unsigned long long replayUid_ = 0;
    unsigned char replayTable_ = 0;
    QX_ReplyRegistration replies_{this,
                                  &QX_MailData::onMsgRecv,
                                  {kMailInfo.replyId, kDrawReward.replyId, kMailDelete.replyId, kNewMail.replyId,
                                   kMailUnreadReplyId, kHistList.replyId, kHistMore.replyId, kHistReplay.replyId,
                                   kHistUnread, kFriendRemoveRequest}};
};
