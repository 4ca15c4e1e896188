// Folder events/windows: the activity, task and tutorial windows, interfaces and entrances.
//
// The activity hub window: its list of activity buttons and the activity
// window shown beside it. What stands so far is what the activity buttons use
// (QX_ActivityHub): the activity the list was moved to, the window shown in the
// hub and the button marked as the current one (in the activity manager).
#pragma once

#include "QX_ActivityHub.h"
#include "QX_ResWindow.h"

namespace NSGameFunction {
class CCFunctionDataSource;
}

class QX_ActivatyMainLayer : public QX_ResWindow, public QX_ActivityHub {
public:
    KITE_CREATE(QX_ActivatyMainLayer)
    void setDataSource(NSGameFunction::CCFunctionDataSource*) {}
    // 0 shows the first activity.
    void setShowActivatyID(int id) { showId_ = id; }
    int getShowActivatyID() const { return showId_; }
    // Scrolls the button list to the activity.
    void movetoShow(int activityId) override { movedTo_ = activityId; }
    int getMovedTo() const { return movedTo_; }
    // Shows an activity window in the hub in place of the previous one.
    void setCurActivaty(QX_ResWindow* window) override;
    QX_ResWindow* getCurActivaty() const { return current_.get(); }
    // Marks the activity button as the current one of the activity manager.
    void lockEntry(kite::Node* entry) override;

private:
    int showId_ = 0;
    int movedTo_ = 0;
    kite::WeakRef<QX_ResWindow> current_;
};
