/*
 * Builds one button of the activity list, with a layout chosen by the bound feature. init() reads
 * the data source to make that choice, so setDataSource() has to be called before it to have an
 * effect on the layout. setSelect() switches the button between its chosen and clickable states.
 * getCellSize() measures a temporary button without a data source, so the cached size is that of
 * the default layout, whatever layout a real button uses.
 */
#include "QX_NodeSubActivatyEntry.h"

#include <string>

#include "CCFunctionInterface.h"
#include "NSGameHelperNodes.h"
#include "QX_ActivityFunction.h"
#include "QX_FunctionConfigure.h"
#include "QX_FunctionEntranceWnd.h"
#include "QX_FunctionItem.h"
#include "kite/base/Singletons.h"
#include "kite/layout/LayoutReader.h"
#include "kite/ui/Menu.h"

namespace {
// A negative width means that the size has not been measured yet.
kite::Size g_cellSize(-1, -1);
// Stays true after a reset, so the reset callback is registered only once.
bool g_cellSizeReset = false;
}  // namespace

const kite::LayoutDeclaration& QX_NodeSubActivatyEntry::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_NodeSubActivatyEntry>()
                                                    .member("m_pName", &QX_NodeSubActivatyEntry::m_pName)
                                                    .member("size", &QX_NodeSubActivatyEntry::size)
                                                    .member("m_pIcon", &QX_NodeSubActivatyEntry::m_pIcon)
                                                    .member("m_pMenuItem", &QX_NodeSubActivatyEntry::m_pMenuItem)
                                                    .on("onEventClick")
                                                    .member("m_pNodeTre", &QX_NodeSubActivatyEntry::m_pNodeTre)
                                                    .member("m_pTreNumber", &QX_NodeSubActivatyEntry::m_pTreNumber)
                                                    .member("m_pNodeEffect", &QX_NodeSubActivatyEntry::m_pNodeEffect)
                                                    .member("m_pChoose", &QX_NodeSubActivatyEntry::m_pChoose)
                                                    .member("menu", &QX_NodeSubActivatyEntry::menu)
                                                    .menuHandler("onEventClick", &QX_NodeSubActivatyEntry::onEventClick)
                                                    .build();
    return decl;
}

QX_NodeSubActivatyEntry::QX_NodeSubActivatyEntry() = default;
QX_NodeSubActivatyEntry::~QX_NodeSubActivatyEntry() = default;

void QX_NodeSubActivatyEntry::readLayout(const char* file) {
    if (kite::Node* root = loadResource(file)) addChild(root);
    // The member is declared as a plain node, so the cast finds out whether it is a menu; a
    // missing node or one of another type is skipped.
    if (kite::Menu* m = dynamic_cast<kite::Menu*>(menu.get())) m->setSwallowsTouches(false);
    NSGameHelper::setShown(m_pChoose, false);
    NSGameHelper::setShown(m_pNodeEffect, false);
}

bool QX_NodeSubActivatyEntry::init() {
    if (!CCFunctionWnd::init()) return false;
    // The function type can be read only from a CCFunctionInterface. With no data source the cast
    // gives null, item stays null and the default layout is read.
    NSGameFunction::CCFunctionInterface* function =
        dynamic_cast<NSGameFunction::CCFunctionInterface*>(getDataSource());
    QX_FunctionItem* item = function ? QX_FunctionEntranceWnd::functionItemOf(function->getFunctionType()) : nullptr;
    if (item != nullptr) {
        const std::string layout = item->getActivateCcbi();
        // An empty or refused name loads nothing, yet init() still succeeds, so the layout members
        // can be null in an initialised button.
        if (!layout.empty() && QX_FunctionConfigure::isSafeResourceName(layout, "QX_NodeSubActivatyEntry"))
            readLayout(layout.c_str());
    } else {
        readLayout(kLayout);
    }
    return true;
}

bool QX_NodeSubActivatyEntry::setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) {
    // Null fails this cast as well, so it cannot be used to clear the binding; a refused source
    // leaves the earlier one in place.
    if (dynamic_cast<QX_ActivityFunction*>(dataSource) == nullptr) return false;
    storeDataSource(dataSource);
    return true;
}

kite::ObjectHandler QX_NodeSubActivatyEntry::onResolveMenuHandler(kite::Object* target, const char* handlerName) {
    if (target != this || handlerName == nullptr) return nullptr;
    return declaration().menuHandler(handlerName);
}

// The weak reference does not keep the hub alive, so callers of getMainWnd() must test for null
// each time.
void QX_NodeSubActivatyEntry::setMainWnd(QX_ActivityHub* hub) { hub_ = hub; }
QX_ActivityHub* QX_NodeSubActivatyEntry::getMainWnd() const { return hub_.get(); }

void QX_NodeSubActivatyEntry::setSelect(bool selected) {
    // The chosen button is disabled, so clicking it again does nothing. Its name gives way to the
    // choice mark and comes back on setSelect(false).
    NSGameHelper::setEnabled(m_pMenuItem, !selected);
    NSGameHelper::setShown(m_pChoose, selected);
    NSGameHelper::setShown(m_pName, !selected);
}

kite::Size QX_NodeSubActivatyEntry::getCellSize() {
    if (!g_cellSizeReset) {
        g_cellSizeReset = true;
        kite::Singletons::registerReset("QX_NodeSubActivatyEntry", [] { QX_NodeSubActivatyEntry::resetCellSize(); });
    }
    if (g_cellSize.width < 0) {
        // The probe is owned by this block and released at its end.
        auto probe = kite::RefPtr<QX_NodeSubActivatyEntry>::adopt(new QX_NodeSubActivatyEntry());
        // When no size node is bound the width stays -1, so (-1, -1) is returned and the next call
        // tries again.
        if (probe->init() && probe->size) g_cellSize = probe->size->contentSize();
    }
    return g_cellSize;
}

// The negative width makes the next getCellSize() measure afresh.
void QX_NodeSubActivatyEntry::resetCellSize() { g_cellSize = kite::Size(-1, -1); }
