/*
 * Builds the reward cell through the item book with the cell's own declaration, and reads its size
 * from the bound node.
 */
#include "QX_NodeRewardItem.h"

#include "kite/scene/Node.h"

const kite::LayoutDeclaration* QX_NodeRewardItem::layoutDeclaration() const { return &declarationWithSize(); }

bool QX_NodeRewardItem::init(unsigned short templateId, unsigned int count, bool circle) {
    return QX_NodeItemBook::init(templateId, count, circle);
}

kite::Size QX_NodeRewardItem::cellSize() const { return size ? size->contentSize() : kite::Size(); }
