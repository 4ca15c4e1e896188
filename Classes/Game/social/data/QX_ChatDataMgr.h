// The chat: the lines of the world, private and third channels (at most 50
// each, oldest first), the server's gag list, the session's block list, the
// two new-message flags the chat windows show and clear, and the private-chat
// cache file of (own role id, 0).
//
// Requests (each waits for its reply as named):
//  - 12601 {u8 channel, str text} and 12610 {u32 role, str text}, each after
//    the 15 s waiting indicator;
//  - 12608 {u8 channel}, 12612 {}, 12606 {};
//  - 12604 {str name} (the name joins the gag list when absent) and
//    12605 {str name} (the first equal name leaves it).
// Replies, registered at creation in this order: 12602 {u8 code; after 1 a
// byte left to the chat window}, 12603 one line, 12607 {u16 n, n x str},
// 12609 {u8 channel, u16 n, n x line}, 12611 (the message boxes go),
// 12613 {u16 n, n x line}. A line on the wire: u8 channel, str name, str text,
// u8 title, u64 time, u32 role, u8 family title, str location, u8 male,
// u32 head. A cut line keeps what was read and ends its list.
//
// Pushes (12603): the player's own lines are left to the chat window; a
// private line is kept and saved whoever sent it; a world (or third-channel)
// line from a blocked role is dropped; a line with a dirty or unreadable text
// is dropped, the new-message flag of its channel staying set; a line whose
// sender cannot be read is another player's.
//
// The cache file: the offline reply (12613) reads it and adds its lines before
// the server's; a private line or a clear that comes first reads it then and
// merges its lines before the new ones (capped), and the offline reply adds
// only the server's lines. A save that cannot land keeps the lists (logged).
//
// The cool-down between world lines comes from config/talk_interval.xml
// ("talk|talk", attribute `limit`), read at creation; 0 without it.
//
// Built on first use; the loading scene destroys it before every fetch of the
// player's data, which ends the lists, the block list and the flags.
#pragma once

#include <string>
#include <vector>

#include "QX_ChatData.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "QX_SaveMsgFile.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_MsgBuffer;
class SocketResponse;

class QX_ChatDataMgr : public kite::Object, public kite::Singleton<QX_ChatDataMgr> {
public:
    typedef std::vector<kite::RefPtr<QX_ChatData>> Lines;
    static constexpr size_t kMaxLines = 50;
    static constexpr const char* kTalkInterval = "config/talk_interval.xml";

    static constexpr QX_RequestIds kTalkWorld{12601, 12602};
    static constexpr unsigned short kTalkPush = 12603;
    static constexpr QX_RequestIds kGagOne{12604, 0};
    static constexpr QX_RequestIds kUngagOne{12605, 0};
    static constexpr QX_RequestIds kGagList{12606, 12607};
    static constexpr QX_RequestIds kRecentTalk{12608, 12609};
    static constexpr QX_RequestIds kTalkPerson{12610, 12611};
    static constexpr QX_RequestIds kOfflineTalk{12612, 12613};

    static bool isAlive() { return existing() != nullptr; }

    virtual unsigned int getLastSendTime() const { return lastSendTime_; }
    virtual int getLimitSeconds() const { return limitSeconds_; }
    // Whether the action board offers a report (always).
    virtual bool getTellServer() const { return tellServer_; }

    // The chat start-up requests: the gag list (12606), the recent talk of channels 1 and 3
    // (12608) and the offline private talk (12612).
    static void onLoadingScene();
    // Each sender makes the manager first, so its replies are registered when they come.
    static bool sendtalk_world(unsigned char channel, const char* text);
    static bool sendtalk_person(unsigned int role, const char* text);
    static bool sendtalk_recent_list(unsigned char channel);
    static bool sendtalk_person_offline();
    static bool sendget_gag_list();
    static bool sendgag_one(const char* name);
    static bool sendungag_one(const char* name);

    // 1 the world list, 2 the private list, 3 the third channel's; null for another channel.
    Lines* getChatListByType(unsigned char channel);
    Lines& getTalkWorldArray() { return worldList_; }
    std::vector<std::string>& getGagArray() { return gagList_; }
    // The capped append to the list of that channel (nothing for another channel).
    void insertMessage(unsigned char channel, QX_ChatData* line);
    static void cappedAppend(Lines& list, QX_ChatData* line);

    // The world cool-down against the server clock (signed seconds).
    bool talkCDFinished() const;
    long long getLeftCDTime() const;

    void throwIntoBlackOder(unsigned int role);
    bool checkInBlackOder(unsigned int role) const;
    bool isCheckIsInGAG(const char* name) const;

    // Writes the private list to the cache file; 1 when it landed.
    int savePrivateChat2File();
    // Forgets the private lines, on disk too (the settings row's "clear cache"); counts the calls.
    void clearChatCache();
    int getClearCount() const { return clearCount_; }
    // Reads the cool-down from config/talk_interval.xml; nothing changes without it.
    void readConfigData();
    // The cache file object (null until a reply or a save asked for it).
    QX_SaveMsgFile<QX_ChatData>* getCacheFile() const { return cache_.get(); }

    virtual void onMsgRecv(kite::Object* client, SocketResponse* response);
    void recvtalk_world(QX_MsgBuffer* b);
    void recvtalk_world_message(QX_MsgBuffer* b);
    void recvget_gag_list(QX_MsgBuffer* b);
    void recvtalk_recent_list(QX_MsgBuffer* b);
    void recvtalk_person(QX_MsgBuffer* b);
    void recvtalk_person_offline(QX_MsgBuffer* b);

    // The new-message flags, read and cleared by the chat windows.
    bool m_bNewWorldMessage = false;
    bool m_bNewPersonMessage = false;

private:
    friend class kite::Singleton<QX_ChatDataMgr>;
    QX_ChatDataMgr();
    ~QX_ChatDataMgr() override;

    // Reads one line record of a list reply into `line` (its channel byte passed over); false when cut.
    static bool readListLine(QX_MsgBuffer* b, QX_ChatData* line);
    // Reads a list of `count` lines of `channel` into its list.
    void readLines(QX_MsgBuffer* b, unsigned char channel, unsigned int count);
    // Makes the cache file object when there is none, merging the file's lines before the private list's.
    void ensureCacheFile();

    Lines worldList_;
    Lines thirdList_;
    Lines privateList_;
    std::vector<std::string> gagList_;
    unsigned int lastSendTime_ = 0;
    int limitSeconds_ = 0;
    kite::RefPtr<QX_SaveMsgFile<QX_ChatData>> cache_;
    std::vector<unsigned int> blockList_;
    bool tellServer_ = true;
    int clearCount_ = 0;
    QX_ReplyRegistration replies_{this,
                                  &QX_ChatDataMgr::onMsgRecv,
                                  {kTalkWorld.replyId, kTalkPush, kGagList.replyId, kRecentTalk.replyId,
                                   kTalkPerson.replyId, kOfflineTalk.replyId}};
};
