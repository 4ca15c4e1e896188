// The reward cell of an item template and a count ("res/suit_node_icon2.ccbi",
// whose member "size" gives the cell size).
#pragma once

#include "QX_NodeItemBook.h"

class QX_NodeRewardItem : public QX_NodeItemBook {
public:
    static QX_NodeRewardItem* create(unsigned short templateId, unsigned int count, bool circle) {
        return make<QX_NodeRewardItem>(templateId, count, circle);
    }
    bool init(unsigned short templateId, unsigned int count, bool circle) override;
    const kite::LayoutDeclaration* layoutDeclaration() const override;
    // The content size of the "size" member (zero without one).
    kite::Size cellSize() const;

    static constexpr const char* kLayoutFile = "res/suit_node_icon2.ccbi";

protected:
    const char* layoutFile() const override { return kLayoutFile; }
    friend class QX_NodeItemBook;
};
