// The target of the two video callbacks: the video, when the Java side plays
// one, is followed by the login screens. No state.
#pragma once

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_VideoMgr : public kite::Object, public kite::Singleton<QX_VideoMgr> {
public:
    // Both run the application delegate's goLogin (nothing without a delegate).
    void playVideo();
    void onFinishVideo();

private:
    friend class kite::Singleton<QX_VideoMgr>;
    QX_VideoMgr() = default;
    ~QX_VideoMgr() override = default;
};
