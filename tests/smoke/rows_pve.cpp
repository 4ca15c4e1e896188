// Smoke rows of the PvE modes: the trainer trove's window and banner, each as
// its interface in the feature registry builds it.
#include "CCFunctionInterface.h"
#include "QX_FunctionMgr.h"
#include "QX_LayerTrainerTrove.h"
#include "QX_NodeTrainerTroveEnter.h"
#include "SmokeTable.h"

namespace {

NSGameFunction::CCFunctionInterface* trove(smoke::Context& c) {
    c.useFixture("config/functions.xml");
    NSGameFunction::CCFunctionInterface* function = nullptr;
    QX_FunctionMgr::getInstance()->queryFunctionByType(408, &function);
    return function;
}

}  // namespace

QX_SMOKE_WINDOW(QX_LayerTrainerTrove, "", [](smoke::Context& c) -> kite::Node* {
    NSGameFunction::CCFunctionInterface* function = trove(c);
    return function ? function->createFunctionDialog() : nullptr;
});
QX_SMOKE_WINDOW(QX_NodeTrainerTroveEnter, "", [](smoke::Context& c) -> kite::Node* {
    NSGameFunction::CCFunctionInterface* function = trove(c);
    return function ? function->createEntryDialog() : nullptr;
});
