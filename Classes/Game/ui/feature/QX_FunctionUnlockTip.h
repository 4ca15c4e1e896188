// What the unlock tips of a feature share: a popup laid out by a layout of the
// feature's function item (its name refused when absolute or leaving the
// search paths), a go button ("onGoIndexClick") and a close button
// ("onCloseClick"), and the feature interface it was made for, held by a weak
// handle: the registry may destroy its interfaces while the tip is still on
// screen. Each kind of tip answers the two buttons its own way.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/LayoutInterfaces.h"

namespace NSGameFunction {
class CCFunctionInterface;
}

class QX_FunctionUnlockTip : public QX_ResWindow,
                             public kite::LayoutHandlerResolver,
                             public kite::DeclaredLayout<QX_FunctionUnlockTip> {
public:
    ~QX_FunctionUnlockTip() override;

    void setFunctionInterface(NSGameFunction::CCFunctionInterface* function);
    // The bound interface while it lives.
    NSGameFunction::CCFunctionInterface* getFunctionInterface() const;

    virtual void onGoIndexClick(kite::Object* sender) = 0;
    virtual void onCloseClick(kite::Object* sender) = 0;

    kite::ObjectHandler onResolveMenuHandler(kite::Object* target, const char* handlerName) override;
    static const kite::LayoutDeclaration& declaration();

protected:
    // The base window, then (with a touch blocker under it when `blocked`) the
    // layout; false for a null or refused name (logged under `who`) or a layout
    // that cannot be read.
    bool initTip(const char* layout, const char* who, bool blocked);

    kite::WeakRef<NSGameFunction::CCFunctionInterface> function_;
};
