#include "QX_ServerZoneCell.h"

bool QX_ServerZoneCell::init() {
    if (!kite::TableViewCell::init()) return false;
    zone_ = QX_NodeServerZone::create();
    if (zone_) addChild(zone_.get(), 0, kZoneTag);
    return true;
}

void QX_ServerZoneCell::setZone(int first, int last, bool selected) {
    if (!zone_) return;
    zone_->setDetail(first, last);
    zone_->select(selected);
}
