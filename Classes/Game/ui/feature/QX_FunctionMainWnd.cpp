/*
 * Passes the role-info switches on to the home layer, which is looked up at each call, so neither
 * needs the home scene to be up.
 */
#include "QX_FunctionMainWnd.h"

#include "CCFunctionInterface.h"
#include "QX_HomeLayer.h"

bool QX_FunctionMainWnd::setDataSource(NSGameFunction::CCFunctionDataSource*) { return true; }

void QX_FunctionMainWnd::setRoleInfoPanelVisable(bool visible) {
    if (QX_HomeLayer* home = NSGameFunction::CCFunctionInterface::getHomeLayer()) home->setRoleInfoHeaderVisible(visible);
}

bool QX_FunctionMainWnd::getRoleInfoPanelVisable() {
    QX_HomeLayer* home = NSGameFunction::CCFunctionInterface::getHomeLayer();
    return home == nullptr || home->isRoleInfoHeaderVisible();
}
