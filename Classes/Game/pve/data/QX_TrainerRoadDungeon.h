// One stage of the trainer road, from a "dungeon" element of
// "config/trainer_road.xml": its id, the frame name of its picture ("hid"),
// its name (shown, and sent back with the fight) and its location ("x,y").
#pragma once

#include <string>

#include "QX_ClientData.h"
#include "kite/base/Geometry.h"

class QX_TrainerRoadDungeon : public QX_ClientData {
public:
    // False for a null element; missing attributes read as 0 or empty.
    bool init(QX_XmlNode* node) override;

    int getId() const { return id_; }
    const std::string& getHid() const { return hid_; }
    const std::string& getName() const { return name_; }
    const kite::Point& getLocation() const { return location_; }

    // "x,y" as a point; what is missing or not a number reads as 0.
    static kite::Point parseLocation(const std::string& text);

private:
    int id_ = 0;
    std::string hid_;
    std::string name_;
    kite::Point location_;
};
