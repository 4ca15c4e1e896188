#include "QX_AccountReplies.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "QX_Log.h"

const char* const QX_AccountReplies::kRegisterFailTitle = "错误";
const char* const QX_AccountReplies::kNoticeTitle = "提示:";
const char* const QX_AccountReplies::kConfirmButton = "确定";

namespace {

int resultOf(const Json::Value& object) {
    int r = 0;
    return QX_AccountReplies::readInt(object, "result", r) ? r : QX_AccountReplies::kUnreadable;
}

// The common part of replies 1, 2 and 4.
QX_ListReply readList(long status, const std::string& body, bool withLogin) {
    QX_ListReply reply;
    reply.status = status;
    Json::Value object;
    if (!QX_AccountReplies::parseObject(body, object)) return reply;
    reply.result = resultOf(object);
    reply.ok = reply.result == 0;
    if (!reply.ok) return reply;
    reply.loginHistory = QX_AccountReplies::readText(object, "login_history");
    reply.serverList = QX_AccountReplies::readText(object, "server_list");
    reply.loginTicket = QX_AccountReplies::readText(object, "login_ticket");
    if (withLogin) {
        int accid = 0;
        if (QX_AccountReplies::readInt(object, "accid", accid)) reply.accountId = std::to_string(accid);
        const std::string valid = QX_AccountReplies::readText(object, "valid_time");
        if (!QX_AccountReplies::readValidTime(valid, reply.validTime)) {
            // 10001 carries it in 32 unsigned bits: a login with another value cannot go on.
            QX_LOG("QX_AccountReplies: valid_time \"%.32s\" is outside 0..4294967295; the login fails", valid.c_str());
            reply.result = QX_AccountReplies::kUnreadable;
            reply.ok = false;
            return reply;
        }
    }
    reply.json = std::move(object);
    return reply;
}

// Replies 9 and 10: the same object, the text under its own key.
QX_NoticeReply readNoticeText(long status, const std::string& body, const char* key) {
    QX_NoticeReply reply;
    reply.status = status;
    Json::Value object;
    if (status != 200 || !QX_AccountReplies::parseObject(body, object)) return reply;
    reply.ok = true;
    reply.text = QX_AccountReplies::readText(object, key);
    return reply;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// What jsoncpp lets through even with its strict settings: a NUL, which it
// takes for the end of the text (what follows goes unread), and a comment
// before an object's key. JSON has no raw NUL anywhere and no '/' outside its
// texts.
bool plainJsonText(const std::string& body) {
    if (std::memchr(body.data(), '\0', body.size()) != nullptr) return false;
    bool inText = false;
    for (size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (inText) {
            if (c == '\\') ++i;
            else if (c == '"') inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '/') {
            return false;
        }
    }
    return true;
}

}  // namespace

bool QX_AccountReplies::parseObject(const std::string& body, Json::Value& out) {
    out = Json::Value();
    if (body.empty() || !plainJsonText(body)) return false;
    // One JSON value and nothing after it: no comments, no trailing commas, no
    // duplicate keys (a later key would silently win over the first).
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    builder["stackLimit"] = kMaxDepth;
    builder["collectComments"] = false;
    // A byte-order mark before the object was always read; it stays accepted.
    builder["skipBom"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    bool ok = false;
    try {
        ok = reader->parse(body.data(), body.data() + body.size(), &out, &errors);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok || !out.isObject()) {
        out = Json::Value();
        return false;
    }
    return true;
}

bool QX_AccountReplies::readInt(const Json::Value& object, const char* key, int& out) {
    if (!object.isObject()) return false;
    const Json::Value* v = object.find(key, key + std::char_traits<char>::length(key));
    if (!v || !(v->type() == Json::intValue || v->type() == Json::uintValue) || !v->isInt()) return false;
    out = v->asInt();
    return true;
}

std::string QX_AccountReplies::readText(const Json::Value& object, const char* key) {
    if (!object.isObject()) return std::string();
    const Json::Value* v = object.find(key, key + std::char_traits<char>::length(key));
    if (!v || !v->isString()) return std::string();
    return v->asString();
}

int QX_AccountReplies::leadingInt(const char* p, const char* end) {
    while (p < end && isBlank(*p)) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    long long value = 0;
    bool saturated = false;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        if (!saturated) {
            value = value * 10 + (*p - '0');
            if (value > static_cast<long long>(INT_MAX) + 1) saturated = true;
        }
    }
    if (negative) {
        value = -value;
        return saturated || value < INT_MIN ? INT_MIN : static_cast<int>(value);
    }
    return saturated || value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

bool QX_AccountReplies::readValidTime(const std::string& text, uint32_t& out) {
    out = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && isBlank(*p)) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    unsigned long long value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + static_cast<unsigned>(*p - '0');
        if (value > UINT32_MAX) return false;
    }
    if (negative && value != 0) return false;
    out = static_cast<uint32_t>(value);
    return true;
}

QX_ListReply QX_AccountReplies::readServerList(long status, const std::string& body) {
    return readList(status, body, false);
}

QX_ListReply QX_AccountReplies::readSdkLogin(long status, const std::string& body) {
    if (status != 200) {
        QX_ListReply reply;
        reply.status = status;
        return reply;
    }
    return readList(status, body, true);
}

QX_ListReply QX_AccountReplies::readAccountLogin(long status, const std::string& body) {
    return readList(status, body, true);
}

QX_GuestReply QX_AccountReplies::readGuest(long status, const std::string& body) {
    QX_GuestReply reply;
    reply.status = status;
    Json::Value object;
    if (status != 200 || !parseObject(body, object)) return reply;
    reply.result = resultOf(object);
    reply.ok = reply.result == 1;
    if (reply.ok) {
        reply.account = readText(object, "account");
        reply.password = readText(object, "password");
    }
    return reply;
}

QX_CodeReply QX_AccountReplies::readCode(long status, const std::string& body) {
    QX_CodeReply reply;
    reply.status = status;
    Json::Value object;
    if (status != 200 || !parseObject(body, object)) return reply;
    reply.result = resultOf(object);
    reply.ok = reply.result == 0;
    return reply;
}

QX_UpdateReply QX_AccountReplies::readUpdate(long status, const std::string& body) {
    QX_UpdateReply reply;
    reply.status = status;
    Json::Value object;
    if (status != 200 || !parseObject(body, object)) return reply;
    reply.ok = true;
    reply.content = readText(object, "content");
    std::string type = readText(object, "type");
    reply.type = leadingInt(type.data(), type.data() + type.size());
    if (reply.type == 1 || reply.type == 2) {
        reply.version = readText(object, "version");
        reply.url = readText(object, "url");
    }
    readInt(object, "resource_result", reply.resourceResult);
    if (reply.resourceResult == 1) reply.urllist = readText(object, "urllist");
    return reply;
}

QX_NoticeReply QX_AccountReplies::readNotice(long status, const std::string& body) {
    return readNoticeText(status, body, "notice");
}

QX_NoticeReply QX_AccountReplies::readLoadingNotice(long status, const std::string& body) {
    return readNoticeText(status, body, "content");
}

const char* QX_AccountReplies::resultText(int reply, long status, int result, bool afterGuest) {
    switch (reply) {
    case 1:
        return result == 0 ? nullptr : "服务器列表获取失败";
    case 2:
    case 4:
        if (reply == 2 && status != 200) return nullptr;
        switch (result) {
        case 0: return nullptr;
        case 1: return "帐号不存在";
        case 2: return "账号或密码不正确";
        case 3: return "格式错误";
        case 4:
            if (reply == 2 || afterGuest) return "账号验证超时，请重试";
            return "连接服务器失败, 请确认网络连接";
        default: return "连接服务器失败, 请确认网络连接";
        }
    case 3:
        if (status != 200) return "连接超时, 请检查网路";
        return result == 1 ? nullptr : "被禁止使用游客帐号";
    case 5:
    case 6:
        if (status != 200) return "服务器连接失败, 请检查网络.";
        switch (result) {
        case 0: return nullptr;
        case 1: return "帐号已存在";
        case 2: return "格式错误";
        case 3: return "帐号名称有非法字符";
        case 4: return "验证失败";
        default: return "未知错误";
        }
    case 9:
        return status == 200 && result != kUnreadable ? nullptr : "公告服务器连接超时, 请检查网路";
    default:
        return nullptr;
    }
}

bool QX_AccountReplies::parseServerList(const std::string& text, std::vector<QX_ServerRecord>& out) {
    return parseServerList(text.data(), text.size(), out);
}

bool QX_AccountReplies::parseServerList(const char* text, size_t size, std::vector<QX_ServerRecord>& out) {
    out.clear();
    const char* p = text;
    const char* end = text + size;
    size_t commas = size == 0 ? 0 : static_cast<size_t>(std::count(p, end, ','));
    size_t count = size == 0 ? 0 : (commas + 1) / 4;
    if (count == 0) {
        QX_LOG("server list num error.");
        return false;
    }
    out.resize(count);
    // The next field up to `stop`; a comma-ended field fails at the end of the text.
    auto field = [&p, end](char stop, const char*& begin, const char*& finish) {
        const char* q = static_cast<const char*>(std::memchr(p, stop, static_cast<size_t>(end - p)));
        if (!q) {
            if (stop == ',') return false;
            q = end;
        }
        begin = p;
        finish = q;
        p = q < end ? q + 1 : end;
        return true;
    };
    for (size_t i = 0; i < count; ++i) {
        QX_ServerRecord& record = out[i];
        const char *b = nullptr, *e = nullptr;
        const char* why = nullptr;
        if (!field(',', b, e)) {
            why = "列表status 数据错误";
        } else {
            record.status = leadingInt(b, e);
            if (!field(',', b, e)) {
                why = "列表name 数据错误";
            } else {
                record.name.assign(b, e);
                QX_LOG("server name:%s", record.name.c_str());
                if (!field(',', b, e)) {
                    why = "列表id 数据错误";
                } else {
                    record.id = leadingInt(b, e);
                    if (!field(',', b, e)) why = "列表ip 数据错误";
                }
            }
        }
        if (why) {
            QX_LOG("%s", why);
            record = QX_ServerRecord();  // the record being read stays a filler
            break;
        }
        record.ip.assign(b, e);
        field('\n', b, e);
        record.port = leadingInt(b, e);
    }
    return true;
}

std::vector<QX_PatchRecord> QX_AccountReplies::parseUrlList(const std::string& text) {
    std::vector<QX_PatchRecord> out;
    size_t pos = 0;
    // The next token ending at `stop` (or the end), after skipping leading stops
    // (and, before a record's first field, empty lines).
    auto token = [&text, &pos](char stop, std::string& tok, bool recordStart = false) {
        while (pos < text.size() && (text[pos] == stop || (recordStart && text[pos] == '\n'))) ++pos;
        if (pos >= text.size()) return false;
        size_t end = text.find(stop, pos);
        if (end == std::string::npos) end = text.size();
        tok.assign(text, pos, end - pos);
        pos = end < text.size() ? end + 1 : end;
        return true;
    };
    for (;;) {
        QX_PatchRecord r;
        std::string type;
        if (!token(',', r.version, true) || !token(',', type) || !token(',', r.size) || !token('\n', r.url)) break;
        r.type = leadingInt(type.data(), type.data() + type.size());
        out.push_back(std::move(r));
    }
    return out;
}
