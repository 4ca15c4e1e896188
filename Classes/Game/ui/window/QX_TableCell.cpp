/*
 * Hit-tests a cell in its own node space, where its rectangle starts at zero.
 */
#include "QX_TableCell.h"

bool QX_TableCell::checkInTouch(const kite::Point& point) {
    const kite::Point local = toNodeSpace(point);
    const kite::Size& size = contentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}
