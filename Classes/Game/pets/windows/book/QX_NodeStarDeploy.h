// What the picture book's star sections share: the title of the star (a
// pattern of the page's own, "%d星精灵" or "%d星装备") and, filled on its
// first opening, the grid of the page's configured entries of the star, each
// marked collected when the collected list holds it (an entry hidden until
// collected is left out while it is not). A page names its entries, its
// collected list and its icon kind.
#pragma once

#include <string>

#include "QX_NodeDeploy.h"

namespace kite {
class ObjectArray;
}

class QX_NodeStarDeploy : public QX_NodeDeploy {
public:
    // Sets the title and keeps the star.
    virtual void setData(unsigned char star);
    unsigned char getStar() const { return star_; }

protected:
    // `byShape`: an entry is collected only in its own shape (pet forms).
    QX_NodeStarDeploy(const char* titlePattern, int iconKind, bool byShape);

    void buildContent() override;
    const char* title() const override { return title_.c_str(); }
    // The page's configured entries of the star, added to `out`.
    virtual void configuredOfStar(kite::ObjectArray* out, unsigned char star) const = 0;
    // What the server says is collected (null: nothing).
    virtual kite::ObjectArray* collected() const = 0;

private:
    const char* titlePattern_;
    int iconKind_;
    bool byShape_;
    unsigned char star_ = 0;
    std::string title_;
};
