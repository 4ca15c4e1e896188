// The addresses of the account and notice servers and the two salts that the
// account protocol is made from. They live in the settings store, never in the
// code: a fresh install takes them from the shipped file "config/http.xml"
// (installDefaults(), run by launch), which fills only the keys that are absent.
//
// Salt values are never logged: a missing setting is logged by its name only.
//
// config/http.xml:
//   <http><setting key="account_server_address" value="http://host:12350/"/>...</http>
#pragma once

#include <string>

class QX_HttpSettings {
public:
    static const char* const kAccountServer;   // "account_server_address", ends in '/'
    static const char* const kNoticeServer;    // "notice_server_address", ends in '/'
    static const char* const kLoadingNotice;   // "loading_notice_address", the whole address
    static const char* const kPasswordSalt;    // "password_salt", 22 printable ASCII characters
    static const char* const kLoginKeySalt;    // "loginkey_salt", 19 printable ASCII characters
    static const char* const kConfigFile;      // "config/http.xml"

    // Copies every setting of the file whose key the store lacks; the number
    // copied. A missing or unreadable file copies nothing (with a log line).
    static int installDefaults(const char* file = kConfigFile);

    // The setting's value; false (with a log line naming the key) when it is absent or empty.
    static bool get(const char* key, std::string& out);
};
