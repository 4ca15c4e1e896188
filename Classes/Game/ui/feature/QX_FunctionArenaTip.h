// The arena's variant of the unlock tip: a full-screen touch blocker under the
// layout; go returns home and pops the tip from the window stack, close pops it.
// Nothing in the game creates it.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/LayoutInterfaces.h"

namespace NSGameFunction {
class CCFunctionInterface;
}

class QX_FunctionArenaTip : public QX_ResWindow,
                            public kite::LayoutHandlerResolver,
                            public kite::DeclaredLayout<QX_FunctionArenaTip> {
public:
    // The autoreleased tip, or null when the layout cannot be read.
    static QX_FunctionArenaTip* create(const char* layout);
    ~QX_FunctionArenaTip() override;
    virtual bool init(const char* layout);
    using QX_ResWindow::init;

    void setFunctionInterface(NSGameFunction::CCFunctionInterface* function);
    NSGameFunction::CCFunctionInterface* getFunctionInterface() const;

    void onGoIndexClick(kite::Object* sender);
    void onCloseClick(kite::Object* sender);

    kite::ObjectHandler onResolveMenuHandler(kite::Object* target, const char* handlerName) override;
    static const kite::LayoutDeclaration& declaration();

private:
    kite::WeakRef<NSGameFunction::CCFunctionInterface> function_;
};
