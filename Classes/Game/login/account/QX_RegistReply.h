// The handling of a registration or guest-binding reply, shared by the account
// window and the registration page: the waiting box goes, a failure shows its
// box, and a made account is no longer a guest.
#pragma once

#include <string>

class QX_RegistReply {
public:
    // True when the account was made (status 200 and result 0); the caller then
    // stores it and closes its page.
    static bool accept(long status, const std::string& body);
};
