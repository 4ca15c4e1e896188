// What an activity button asks of the activity hub window that holds it: move
// the hub's list to an activity, show an activity's window in the hub, and
// mark the clicked button as the hub's current one.
//
// The hub window implements it; the button holds it weakly
// (QX_NodeSubActivatyEntry::setMainWnd).
#pragma once

class QX_ResWindow;
namespace kite {
class Node;
}

class QX_ActivityHub {
public:
    virtual ~QX_ActivityHub() = default;

    // Scrolls the button list to the activity.
    virtual void movetoShow(int activityId) = 0;
    // Shows an activity window in the hub in place of the previous one.
    virtual void setCurActivaty(QX_ResWindow* window) = 0;
    // Marks the activity button as the current one (held weakly).
    virtual void lockEntry(kite::Node* entry) = 0;
};
