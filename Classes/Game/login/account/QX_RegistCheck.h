// The input checks of a new account, shared by the account window and the
// registration page (each shows its own texts): in order, an empty account,
// a forbidden word in the account, an empty password, a password character
// other than an ASCII letter or digit, an empty confirmation, and two
// passwords that differ (case counts).
#pragma once

#include <string>

class QX_RegistCheck {
public:
    enum Result {
        kOk,
        kEmptyAccount,
        kDirtyAccount,
        kEmptyPassword,
        kBadPasswordChar,
        kEmptyConfirm,
        kPasswordsDiffer,
    };
    static Result check(const std::string& account, const std::string& password, const std::string& confirm);
    // Letters a-z, A-Z and digits only.
    static bool isPlainPassword(const std::string& password);
    // The log line of a failure (no input text in it), or null.
    static const char* logLine(Result result);
};
