// Smoke rows of the home scene: the entrance kinds (as the feature registry
// builds them), the command bar, the home window, the command lists, the flip
// windows and the home layer.
#include "CCFunctionInterface.h"
#include "QX_CommandFormation.h"
#include "QX_ConfigActivatyInterface.h"
#include "QX_FunctionEntranceWnd.h"
#include "QX_FunctionMgr.h"
#include "QX_FunctionPveMain.h"
#include "QX_FunctionPvpMain.h"
#include "QX_LayerCommand.h"
#include "QX_LayerFlipFunctionWnd.h"
#include "QX_LayerFlipWindow.h"
#include "QX_LayerFriend.h"
#include "QX_LayerHome.h"
#include "QX_LayerPetCommand.h"
#include "QX_NodeBannerEntry.h"
#include "QX_NodeHoverEntry.h"
#include "QX_NodeSubActivatyEntry.h"
#include "QX_SceneMain.h"
#include "SmokeTable.h"
#include "kite/scene/Scene.h"

namespace {

// The entrance the registry's interface of a type builds.
kite::Node* entryOf(smoke::Context& c, int type) {
    c.useFixture("config/functions.xml");
    NSGameFunction::CCFunctionInterface* function = nullptr;
    if (!QX_FunctionMgr::getInstance()->queryFunctionByType(type, &function)) return nullptr;
    return function->createEntryDialog();
}

class PageTurner : public QX_LayerFlipFunctionWnd {
public:
    KITE_CREATE(PageTurner)
    void onFlipLeft() override {}
    void onFlipRight() override {}
};

}  // namespace

QX_SMOKE_WINDOW(QX_FunctionEntranceWnd, "compose entrance button", [](smoke::Context& c) { return entryOf(c, 201); });
QX_SMOKE_WINDOW(QX_FunctionEntranceWnd, "home command entrance", [](smoke::Context& c) { return entryOf(c, 301); })
    .scene(smoke::homeScene);
QX_SMOKE_WINDOW(QX_FunctionEntranceWnd, "backpack command entrance", [](smoke::Context& c) { return entryOf(c, 205); });
QX_SMOKE_WINDOW(QX_FunctionEntranceWnd, "formation command entrance", [](smoke::Context& c) { return entryOf(c, 302); });
QX_SMOKE_WINDOW(QX_FunctionEntranceWnd, "friends command entrance", [](smoke::Context& c) { return entryOf(c, 306); });
QX_SMOKE_WINDOW(QX_FunctionEntranceWnd, "big-world entry unit", [](smoke::Context& c) { return entryOf(c, 305); });
QX_SMOKE_WINDOW(QX_NodeHoverEntry, "mail icon", [](smoke::Context& c) { return entryOf(c, 105); });
QX_SMOKE_WINDOW(QX_NodeHoverEntry, "gift icon", [](smoke::Context& c) { return entryOf(c, 110); });
QX_SMOKE_WINDOW(QX_NodeHoverEntry, "coin-change icon", [](smoke::Context& c) { return entryOf(c, 108); });
QX_SMOKE_WINDOW(QX_NodeHoverEntry, "activity hub icon", [](smoke::Context& c) { return entryOf(c, 102); });
QX_SMOKE_WINDOW(QX_NodeHoverEntry, "month-card icon", [](smoke::Context& c) { return entryOf(c, 111); });
QX_SMOKE_WINDOW(QX_NodeHoverEntry, "king icon", [](smoke::Context& c) { return entryOf(c, 407); });
QX_SMOKE_WINDOW(QX_NodeBannerEntry, "crystal tower", [](smoke::Context& c) { return entryOf(c, 402); });
QX_SMOKE_WINDOW(QX_NodeBannerEntry, "arena", [](smoke::Context& c) { return entryOf(c, 403); });

QX_SMOKE_WINDOW(QX_LayerCommand, "", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/functions.xml");
    return QX_LayerCommand::create();
});
QX_SMOKE_WINDOW(QX_LayerHome, "over the home scene", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/functions.xml");
    return QX_LayerHome::create();
}).scene(smoke::homeScene);
QX_SMOKE_WINDOW(QX_FunctionPveMain, "", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/functions.xml");
    QX_FunctionPveMain* list = QX_FunctionPveMain::create();
    if (list != nullptr) {
        c.scene()->addChild(list, QX_SceneMain::kListZ);
        list->onOpen();
    }
    return list;
});
QX_SMOKE_WINDOW(QX_FunctionPvpMain, "", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/functions.xml");
    return QX_FunctionPvpMain::create();
});
QX_SMOKE_WINDOW(QX_LayerFlipWindow, "", [](smoke::Context& c) -> kite::Node* {
    QX_LayerFlipWindow* flip = QX_LayerFlipWindow::create();
    flip->setDelta(100);
    flip->setCallBack(c.sink(), KITE_CALL(smoke::Sink::onCall), KITE_CALL(smoke::Sink::onCall));
    return flip;
});
QX_SMOKE_WINDOW(QX_LayerFlipFunctionWnd, "", [](smoke::Context&) -> kite::Node* { return PageTurner::create(); });
QX_SMOKE_WINDOW(QX_SceneMain, "the home layer", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/functions.xml");
    QX_SceneMain* home = QX_SceneMain::create(c.scene());
    if (home != nullptr) c.scene()->addChild(home, 0, QX_SceneMain::kHomeLayerTag);
    return home;
});
QX_SMOKE_WINDOW(QX_NodeSubActivatyEntry, "festival button", [](smoke::Context& c) { return entryOf(c, 601); });
QX_SMOKE_WINDOW(QX_NodeSubActivatyEntry, "Valentine's day button", [](smoke::Context& c) { return entryOf(c, 602); });
QX_SMOKE_WINDOW(QX_NodeSubActivatyEntry, "configured activity button", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/functions.xml");
    NSGameFunction::CCFunctionInterface* function = nullptr;
    if (!QX_FunctionMgr::getInstance()->queryFunctionByType(504, &function)) return nullptr;
    QX_ConfigActivatyInterface* configured = dynamic_cast<QX_ConfigActivatyInterface*>(function);
    return configured ? configured->createEntryDialog(7) : nullptr;
});
// The windows the formation and friends commands open (their pages are still to come).
QX_SMOKE_WINDOW(QX_LayerPetCommand, "formation, equipment page", [](smoke::Context&) -> kite::Node* {
    return QX_LayerPetCommand::create(QX_CommandFormation::kClickWindowMode);
});
QX_SMOKE_WINDOW(QX_LayerFriend, "friends, page 0", [](smoke::Context&) -> kite::Node* { return QX_LayerFriend::create(false); });
