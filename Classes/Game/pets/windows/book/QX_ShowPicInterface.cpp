/*
 * Connects the picture book to the feature system by making its entrance button and its window; on
 * a click, a window that cannot be created leaves the scene unchanged.
 */
#include "QX_ShowPicInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_LayerShowPic.h"
#include "QX_NodeShowPicEntry.h"

NSGameFunction::CCFunctionWnd* QX_ShowPicInterface::createEntryDialog() { return NSGameFunction::buildEntry<QX_NodeShowPicEntry>(this); }

QX_ResWindow* QX_ShowPicInterface::createFunctionDialog() { return QX_LayerShowPic::create(QX_LayerShowPic::kPets); }

void QX_ShowPicInterface::onEntryClicked(kite::Object*) {
    if (QX_LayerShowPic* window = QX_LayerShowPic::create(QX_LayerShowPic::kPets)) replaceMainSceneSubLayer(window);
}
