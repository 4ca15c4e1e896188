// A stage shown as a health bar instead of stars: a stage record with a state
// (100 at construction). No reader builds one.
#pragma once

#include "QX_DungeonData.h"

class QX_ExpDungeonData : public QX_DungeonData {
public:
    virtual signed char getState() const { return state_; }
    virtual void setState(signed char state) { state_ = state; }

private:
    signed char state_ = 100;
};
