// The mark of an activity interface: the feature interface of the activity hub
// and the interfaces of the activities it shows derive from it. An activity
// button (QX_NodeSubActivatyEntry) accepts only a data source that carries it.
#pragma once

class QX_ActivityFunction {
public:
    virtual ~QX_ActivityFunction() = default;
};
