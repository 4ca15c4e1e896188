// A cell of the server panel's zone table: one zone tab, made with the cell
// and kept with it. The table hands a cell out again for another index
// through its reuse queue; setZone then shows that index's zone on the same
// tab.
#pragma once

#include "QX_NodeServerZone.h"
#include "kite/ui/TableViewCell.h"

class QX_ServerZoneCell : public kite::TableViewCell {
public:
    KITE_CREATE(QX_ServerZoneCell)
    // Makes the tab (a child of tag kZoneTag).
    bool init() override;

    // Shows the zone of list positions first to last, marked when selected.
    void setZone(int first, int last, bool selected);
    // The tab; null when it could not be made.
    QX_NodeServerZone* getZone() const { return zone_.get(); }

    static constexpr int kZoneTag = 1;

private:
    kite::RefPtr<QX_NodeServerZone> zone_;
};
