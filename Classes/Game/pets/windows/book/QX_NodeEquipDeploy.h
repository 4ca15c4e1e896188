// One star section of the picture book's equipment page: the title "%d星装备"
// and, filled on its first opening, the grid of the configured equipment of the star,
// collected when the collected equipment holds the same id (an entry hidden
// until collected is left out while it is not).
#pragma once

#include <string>

#include "QX_NodeDeploy.h"

class QX_NodeEquipDeploy : public QX_NodeDeploy {
public:
    KITE_CREATE(QX_NodeEquipDeploy)
    // Sets the title and keeps the star.
    virtual void setData(unsigned char star);
    unsigned char getStar() const { return star_; }

protected:
    void buildContent() override;
    const char* title() const override { return title_.c_str(); }

private:
    unsigned char star_ = 0;
    std::string title_;
};
