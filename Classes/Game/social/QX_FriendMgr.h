// The friend lists.
//
// Only what the loading scene uses stands so far: the singleton, rebuilt by
// the next getInstance() after it is destroyed before every fetch of the
// player's data, and its first requests. Each sender makes the
// singleton first, so its reply handlers are registered when it reads replies.
#pragma once

#include "kite/base/Object.h"

class QX_FriendMgr : public kite::Object {
public:
    static QX_FriendMgr* getInstance();
    static void destroyInstance();
    static bool isAlive();

    // A friend list (1: the friends) (11701); false when it cannot be queued.
    static bool sendfriend_get_list(unsigned char list);
    // The friend requests (11711); false when it cannot be queued.
    static bool sendfriend_add_list();

private:
    QX_FriendMgr() = default;
};
