/*
 * Creates the page and stores the pet uid only once the base window has initialised.
 */
#include "QX_LayerPetEquipment.h"

QX_LayerPetEquipment* QX_LayerPetEquipment::create(unsigned long long petUid) {
    return kite::createAutoreleased<QX_LayerPetEquipment>(petUid);
}

bool QX_LayerPetEquipment::init(unsigned long long petUid) {
    if (!QX_ResWindow::init()) return false;
    petUid_ = petUid;
    return true;
}
