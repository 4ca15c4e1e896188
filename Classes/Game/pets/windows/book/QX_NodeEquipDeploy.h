// One star section of the picture book's equipment page: the title "%d星装备"
// and, filled on its first opening, the grid of the configured equipment of the star,
// collected when the collected equipment holds the same id (an entry hidden
// until collected is left out while it is not).
#pragma once

#include "QX_NodeStarDeploy.h"

class QX_NodeEquipDeploy : public QX_NodeStarDeploy {
public:
    KITE_CREATE(QX_NodeEquipDeploy)
    QX_NodeEquipDeploy();

protected:
    void configuredOfStar(kite::ObjectArray* out, unsigned char star) const override;
    kite::ObjectArray* collected() const override;
};
