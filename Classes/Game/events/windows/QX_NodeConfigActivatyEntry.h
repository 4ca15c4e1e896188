// The button of one server-configured activity in the activity hub: its icon
// (from "activities.plist") and title come from the event manager's record of
// its activity id. A click, when bound to the configured activities'
// interface, moves the hub's list to the activity and shows the activity's
// window when the record holds its units, else asks for the activity's details
// (11941); the button is then locked as the current one, also without a record.
#pragma once

#include "QX_NodeSubActivatyEntry.h"

class QX_ConfigActivatyInterface;

class QX_NodeConfigActivatyEntry : public QX_NodeSubActivatyEntry {
public:
    // Bound to the interface and initialised; null on failure.
    static QX_NodeConfigActivatyEntry* create(QX_ConfigActivatyInterface* function, unsigned short activityId);
    explicit QX_NodeConfigActivatyEntry(unsigned short activityId) : activityId_(activityId) {}
    bool init() override;
    void onEntranceClicked(kite::Object* sender) override;
    void onMsgDeliver(int, QX_MsgBuffer*) override {}
    unsigned short getActivityID() const { return activityId_; }

    static constexpr const char* kSheet = "activities.plist";

private:
    unsigned short activityId_;
};
