/*
 * Builds the HTTP calls of the account service and hands them to the HTTP client. Each builder
 * starts with a tagged call and fills in the address only when the settings it needs are present,
 * so an empty URL is the sign that the call could not be made. Text from callers or the device is
 * percent-encoded, while digests and numbers are inserted as they are. The send functions turn the
 * finished call into a request, attach the callback and pass it on.
 */
#include "QX_AccountProtocol.h"

#include "OCandCppHelper.h"
#include "QX_HttpSettings.h"
#include "QX_MD5.h"
#include "kite/services/Clock.h"
#include "kite/services/HttpClient.h"

// This tag is shared by serverList, sdkLogin and accountLogin, so a reply handler cannot tell
// these three apart by tag.
const char* const QX_AccountProtocol::kTagServerList = "get server list";
const char* const QX_AccountProtocol::kTagGuest = "guest login";
const char* const QX_AccountProtocol::kTagCreate = "acc create";
const char* const QX_AccountProtocol::kTagBind = "geuest bind";
const char* const QX_AccountProtocol::kTagSelect = "send serverid";
const char* const QX_AccountProtocol::kTagUpdate = "version check";
const char* const QX_AccountProtocol::kTagNotice = "request server notice";
const char* const QX_AccountProtocol::kTagLoadingNotice = "loading_notice";

namespace {

std::string enc(const std::string& v) { return QX_AccountProtocol::percentEncode(v); }

// Sets the tag alone; the URL stays empty until a builder has all its parts.
QX_HttpCall call(const char* tag) {
    QX_HttpCall c;
    c.tag = tag;
    return c;
}

// The account server's base address, or false (the call stays without address).
bool base(std::string& out) { return QX_HttpSettings::get(QX_HttpSettings::kAccountServer, out); }

}  // namespace

// Works on bytes, not characters, and leaves only letters, digits and - . _ ~ as they are. A space
// (0x20) becomes %20, and a two-byte UTF-8 character such as C3 A9 becomes %C3%A9.
std::string QX_AccountProtocol::percentEncode(const std::string& value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    // The unsigned type matters: a byte from 0x80 up could be negative as plain char and would
    // then index outside the hex table.
    for (unsigned char c : value) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high four bits come first: '+' is 0x2B, so 2 gives '2' and 11 gives 'B'.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string QX_AccountProtocol::passwordDigest(const std::string& password) {
    std::string salt;
    // Without the salt the result is empty rather than a digest of the bare password; callers test
    // for that.
    if (!QX_HttpSettings::get(QX_HttpSettings::kPasswordSalt, salt)) return std::string();
    std::string text = password + salt;
    return QX_MD5::hex(text.data(), text.size());
}

std::string QX_AccountProtocol::loginKey(const std::string& account, const std::string& p, long long now) {
    std::string salt;
    if (!QX_HttpSettings::get(QX_HttpSettings::kLoginKeySalt, salt)) return std::string();
    // The parts are joined without separators in this fixed order: account "bob", p "xy" and time
    // 100 give "bobxy100" followed by the salt. Another order would give another key.
    std::string text = account + p + std::to_string(now) + salt;
    return QX_MD5::hex(text.data(), text.size());
}

QX_HttpCall QX_AccountProtocol::serverList(int srcType) {
    QX_HttpCall c = call(kTagServerList);
    std::string b;
    // The endpoint name is appended directly, so the configured base address has to end with its
    // slash.
    if (base(b))
        c.url = b + "server_list?srctype=" + std::to_string(srcType) + "&version=" + enc(OCandCppHelper::getVervion());
    return c;
}

QX_HttpCall QX_AccountProtocol::sdkLogin(const std::string& uid) {
    QX_HttpCall c = call(kTagServerList);
    std::string b;
    // No login key is made here; the uid and the device string identify the user.
    if (base(b))
        c.url = b + "logingv?uid=" + enc(uid) + "&devid=" + enc(OCandCppHelper::getUniString()) +
                "&version=" + enc(OCandCppHelper::getVervion());
    return c;
}

QX_HttpCall QX_AccountProtocol::guestAccount() {
    QX_HttpCall c = call(kTagGuest);
    std::string b;
    if (base(b)) {
        // One encoded device string serves both as macaddr and as devid.
        std::string dev = enc(OCandCppHelper::getUniString());
        c.url = b + "guest?macaddr=" + dev + "&devid=" + dev + "&version=" + enc(OCandCppHelper::getVervion());
    }
    return c;
}

// The argument p goes into the key exactly as given, with no digest made here, so the caller must
// pass the stored password value and not a typed password.
QX_HttpCall QX_AccountProtocol::accountLogin(const std::string& account, const std::string& p) {
    QX_HttpCall c = call(kTagServerList);
    std::string b;
    if (!base(b)) return c;
    // The clock is read once because the key is computed over the same number that is sent as
    // curtime; a second reading could differ by a second and no longer match the key.
    long long now = kite::Clock::nowSeconds();
    std::string key = loginKey(account, p, now);
    // The call goes back with its tag but without a URL, just as when the base address is missing.
    if (key.empty()) return c;
    c.url = b + "baseinfo/?account=" + enc(account) + "&loginkey=" + key + "&curtime=" + std::to_string(now) +
            "&version=" + enc(OCandCppHelper::getVervion());
    return c;
}

QX_HttpCall QX_AccountProtocol::registration(const std::string& account, const std::string& password,
                                             const std::string& phone) {
    QX_HttpCall c = call(kTagCreate);
    // Set before the early returns, so even a call without an address is marked as a POST. The
    // other builders leave the method alone.
    c.post = true;
    std::string b;
    if (!base(b)) return c;
    std::string digest = passwordDigest(password);
    // Stops before URL and body are filled, so no registration with an empty password field is
    // built.
    if (digest.empty()) return c;
    c.url = b + "create/";
    c.body = "account=" + enc(account) + "&password=" + digest + "&phoneNum=" + enc(phone) +
             "&devid=" + enc(OCandCppHelper::getUniString());
    return c;
}

QX_HttpCall QX_AccountProtocol::guestBind(const std::string& guestAccount, const std::string& guestPassword,
                                          const std::string& newAccount, const std::string& newPassword,
                                          const std::string& phone, bool withDeviceId) {
    QX_HttpCall c = call(kTagBind);
    std::string b;
    if (!base(b)) return c;
    long long now = kite::Clock::nowSeconds();
    // The two passwords are treated differently: the guest's stored value proves the old account
    // through the login key, while the typed new password is sent as its digest.
    std::string key = loginKey(guestAccount, guestPassword, now);
    std::string digest = passwordDigest(newPassword);
    // Both values are needed; if either salt is missing, the whole call stays without an address.
    if (key.empty() || digest.empty()) return c;
    c.url = b + "bind?account=" + enc(guestAccount) + "&loginkey=" + key + "&curtime=" + std::to_string(now) +
            "&newaccount=" + enc(newAccount) + "&newpassword=" + digest + "&phoneNum=" + enc(phone);
    // Appended last, so leaving the device id out does not change the rest of the query.
    if (withDeviceId) c.url += "&devid=" + enc(OCandCppHelper::getUniString());
    return c;
}

QX_HttpCall QX_AccountProtocol::serverSelect(const std::string& accountId, int serverId) {
    QX_HttpCall c = call(kTagSelect);
    std::string b;
    // The number is written in decimal with its sign, so -1 would be sent as serverID=-1.
    if (base(b)) c.url = b + "select?accid=" + enc(accountId) + "&serverID=" + std::to_string(serverId);
    return c;
}

// Two versions are sent: cversion comes from the application itself, and rversion is the resource
// version the caller passes in.
QX_HttpCall QX_AccountProtocol::updateInfo(const std::string& resourceVersion, int srcType) {
    QX_HttpCall c = call(kTagUpdate);
    std::string b;
    if (base(b))
        c.url = b + "update_info?package_id=" + enc(OCandCppHelper::getProjectName()) +
                "&project_id=" + enc(OCandCppHelper::getProjectID()) + "&cversion=" +
                enc(OCandCppHelper::getVervion()) + "&rversion=" + enc(resourceVersion) +
                "&notice_type=1&src_type=" + std::to_string(srcType);
    return c;
}

QX_HttpCall QX_AccountProtocol::loginNotice() {
    QX_HttpCall c = call(kTagNotice);
    std::string b;
    // Uses the notice server's own base address, so this call works even when the account server
    // is not configured.
    if (QX_HttpSettings::get(QX_HttpSettings::kNoticeServer, b)) c.url = b + "notice?type=1";
    return c;
}

QX_HttpCall QX_AccountProtocol::loadingNotice() {
    QX_HttpCall c = call(kTagLoadingNotice);
    std::string address;
    // This setting is the complete address; nothing is appended to it.
    if (QX_HttpSettings::get(QX_HttpSettings::kLoadingNotice, address)) c.url = address;
    return c;
}

// Copies the call's fields without checking them, so a caller that cares about a missing address
// must test the URL before sending.
kite::HttpRequest* QX_AccountProtocol::makeRequest(const QX_HttpCall& c) {
    kite::HttpRequest* request = kite::HttpRequest::create();
    request->setUrl(c.url);
    request->setMethod(c.post ? kite::HttpRequest::Method::Post : kite::HttpRequest::Method::Get);
    request->setBody(c.body);
    request->setTag(c.tag);
    return request;
}

void QX_AccountProtocol::send(const QX_HttpCall& c, kite::Object* target, kite::HttpHandler handler) {
    kite::HttpRequest* request = makeRequest(c);
    // The callback is attached before the request reaches the client, so the reply has somewhere
    // to go however soon it comes.
    request->setCallback(target, handler);
    kite::HttpClient::getInstance()->send(request);
}

void QX_AccountProtocol::send(const QX_HttpCall& c, kite::HttpRequest::Callback callback) {
    kite::HttpRequest* request = makeRequest(c);
    // Moved, so whatever the callback has captured is handed over to the request instead of being
    // copied again.
    request->setCallback(std::move(callback));
    kite::HttpClient::getInstance()->send(request);
}
