// The picture-book data.
//
// Only what the loading scene uses stands so far: the singleton, rebuilt by
// the next getInstance() after it is destroyed before every fetch of the
// player's data, and its first requests. Each sender makes the
// singleton first, so its reply handlers are registered when it reads replies.
#pragma once

#include "kite/base/Object.h"

class QX_DataShowPic : public kite::Object {
public:
    static QX_DataShowPic* getInstance();
    static void destroyInstance();
    static bool isAlive();

    // One picture-book list (kinds 1 to 3) (11601); false when it cannot be queued.
    static bool sendgather_get_list(unsigned char kind);

private:
    QX_DataShowPic() = default;
};
