// One reward box of the trainer road, from a "box" element of
// "config/trainer_road.xml": its id and its location ("x,y").
#pragma once

#include "QX_ClientData.h"
#include "kite/base/Geometry.h"

class QX_TrainerRoadRewardBox : public QX_ClientData {
public:
    // False for a null element; missing attributes read as 0.
    bool init(QX_XmlNode* node) override;

    int getId() const { return id_; }
    const kite::Point& getLocation() const { return location_; }

private:
    int id_ = 0;
    kite::Point location_;
};
