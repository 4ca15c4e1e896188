// The reply readers, the result texts and the two list texts.
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "QX_AccountReplies.h"
#include "kite/base/Log.h"

namespace {

using R = QX_AccountReplies;

// Adds nothing to the engine fixture and only gives these tests their own suite. The readers, the
// result texts and the list parsers are called straight on the class, so no reply object carries
// over from one check to the next.
class RepliesTest : public qxtest::EngineTest {};

// Each body goes through all five readers that report a result code, so one table fixes a shared
// rule: the code is taken only from an object whose "result" is an integer. What counts as success
// then differs by reader.
TEST_F(RepliesTest, OnlyAnObjectWithAnIntegerResultCanSucceed) {
    struct Row {
        const char* body;
        int result;
    };
    // The rejected rows differ in why they fail: 0.0 is a real number, 99999999999 does not fit a
    // 32-bit int, the unclosed object is cut short, and a bare 0 is valid JSON but not an object.
    // In the last row blanks and a preceding key do no harm, and -3 is reported as it stands
    // without being a success.
    std::vector<Row> rows = {
        {"", R::kUnreadable},
        {"<html>error page</html>", R::kUnreadable},
        {"[]", R::kUnreadable},
        {"[{\"result\":0}]", R::kUnreadable},
        {"{}", R::kUnreadable},
        {"{\"result\":\"0\"}", R::kUnreadable},
        {"{\"result\":0.0}", R::kUnreadable},
        {"{\"result\":null}", R::kUnreadable},
        {"{\"result\":true}", R::kUnreadable},
        {"{\"result\":99999999999}", R::kUnreadable},
        {"{\"result\":0", R::kUnreadable},
        {"0", R::kUnreadable},
        {"{\"result\":0}", 0},
        {"{\"result\":1}", 1},
        {" {\"other\":5, \"result\":-3} ", -3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        QX_ListReply list = R::readServerList(200, row.body);
        QX_ListReply login = R::readAccountLogin(200, row.body);
        QX_ListReply sdk = R::readSdkLogin(200, row.body);
        QX_CodeReply code = R::readCode(200, row.body);
        QX_GuestReply guest = R::readGuest(200, row.body);
        EXPECT_EQ(list.result, row.result);
        EXPECT_EQ(login.result, row.result);
        EXPECT_EQ(sdk.result, row.result);
        EXPECT_EQ(code.result, row.result);
        EXPECT_EQ(guest.result, row.result);
        // Zero means success for the list, the account login and the code replies.
        EXPECT_EQ(list.ok, row.result == 0);
        EXPECT_EQ(login.ok, row.result == 0);
        EXPECT_EQ(code.ok, row.result == 0);
        // A guest reply succeeds on 1 instead. The row with result 0 must therefore give a failed
        // guest reply, and the row with result 1 a good one, the reverse of the readers above.
        EXPECT_EQ(guest.ok, row.result == 1);
        // An unreadable reply shows its table's "other" row.
        if (row.result == R::kUnreadable) {
            // The first argument picks the text table by kind of reply: 1 server list, 4 account
            // login, 5 registration or bind, 3 guest account.
            EXPECT_STREQ(R::resultText(1, 200, list.result), "服务器列表获取失败");
            EXPECT_STREQ(R::resultText(4, 200, login.result), "连接服务器失败, 请确认网络连接");
            EXPECT_STREQ(R::resultText(5, 200, code.result), "未知错误");
            EXPECT_STREQ(R::resultText(3, 200, guest.result), "被禁止使用游客帐号");
        }
    }
}

// A body is one JSON object and nothing else. Each reader's own success turned
// into each lenient form, and with its deciding key given twice (the failure
// first, the success last), is unreadable: no success, and where the reply has
// a result, its table's "other" row.
TEST_F(RepliesTest, OnlyOneStrictJsonObjectIsRead) {
    // Two separate answers, because a reader could refuse a body and still leave usable fields
    // behind. A refused body must give false for both.
    struct Outcome {
        bool read;     // the body was taken as a reply object
        bool success;  // what the reader acts on as a success
    };
    // One reader under test, with a body it accepts, a body that repeats its deciding key, and a
    // way to run it.
    struct Reader {
        const char* name;
        std::string success;
        std::string duplicate;
        // Turns the reader's own reply type into an Outcome, so that one loop can test them all.
        std::function<Outcome(const std::string&)> read;
    };
    // Fields shared by the three replies that carry a server list. They are filled with good
    // values, so a failure can only come from the form of the body.
    const std::string list = "\"server_list\":\"1,a,1,h,1\",\"login_ticket\":\"t\",\"accid\":7";
    const std::string urllist = "\"urllist\":\"15,0,1MB,http://h/p.zip\"";
    auto listOutcome = [](const QX_ListReply& r) { return Outcome{r.result != R::kUnreadable, r.ok}; };
    // The order matters: the text checks after the loop pick the account login, guest and
    // registration entries by index 2, 3 and 4.
    const std::vector<Reader> readers = {
        {"server list", "{\"result\":0," + list + "}", "{\"result\":2," + list + ",\"result\":0}",
         [&](const std::string& b) { return listOutcome(R::readServerList(200, b)); }},
        {"sdk login", "{\"result\":0," + list + "}", "{\"result\":1," + list + ",\"result\":0}",
         [&](const std::string& b) { return listOutcome(R::readSdkLogin(200, b)); }},
        {"account login", "{\"result\":0," + list + "}", "{\"result\":2," + list + ",\"result\":0}",
         [&](const std::string& b) { return listOutcome(R::readAccountLogin(200, b)); }},
        {"guest account", "{\"result\":1,\"account\":\"g\",\"password\":\"p\"}",
         "{\"result\":2,\"account\":\"g\",\"password\":\"p\",\"result\":1}",
         [](const std::string& b) {
             QX_GuestReply r = R::readGuest(200, b);
             // A password left in a refused reply counts as a success here, because a caller could
             // still use it.
             return Outcome{r.result != R::kUnreadable, r.ok || !r.password.empty()};
         }},
        {"registration / bind", "{\"result\":0}", "{\"result\":2,\"result\":0}",
         [](const std::string& b) {
             QX_CodeReply r = R::readCode(200, b);
             return Outcome{r.result != R::kUnreadable, r.ok};
         }},
        {"update information", "{\"type\":\"0\",\"resource_result\":1," + urllist + "}",
         "{\"type\":\"0\",\"resource_result\":2," + urllist + ",\"resource_result\":1}",
         [](const std::string& b) {
             QX_UpdateReply r = R::readUpdate(200, b);
             // An update reply has no overall result code. Its ok flag only says the body was
             // read, so success is judged by resource_result being 1 or by a patch list being left
             // in the reply.
             return Outcome{r.ok, r.resourceResult == 1 || !r.urllist.empty()};
         }},
        {"login notice", "{\"notice\":\"n\"}", "{\"notice\":\"n\",\"notice\":\"m\"}",
         [](const std::string& b) {
             QX_NoticeReply r = R::readNotice(200, b);
             // A notice has no code either, so text that survives a refused body is what counts as
             // success.
             return Outcome{r.ok, !r.text.empty()};
         }},
        {"loading notice", "{\"content\":\"c\"}", "{\"content\":\"c\",\"content\":\"d\"}",
         [](const std::string& b) {
             QX_NoticeReply r = R::readLoadingNotice(200, b);
             return Outcome{r.ok, !r.text.empty()};
         }},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        const std::string& ok = reader.success;
        const Outcome fine = reader.read(ok);
        // This comes first because the altered bodies prove something only if the unaltered one is
        // accepted.
        EXPECT_TRUE(fine.read && fine.success) << "the plain success reads";
        // With the brace gone, adding ",}" turns {"result":0} into {"result":0,}, which differs
        // from the good body by the trailing comma alone.
        const std::string open = ok.substr(0, ok.size() - 1);  // without its closing brace
        // Each form holds the complete success, so a parser that stops after the first object,
        // skips comments or keeps the last duplicate would accept it. The NUL is built as a
        // one-character string because a literal holding it would end there when appended. The
        // line feed after the inner comment ends that comment, leaving the rest of the object in
        // view.
        const std::vector<std::pair<const char*, std::string>> hostile = {
            {"an HTML page after it", ok + "<html><body>502 Bad Gateway</body></html>"},
            {"two objects", ok + ok},
            {"a NUL, then text", ok + std::string(1, '\0') + "<html>"},
            {"a trailing comma", open + ",}"},
            {"a comment before it", "/* cached */" + ok},
            {"a comment inside it", "{ // cached\n" + ok.substr(1)},
            {"a duplicate key", reader.duplicate},
        };
        for (const auto& h : hostile) {
            SCOPED_TRACE(h.first);
            const Outcome o = reader.read(h.second);
            EXPECT_FALSE(o.read);
            EXPECT_FALSE(o.success);
        }
    }
    // The "other" rows of the results an unreadable reply takes.
    EXPECT_STREQ(R::resultText(4, 200, R::readAccountLogin(200, readers[2].duplicate).result),
                 "连接服务器失败, 请确认网络连接");
    EXPECT_STREQ(R::resultText(3, 200, R::readGuest(200, readers[3].duplicate).result), "被禁止使用游客帐号");
    EXPECT_STREQ(R::resultText(5, 200, R::readCode(200, readers[4].duplicate).result), "未知错误");
    // Still read: blanks around the object, a byte-order mark, an escaped NUL inside a text.
    EXPECT_TRUE(R::readCode(200, " \r\n{\"result\":0}\n\t").ok);
    // The three bytes are the UTF-8 byte-order mark.
    EXPECT_TRUE(R::readCode(200, "\xEF\xBB\xBF{\"result\":0}").ok);
    EXPECT_EQ(R::readNotice(200, "{\"notice\":\"a\\u0000b\"}").text, std::string("a\0b", 3));
}

// Splits the readers by how they treat the HTTP status. The server list and the account login go
// by the body alone, while the others need status 200 before the body counts.
TEST_F(RepliesTest, ServerListAndAccountLoginAreReadWhateverTheStatus) {
    const std::string body = "{\"result\":0,\"server_list\":\"1,a,1,h,1\",\"accid\":7,\"valid_time\":\"123\"}";
    EXPECT_TRUE(R::readServerList(500, body).ok);
    QX_ListReply login = R::readAccountLogin(404, body);
    EXPECT_TRUE(login.ok);
    // The account id arrives as the JSON number 7 and is handed on as text, while valid_time goes
    // the other way, from the text "123" to a number.
    EXPECT_EQ(login.accountId, "7");
    EXPECT_EQ(login.validTime, 123u);
    // A transport failure has no body.
    EXPECT_FALSE(R::readServerList(0, "").ok);
    EXPECT_FALSE(R::readAccountLogin(0, "").ok);
    // The others fail on any status but 200.
    EXPECT_FALSE(R::readSdkLogin(500, body).ok);
    // Reply 2 has no text for a status such as 500, so the result is a null pointer and a caller
    // has to check for it before showing anything.
    EXPECT_EQ(R::resultText(2, 500, R::kUnreadable), nullptr);
    EXPECT_FALSE(R::readCode(500, "{\"result\":0}").ok);
    EXPECT_FALSE(R::readGuest(500, "{\"result\":1}").ok);
    EXPECT_FALSE(R::readUpdate(500, "{}").ok);
    EXPECT_FALSE(R::readNotice(500, "{\"notice\":\"x\"}").ok);
    EXPECT_FALSE(R::readLoadingNotice(500, "{\"content\":\"x\"}").ok);
}

// Covers optional fields and their conversions. A field of the wrong type takes its empty or zero
// value without failing the reply, whereas a valid_time text that is out of range does fail it.
TEST_F(RepliesTest, KeysOfTheWrongTypeReadAsAbsent) {
    // Every field but result has a type the reader does not accept, including the id as text and
    // valid_time as a number. The integer result 0 alone keeps the reply successful.
    QX_ListReply r = R::readAccountLogin(
        200, "{\"result\":0,\"server_list\":5,\"login_ticket\":[1],\"login_history\":{},\"accid\":\"12\","
             "\"valid_time\":7}");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.serverList, "");
    EXPECT_EQ(r.loginTicket, "");
    EXPECT_EQ(r.loginHistory, "");
    EXPECT_EQ(r.accountId, "");
    EXPECT_EQ(r.validTime, 0u);
    // valid_time goes back in 32 unsigned bits: anything outside 0..4294967295 fails the login.
    struct Valid {
        const char* text;
        bool ok;
        // Stays 0 when the reply is refused.
        uint32_t value;
    } valid[] = {{"123", true, 123u},          {"2147483648", true, 2147483648u}, {"4294967295", true, 4294967295u},
                 {" +42s", true, 42u},         {"", true, 0u},                    {"-0", true, 0u},
                 {"4294967296", false, 0u},    {"99999999999", false, 0u},        {"-1", false, 0u},
                 {"-2147483648", false, 0u}};
    // Reading skips a leading blank and a plus sign and stops at the first non-digit, so " +42s"
    // gives 42, and an empty text gives 0. The range has to be checked before narrowing to 32
    // bits: 4294967296 would otherwise wrap to 0, and -2147483648 to 2147483648, and both would
    // pass.
    for (const Valid& v : valid) {
        Json::Value body;
        body["result"] = 0;
        body["valid_time"] = v.text;
        const QX_ListReply reply = R::readAccountLogin(200, Json::FastWriter().write(body));
        EXPECT_EQ(reply.ok, v.ok) << v.text;
        EXPECT_EQ(reply.validTime, v.value) << v.text;
        if (!v.ok) {
            // The range failure also changes the result code, so the player sees the table's
            // "other" text although the body said result 0.
            EXPECT_STREQ(R::resultText(4, 200, reply.result), "连接服务器失败, 请确认网络连接") << v.text;
        }
        EXPECT_EQ(R::readSdkLogin(200, Json::FastWriter().write(body)).ok, v.ok) << v.text;
    }
    // 1e30 is a number but fits no integer type, so the id stays empty while the reader returns
    // normally.
    EXPECT_EQ(R::readAccountLogin(200, "{\"result\":0,\"accid\":1e30}").accountId, "");

    QX_UpdateReply u = R::readUpdate(200, "{\"content\":\"hello\",\"type\":\"2\",\"version\":\"1.3\",\"url\":\"u\","
                                          "\"resource_result\":1,\"urllist\":\"1,0,1MB,http://x/p.zip\"}");
    EXPECT_TRUE(u.ok);
    EXPECT_EQ(u.content, "hello");
    // The type travels as text, "2" here, and is converted to a number. resource_result travels as
    // a number.
    EXPECT_EQ(u.type, 2);
    EXPECT_EQ(u.version, "1.3");
    EXPECT_EQ(u.resourceResult, 1);
    EXPECT_EQ(u.urllist, "1,0,1MB,http://x/p.zip");
    // Here the two types are swapped, so both type and resource_result read as 0. The version and
    // the urllist are proper texts, yet they come back empty in such a reply.
    QX_UpdateReply none = R::readUpdate(200, "{\"type\":3,\"version\":\"1.3\",\"resource_result\":\"1\",\"urllist\":\"x\"}");
    EXPECT_EQ(none.type, 0);
    EXPECT_EQ(none.version, "");
    EXPECT_EQ(none.resourceResult, 0);
    EXPECT_EQ(none.urllist, "");
    EXPECT_EQ(R::readNotice(200, "{\"notice\":\"公告\"}").text, "公告");
    EXPECT_EQ(R::readLoadingNotice(200, "{\"content\":\"载入\"}").text, "载入");
}

TEST_F(RepliesTest, DeepNestingIsRefusedWithoutThrowing) {
    // The brackets balance, so depth is the only thing wrong with this body. JsonCpp reports
    // excessive nesting by throwing, and an exception that escaped the reader would fail the test.
    std::string deep = "{\"result\":0,\"x\":" + std::string(5000, '[') + std::string(5000, ']') + "}";
    EXPECT_FALSE(R::readServerList(200, deep).ok);
    // Ten levels under an unknown key are harmless, which shows that the refusal comes from depth
    // and not from arrays or extra keys.
    std::string fine = "{\"result\":0,\"x\":" + std::string(10, '[') + std::string(10, ']') + "}";
    EXPECT_TRUE(R::readServerList(200, fine).ok);
}

// Fixes the text for each combination of reply kind, HTTP status and result code, including the
// combinations that must stay silent.
TEST_F(RepliesTest, ResultTexts) {
    struct Row {
        int reply;
        long status;
        int result;
        // Makes a difference for reply 4 with code 4, which gives the timeout text when set and
        // the general connection text when not.
        bool afterGuest;
        // Null means there is nothing to show.
        const char* text;
    };
    // For replies 3, 6 and 9, status 0 gives the connection text even when the result is a success
    // code. Reply 4 still uses its table at status 500, while reply 2 gives nothing at 404. A code
    // with no row of its own, such as 9 for reply 2, falls to the "other" text.
    std::vector<Row> rows = {
        {1, 200, 0, false, nullptr},
        {1, 0, 7, false, "服务器列表获取失败"},
        {2, 200, 0, false, nullptr},
        {2, 200, 1, false, "帐号不存在"},
        {2, 200, 2, false, "账号或密码不正确"},
        {2, 200, 3, false, "格式错误"},
        {2, 200, 4, false, "账号验证超时，请重试"},
        {2, 200, 9, false, "连接服务器失败, 请确认网络连接"},
        {2, 404, 1, false, nullptr},
        {4, 200, 4, true, "账号验证超时，请重试"},
        {4, 200, 4, false, "连接服务器失败, 请确认网络连接"},
        {4, 500, 2, false, "账号或密码不正确"},
        {3, 200, 1, false, nullptr},
        {3, 200, 0, false, "被禁止使用游客帐号"},
        {3, 0, 1, false, "连接超时, 请检查网路"},
        {5, 200, 0, false, nullptr},
        {5, 200, 1, false, "帐号已存在"},
        {6, 200, 2, false, "格式错误"},
        {6, 200, 3, false, "帐号名称有非法字符"},
        {5, 200, 4, false, "验证失败"},
        {6, 200, 5, false, "未知错误"},
        {6, 0, 0, false, "服务器连接失败, 请检查网络."},
        {9, 200, 0, false, nullptr},
        {9, 0, 0, false, "公告服务器连接超时, 请检查网路"},
        {8, 0, 0, false, nullptr},
        {10, 0, 0, false, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.reply) + "/" + std::to_string(row.status) + "/" + std::to_string(row.result));
        // EXPECT_STREQ matches a null pointer only with another null, so an empty text would not
        // pass for a silent row.
        EXPECT_STREQ(R::resultText(row.reply, row.status, row.result, row.afterGuest), row.text);
    }
}

// Checks the list text, one server per line in the order status, name, id, ip, port. The expected
// records use the order of the struct instead, with the status last.
TEST_F(RepliesTest, ServerListText) {
    struct Row {
        const char* name;
        std::string text;
        // Can be true even when the text breaks off early, since records already read are kept.
        bool ok;
        std::vector<QX_ServerRecord> records;
        std::vector<std::string> lines;  // expected among the log lines
    };
    // The record count comes from the commas, not the lines, and these rows fit (commas + 1) / 4:
    // 7 commas give 2 records and 11 give 3. Where the text runs out first, the surplus record
    // stays empty and the log names the field that was missing. A port field runs to the end of
    // its line, so "8,0,0,0" still reads as 8.
    std::vector<Row> rows = {
        {"one record, no final line feed", "2,一服,1,127.0.0.1,9001", true, {{"一服", 1, "127.0.0.1", 9001, 2}},
         {"server name:一服"}},
        {"two records", "1,a,5,h1,80\n0,b,6,h2,81\n", true, {{"a", 5, "h1", 80, 1}, {"b", 6, "h2", 81, 0}}, {}},
        {"under three commas", "1,a,1", false, {}, {"server list num error."}},
        {"empty", "", false, {}, {"server list num error."}},
        {"a comma in a port raises the count", "1,a,1,h,8,0,0,0", true, {{"a", 1, "h", 8, 1}, {}},
         {"列表status 数据错误"}},
        {"early stop keeps the records read", "1,a,1,h,8,0,0\n2,b,2,h,9\n3,c", true,
         {{"a", 1, "h", 8, 1}, {"b", 2, "h", 9, 2}, {}}, {"列表name 数据错误", "server name:b"}},
        {"stop at the id", "1,a,1,h,8,0,0\n2,b,2", true, {{"a", 1, "h", 8, 1}, {}}, {"列表id 数据错误"}},
        {"stop at the ip", "1,a,1,h,8,0,0\n2,b,2,h", true, {{"a", 1, "h", 8, 1}, {}}, {"列表ip 数据错误"}},
        {"numbers saturate, non-digits give 0", "x,n,99999999999,h,-99999999999", true,
         {{"n", INT_MAX, "h", INT_MIN, 0}}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Has to exist before the parser runs to catch its log lines, and a new one per row keeps
        // earlier rows out.
        kite::LogCapture capture;
        std::vector<QX_ServerRecord> out;
        EXPECT_EQ(R::parseServerList(row.text, out), row.ok);
        // Stops the test on a mismatch, because the loop below indexes both vectors by this size.
        ASSERT_EQ(out.size(), row.records.size());
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].name, row.records[i].name) << i;
            EXPECT_EQ(out[i].id, row.records[i].id) << i;
            EXPECT_EQ(out[i].ip, row.records[i].ip) << i;
            EXPECT_EQ(out[i].port, row.records[i].port) << i;
            EXPECT_EQ(out[i].status, row.records[i].status) << i;
        }
        // Only the listed lines are required, and other log output is allowed.
        for (const std::string& line : row.lines) EXPECT_TRUE(capture.has(line)) << line;
    }
}

TEST_F(RepliesTest, UrlListSkipsEmptyFields) {
    // Dropping empty fields makes the second line read as 1002, 1, 3MB and its address, and the
    // blank line yields nothing. The address is all that follows the third field, so its own comma
    // survives in the third record. The last line has just two fields and gives no record, hence 3
    // in all.
    std::vector<QX_PatchRecord> out =
        R::parseUrlList("1001,0,2MB,http://a/p1.zip\n,,1002,,1,,3MB,http://a/p2.zip\n\n1003,1,1KB,http://a/p3,x.zip\n1004,0");
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].version, "1001");
    EXPECT_EQ(out[0].type, 0);
    EXPECT_EQ(out[0].size, "2MB");
    EXPECT_EQ(out[0].url, "http://a/p1.zip");
    EXPECT_EQ(out[1].version, "1002");
    EXPECT_EQ(out[1].type, 1);
    EXPECT_EQ(out[1].size, "3MB");
    EXPECT_EQ(out[1].url, "http://a/p2.zip");
    EXPECT_EQ(out[2].version, "1003");
    EXPECT_EQ(out[2].url, "http://a/p3,x.zip");
    EXPECT_TRUE(R::parseUrlList("").empty());
}

}  // namespace
