#include "QX_FunctionMainWnd.h"

#include "CCFunctionInterface.h"
#include "QX_LayerRoleInfoHeader.h"
#include "QX_SceneMain.h"

bool QX_FunctionMainWnd::setDataSource(NSGameFunction::CCFunctionDataSource*) { return true; }

void QX_FunctionMainWnd::setRoleInfoPanelVisable(bool visible) {
    if (NSGameFunction::CCFunctionInterface::getHomeLayer() == nullptr) return;
    QX_LayerRoleInfoHeader::showRoleInfoHeader(visible);
}

bool QX_FunctionMainWnd::getRoleInfoPanelVisable() {
    QX_SceneMain* home = NSGameFunction::CCFunctionInterface::getHomeLayer();
    if (home == nullptr) return true;
    QX_LayerRoleInfoHeader* header = home->getLayerRoleInfoHeader();
    return header == nullptr || header->isVisible();
}
