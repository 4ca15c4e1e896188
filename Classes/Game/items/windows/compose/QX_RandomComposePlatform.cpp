/*
 * Creates the random page with compose id 0 and switches the one kind shared by the page, its
 * slots and its result.
 */
#include "QX_RandomComposePlatform.h"

QX_RandomComposePlatform* QX_RandomComposePlatform::create(int type) {
    return kite::createAutoreleased<QX_RandomComposePlatform>(0, type);
}

bool QX_RandomComposePlatform::init(unsigned short composeId, int type) {
    if (type < 1 || type > 2) return false;
    return QX_LayerComposePlatform::init(composeId, type);
}

void QX_RandomComposePlatform::setType(int type) {
    materialType_ = static_cast<unsigned short>(type);
    result_.setKind(materialType_);
    for (ComposeUint& s : slots_) {
        // Emptied before the new kind is set, so no material of the old kind stays in the slot.
        s.clear();
        s.setKind(materialType_);
    }
}
