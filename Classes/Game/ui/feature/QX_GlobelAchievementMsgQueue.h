// A first-in first-out queue of windows shown one at a time.
//
// The task interface keeps one for achievement popups. popFront() adds the
// front window to the home layer (the running scene's child with tag 101) at
// z 202, centred on the window size, plays the sound of entry 14 of BGM.xml
// and removes the window from the queue. Without a home layer the window stays
// queued. Showing a window does not wait for the previous one to close.
#pragma once

#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"

class QX_ResWindow;

class QX_GlobelAchievementMsgQueue : public kite::Object {
public:
    QX_GlobelAchievementMsgQueue();
    ~QX_GlobelAchievementMsgQueue() override;

    // Appends a window (retained); null is ignored.
    void addMsgWnd(QX_ResWindow* window);
    // Appends the array's elements in order, up to the first that is not a window.
    void addMsgWndQueue(kite::ObjectArray* windows);
    // Inserts at 0 <= index <= count; anything else (or a null window) does nothing.
    void insertAtIndex(QX_ResWindow* window, int index);
    unsigned int msgCount() const { return windows_->count(); }
    void clearMsg() { windows_->removeAllObjects(); }
    QX_ResWindow* frontMsg() const;
    QX_ResWindow* msgAtIndex(unsigned int index) const;

    virtual void popFront();
    // Runs the entering step of the running scene's child with tag 113, when
    // there is one (nothing calls it).
    void onEnter();

    static constexpr int kPopupZ = 202;
    static constexpr unsigned short kSoundEntry = 14;
    static constexpr int kEnterTag = 113;

protected:
    void removeFront();

    kite::RefPtr<kite::ObjectArray> windows_;
};
