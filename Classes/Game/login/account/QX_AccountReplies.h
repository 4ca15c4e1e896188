// The replies of the account and notice servers: one reader per reply, the
// texts shown for their result codes, and the two list texts they carry (the
// server list and the patch list).
//
// Reading rules:
//  - A body is read as strict JSON (nesting depth bounded); a reply counts as
//    read only when its body is one JSON object and nothing else: a comment, a
//    trailing comma, a key given twice, a NUL or anything after the object
//    makes it unreadable. Keys are read by type: a key of the
//    wrong type, or a number out of range, reads as absent (0 or empty).
//  - A result code is kUnreadable unless the body is an object whose `result`
//    is an integer; kUnreadable takes the "other" row of its table, so an error
//    page or an empty body is never a success.
//  - The server-list and account-login replies are read whatever the HTTP
//    status (a transport failure has no body and so fails too); the others fail
//    on a status other than 200 as their tables say.
//  - Reading never throws and never logs a password, ticket or key.
#pragma once

#include <climits>
#include <cstdint>
#include <json/json.h>
#include <string>
#include <vector>

#include "QX_PatchRecord.h"
#include "QX_ServerRecord.h"

// Replies 1 (server list), 2 (SDK login) and 4 (account login).
struct QX_ListReply {
    long status = 0;
    int result = INT_MIN;
    bool ok = false;          // result 0 (and, for reply 2, status 200)
    Json::Value json;         // the reply object, what QX_ServerList::initList reads
    std::string loginHistory;
    std::string serverList;
    std::string loginTicket;
    std::string accountId;    // `accid` in decimal (replies 2 and 4)
    uint32_t validTime = 0;   // `valid_time` (replies 2 and 4)
};

// Reply 3 (guest account).
struct QX_GuestReply {
    long status = 0;
    int result = INT_MIN;
    bool ok = false;  // status 200 and result 1
    std::string account;
    std::string password;
};

// Replies 5 (registration) and 6 (guest binding).
struct QX_CodeReply {
    long status = 0;
    int result = INT_MIN;
    bool ok = false;  // status 200 and result 0
};

// Reply 8 (update information).
struct QX_UpdateReply {
    long status = 0;
    bool ok = false;  // status 200 and a JSON object
    std::string content;
    int type = 0;  // 1 required application update, 2 optional, other none
    std::string version;
    std::string url;
    int resourceResult = 0;  // 1 patches in urllist, 2 no patch
    std::string urllist;
};

// Replies 9 (`notice`) and 10 (`content`).
struct QX_NoticeReply {
    long status = 0;
    bool ok = false;  // status 200 and a JSON object
    std::string text;
};

class QX_AccountReplies {
public:
    static const int kUnreadable = INT_MIN;
    static const int kMaxDepth = 32;

    // Texts of the boxes around the results.
    static const char* const kRegisterFailTitle;  // "错误"
    static const char* const kNoticeTitle;        // "提示:"
    static const char* const kConfirmButton;      // "确定"

    static QX_ListReply readServerList(long status, const std::string& body);   // 1
    static QX_ListReply readSdkLogin(long status, const std::string& body);     // 2
    static QX_GuestReply readGuest(long status, const std::string& body);       // 3
    static QX_ListReply readAccountLogin(long status, const std::string& body); // 4
    static QX_CodeReply readCode(long status, const std::string& body);         // 5 and 6
    static QX_UpdateReply readUpdate(long status, const std::string& body);     // 8
    static QX_NoticeReply readNotice(long status, const std::string& body);     // 9
    static QX_NoticeReply readLoadingNotice(long status, const std::string& body);  // 10

    // The text shown for a result, or null when none is shown (success, or a
    // reply whose failure shows nothing). `reply` is the request number (1 to 10);
    // afterGuest: reply 4 that follows an issued guest account.
    static const char* resultText(int reply, long status, int result, bool afterGuest = false);

    // The server list text: records of status,name,id,ip,port separated by line
    // feeds. False (with "server list num error.") when the comma count gives no
    // record; otherwise true with (commas + 1) / 4 records, those read in full in
    // order and fillers after a record that stopped the parse.
    static bool parseServerList(const std::string& text, std::vector<QX_ServerRecord>& out);
    static bool parseServerList(const char* text, size_t size, std::vector<QX_ServerRecord>& out);
    // The patch list: version, type and size each end at a comma, the address at
    // a line feed; empty fields are skipped. Only complete records are given.
    static std::vector<QX_PatchRecord> parseUrlList(const std::string& text);

    // JSON helpers: parse a body (false for anything but one strict JSON object); typed reads.
    static bool parseObject(const std::string& body, Json::Value& out);
    static bool readInt(const Json::Value& object, const char* key, int& out);
    static std::string readText(const Json::Value& object, const char* key);
    // Leading-digit conversion (optional blanks and sign, then digits), saturating; 0 without digits.
    static int leadingInt(const char* begin, const char* end);
    // `valid_time`: the leading decimal number of the text (blanks before it
    // skipped, no digits read as 0), false when it lies outside 0..4294967295.
    static bool readValidTime(const std::string& text, uint32_t& out);
};
