/*
 * Builds the map's entrance and window; a click makes a new window and puts it into the main
 * scene, or changes nothing when none could be built.
 */
#include "QX_FunctionBigWorldInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_LayerWorld.h"
#include "QX_NodeBigWorldEntry.h"

NSGameFunction::CCFunctionWnd* QX_FunctionBigWorldInterface::createEntryDialog() {
    return NSGameFunction::buildEntry<QX_NodeBigWorldEntry>(this);
}

QX_ResWindow* QX_FunctionBigWorldInterface::createFunctionDialog() { return QX_LayerWorld::create(); }

void QX_FunctionBigWorldInterface::onEntryClicked(kite::Object*) {
    if (QX_ResWindow* window = createFunctionDialog()) replaceMainSceneLayer(window);
}
