#include "QX_RegistCheck.h"

#include "QX_DirtyWordsCheck.h"

bool QX_RegistCheck::isPlainPassword(const std::string& password) {
    for (char c : password) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit) return false;
    }
    return true;
}

QX_RegistCheck::Result QX_RegistCheck::check(const std::string& account, const std::string& password,
                                             const std::string& confirm) {
    if (account.empty()) return kEmptyAccount;
    if (QX_DirtyWordsCheck::getInstance()->checkDatabuf(account.c_str())) return kDirtyAccount;
    if (password.empty()) return kEmptyPassword;
    if (!isPlainPassword(password)) return kBadPasswordChar;
    if (confirm.empty()) return kEmptyConfirm;
    if (password != confirm) return kPasswordsDiffer;
    return kOk;
}

const char* QX_RegistCheck::logLine(Result result) {
    switch (result) {
        case kEmptyAccount: return "Need input account!";
        case kEmptyPassword: return "Need input password!";
        case kEmptyConfirm: return "Need input password tiwce!";
        case kPasswordsDiffer: return "Password is not the same!";
        default: return nullptr;
    }
}
