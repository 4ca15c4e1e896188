// The mail box.
//
// Only what the loading scene uses stands so far: the singleton, rebuilt by
// the next getInstance() after it is destroyed before every fetch of the
// player's data, and its first requests. Each sender makes the
// singleton first, so its reply handlers are registered when it reads replies.
#pragma once

#include "kite/base/Object.h"

class QX_MailData : public kite::Object {
public:
    static QX_MailData* getInstance();
    static void destroyInstance();
    static bool isAlive();

    // The unread mail count (11420); false when it cannot be queued.
    static bool sendmail_unread_num();

private:
    QX_MailData() = default;
};
