// Folder login/account: the account side of the login, its server list and its patches.
//
// The requests of the account server and the notice server: one builder per
// request, each giving the address (with its query), the method, the form body
// and the tag, and send() handing a request to the engine's HTTP client.
//
// Every value taken from the player, the device or a server is written
// percent-encoded (RFC 3986: everything but letters, digits and "-._~" as %XX);
// decimal numbers and digests pass unchanged by that rule. The version, device
// id, product name and project id come from the device bridge; "now" from the
// engine clock.
//
// A builder whose server address or salt is not set gives a call without an
// address (its setting's name is logged, never a value): sending it fails on a
// later frame as a lost connection would (status 0).
#pragma once

#include <string>

#include "kite/services/HttpRequest.h"

// One request as built.
struct QX_HttpCall {
    std::string url;   // empty when a setting is missing
    bool post = false;
    std::string body;  // the form body of a POST
    std::string tag;
};

class QX_AccountProtocol {
public:
    // The tags.
    static const char* const kTagServerList;    // "get server list" (requests 1, 2 and 4)
    static const char* const kTagGuest;         // "guest login"
    static const char* const kTagCreate;        // "acc create"
    static const char* const kTagBind;          // "geuest bind"
    static const char* const kTagSelect;        // "send serverid"
    static const char* const kTagUpdate;        // "version check"
    static const char* const kTagNotice;        // "request server notice"
    static const char* const kTagLoadingNotice; // "loading_notice"

    static std::string percentEncode(const std::string& value);
    // MD5 hex of password + password salt; empty when the salt is not set.
    static std::string passwordDigest(const std::string& password);
    // MD5 hex of account + p + now + login-key salt; empty when the salt is not set.
    // p is the password digest of a typed account, a guest's issued password as it is.
    static std::string loginKey(const std::string& account, const std::string& p, long long now);

    // 1: the server list.
    static QX_HttpCall serverList(int srcType);
    // 2: SDK login with the SDK's uid.
    static QX_HttpCall sdkLogin(const std::string& uid);
    // 3: a new guest account.
    static QX_HttpCall guestAccount();
    // 4: account login; p as for loginKey().
    static QX_HttpCall accountLogin(const std::string& account, const std::string& p);
    // 5: registration (POST); the typed password is sent as its digest.
    static QX_HttpCall registration(const std::string& account, const std::string& password,
                                    const std::string& phone);
    // 6: binding a guest account to a new account; the account window sends the device id, the
    // registration page does not.
    static QX_HttpCall guestBind(const std::string& guestAccount, const std::string& guestPassword,
                                 const std::string& newAccount, const std::string& newPassword,
                                 const std::string& phone, bool withDeviceId);
    // 7: the chosen server.
    static QX_HttpCall serverSelect(const std::string& accountId, int serverId);
    // 8: update information.
    static QX_HttpCall updateInfo(const std::string& resourceVersion, int srcType);
    // 9: the login notice.
    static QX_HttpCall loginNotice();
    // 10: the loading notice.
    static QX_HttpCall loadingNotice();

    // A new autoreleased request for the call.
    static kite::HttpRequest* makeRequest(const QX_HttpCall& call);
    // Sends the call; the handler gets the response on a later frame.
    static void send(const QX_HttpCall& call, kite::Object* target, kite::HttpHandler handler);
    static void send(const QX_HttpCall& call, kite::HttpRequest::Callback callback);
};
