// The modal-dialog queue: the singleton into which feature unlock tips and
// other modal windows are put; the chapter window drains it one window per call.
//
// popFront() adds the front window to the command bar (the running scene's
// child with tag 107) at z 202 and removes it from the queue; a window that
// wants the role-info header sets the command bar's own flag. Without a
// command bar the window stays queued.
#pragma once

#include "QX_GlobelAchievementMsgQueue.h"
#include "kite/base/Singleton.h"

class QX_GlobelModalDlgMsgQueue : public QX_GlobelAchievementMsgQueue,
                                  public kite::Singleton<QX_GlobelModalDlgMsgQueue> {
public:
    static bool isAlive() { return existing() != nullptr; }

    void popFront() override;

    static constexpr int kCommandBarTag = 107;

private:
    friend class kite::Singleton<QX_GlobelModalDlgMsgQueue>;
    QX_GlobelModalDlgMsgQueue() = default;
};
