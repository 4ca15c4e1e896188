// HTTP reply rows of the login: the account server's replies, the notices, the
// two list texts inside them and the recent-server file.
#include <string>
#include <vector>

#include "HttpReplyTable.h"
#include "QX_AccountReplies.h"
#include "QX_ServerList.h"
#include "kite/services/FileSystem.h"

// Registers one table row per login reply reader, each giving the input's body to its reader with
// a fixed HTTP status. Parsed results are dropped, since a row only has to run the reader to its
// end. Rows that use the QX_ServerList singleton destroy it before returning, so that one input's
// list does not reach the next. The table is sorted by name, so adding or renaming a row can shift
// which reader an existing seed's index byte picks.
QX_HTTP_REPLY_FUZZ_ROW("account login", [](const std::string& b) { QX_AccountReplies::readAccountLogin(200, b); });
QX_HTTP_REPLY_FUZZ_ROW("guest account", [](const std::string& b) { QX_AccountReplies::readGuest(200, b); });
QX_HTTP_REPLY_FUZZ_ROW("loading notice", [](const std::string& b) { QX_AccountReplies::readLoadingNotice(200, b); });
QX_HTTP_REPLY_FUZZ_ROW("login notice", [](const std::string& b) { QX_AccountReplies::readNotice(200, b); });
QX_HTTP_REPLY_FUZZ_ROW("registration / bind", [](const std::string& b) { QX_AccountReplies::readCode(200, b); });
QX_HTTP_REPLY_FUZZ_ROW("sdk login", [](const std::string& b) { QX_AccountReplies::readSdkLogin(200, b); });
QX_HTTP_REPLY_FUZZ_ROW("server list", [](const std::string& b) { QX_AccountReplies::readServerList(200, b); });
// The same reader as the row above, given a failed status along with the body.
QX_HTTP_REPLY_FUZZ_ROW("server list (error status)",
                       [](const std::string& b) { QX_AccountReplies::readServerList(500, b); });
QX_HTTP_REPLY_FUZZ_ROW("server list initList", [](const std::string& b) {
    // The reply read, then the list built from it and walked.
    QX_ListReply reply = QX_AccountReplies::readServerList(200, b);
    QX_ServerList* list = QX_ServerList::getInstance();
    list->initList(reply.json);
    // Goes one past each end on purpose: a list of 2 servers is asked for -1, 0, 1 and 2.
    for (int i = -1; i <= list->getServerCount(); ++i) list->getServerListByIndex(i);
    list->getNowServerName();
    QX_ServerList::destroyInstance();
});
// Feeds the list parser raw bytes, with no reply around them.
QX_HTTP_REPLY_FUZZ_ROW("server_list text", [](const std::string& b) {
    std::vector<QX_ServerRecord> out;
    QX_AccountReplies::parseServerList(b, out);
});
QX_HTTP_REPLY_FUZZ_ROW("serverlist file", [](const std::string& b) {
    // The recent-server file, then a list that selects from it.
    std::string path = kite::FileSystem::getInstance()->writablePath() + QX_ServerList::kRecentFile;
    // The file has to be in place before loadRecentlyServerList below.
    kite::FileSystem::writeFile(path, b);
    QX_ServerList* list = QX_ServerList::getInstance();
    list->loadRecentlyServerList();
    list->getLatestServerIDByIndex(0);
    list->getLatestServerIDByIndex(1);
    Json::Value reply;
    // Fixed list text with two servers, one per line, so only the recent-server file varies with
    // the input.
    reply["server_list"] = "1,a,1,h,1\n2,b,2,h,2";
    list->initList(reply);
    QX_ServerList::destroyInstance();
});
QX_HTTP_REPLY_FUZZ_ROW("update information", [](const std::string& b) {
    QX_UpdateReply u = QX_AccountReplies::readUpdate(200, b);
    // Parses only what readUpdate took out of the reply; the "urllist text" row gives the same
    // parser the bytes directly.
    QX_AccountReplies::parseUrlList(u.urllist);
});
QX_HTTP_REPLY_FUZZ_ROW("urllist text", [](const std::string& b) { QX_AccountReplies::parseUrlList(b); });
