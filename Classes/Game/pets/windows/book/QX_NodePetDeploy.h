// One star section of the picture book's pets page: the title "%d星精灵"
// and, filled on its first opening, the grid of the configured pets of the star, collected
// when the collected pets hold the same id and shape (an entry hidden
// until collected is left out while it is not).
#pragma once

#include "QX_NodeStarDeploy.h"

class QX_NodePetDeploy : public QX_NodeStarDeploy {
public:
    KITE_CREATE(QX_NodePetDeploy)
    QX_NodePetDeploy();

protected:
    void configuredOfStar(kite::ObjectArray* out, unsigned char star) const override;
    kite::ObjectArray* collected() const override;
};
