#include "QX_LayerRegistration.h"

#include "QX_RoleSoundSystem.h"

QX_LayerRegistration* QX_LayerRegistration::create() {
    static const bool bound = QX_RoleSoundSystem::bindWindowClass<QX_LayerRegistration>("QX_LayerRegistration");
    (void)bound;
    return kite::createAutoreleased<QX_LayerRegistration>();
}

bool QX_LayerRegistration::init() { return QX_ResWindow::init(); }
