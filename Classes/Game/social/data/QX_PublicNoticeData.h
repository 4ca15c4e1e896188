// The public notices.
//
// Only what the loading scene uses stands so far: the singleton, rebuilt by
// the next getInstance() after it is destroyed before every fetch of the
// player's data, and its first requests. Each sender makes the
// singleton first, so its reply handlers are registered when it reads replies.
// Like the item manager it is a data manager with a window registry.
#pragma once

#include "QX_DataMgr.h"
#include "QX_Request.h"
#include "kite/base/Singleton.h"

class QX_PublicNoticeData : public QX_DataMgr, public kite::Singleton<QX_PublicNoticeData> {
public:
    static bool isAlive() { return existing() != nullptr; }

    // The notices newer than the highest id held (none is held yet: 0) (10302); false when it cannot be queued.
    static bool sendmessage_notice();
    static constexpr QX_RequestIds kNotices{10302, 10303};

private:
    friend class kite::Singleton<QX_PublicNoticeData>;
    QX_PublicNoticeData() = default;
};
