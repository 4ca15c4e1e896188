// Folder events/windows: the activity, task and tutorial windows, interfaces and entrances.
//
// The activity hub window: its list of activity buttons and the activity
// window shown beside it. What stands so far is what the activity buttons use:
// the activity the list was moved to and the window shown in the hub.
#pragma once

#include "QX_ResWindow.h"

namespace NSGameFunction {
class CCFunctionDataSource;
}

class QX_ActivatyMainLayer : public QX_ResWindow {
public:
    KITE_CREATE(QX_ActivatyMainLayer)
    void setDataSource(NSGameFunction::CCFunctionDataSource*) {}
    // 0 shows the first activity.
    void setShowActivatyID(int id) { showId_ = id; }
    int getShowActivatyID() const { return showId_; }
    // Scrolls the button list to the activity.
    void movetoShow(int activityId) { movedTo_ = activityId; }
    int getMovedTo() const { return movedTo_; }
    // Shows an activity window in the hub in place of the previous one.
    void setCurActivaty(QX_ResWindow* window);
    QX_ResWindow* getCurActivaty() const { return current_.get(); }

private:
    int showId_ = 0;
    int movedTo_ = 0;
    kite::WeakRef<QX_ResWindow> current_;
};
