// Any feature shown as an activity button ("res/activity_node_btn.ccbi"): its
// name and enable picture; a click builds the feature's window and shows it in
// the hub, moving the hub's list to the feature's activity id. The interface is
// held weakly (the registry owns it).
#pragma once

#include "CCFunctionInterface.h"
#include "QX_NodeSubActivatyEntry.h"

class QX_FunctionEntery2ActivatyEntery : public QX_NodeSubActivatyEntry {
public:
    bool init() override;
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override;
    void onInitializedWnd() override;
    void onEntranceClicked(kite::Object* sender) override;
    bool setFunction(NSGameFunction::CCFunctionInterface* function);
    NSGameFunction::CCFunctionInterface* getFunction() const { return function_.get(); }
    int getActivityID() const { return activityId_; }
    void enter();

private:
    kite::WeakRef<NSGameFunction::CCFunctionInterface> function_;
    int activityId_ = 0;
};
