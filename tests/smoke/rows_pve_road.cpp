// Smoke rows of the trainer road (its main window and map as the interface
// builds them, the stage node in each look, the box node in each status and
// the banner) and of the big world map that lists the road's banner.
#include "CCFunctionInterface.h"
#include "QX_FunctionMgr.h"
#include "QX_FunctionTrainerRoad.h"
#include "QX_LayerWorld.h"
#include "QX_TrainerRoadConfigure.h"
#include "QX_TrainerRoadLayerMain.h"
#include "QX_TrainerRoadLayerMap.h"
#include "QX_TrainerRoadNode.h"
#include "QX_TrainerRoadNodeBox.h"
#include "QX_TrainerRoadNodeEntry.h"
#include "QX_TrainerRoadNodePass.h"
#include "SmokeTable.h"

namespace {

// Both fixtures are requested before the function manager is first touched here, so keep that
// order when adding another. The manager's return value is dropped: the call is made for its
// effect alone, and the road is then read from current(). Callers that use the result as an object
// test it for null first.
QX_FunctionTrainerRoad* road(smoke::Context& c) {
    c.useFixture("config/functions.xml");
    c.useFixture("config/trainer_road.xml");
    QX_FunctionMgr::getInstance();
    return QX_FunctionTrainerRoad::current();
}

// Builds a node for the first configured stage only, then sets its look from the pair of status
// and current. With status 0 the flag decides: true gives the "current" row, false the "locked"
// one. An empty stage table yields null instead of indexing stages[0].
kite::Node* stage(smoke::Context& c, int status, bool current) {
    // Called for the fixtures and the manager; the road itself is not needed here.
    road(c);
    const auto& stages = QX_TrainerRoadConfigure::getInstance()->getDungeons();
    if (stages.empty()) return nullptr;
    QX_TrainerRoadNodePass* node = QX_TrainerRoadNodePass::create(stages[0].get());
    if (node != nullptr) node->setStatus(status, current);
    return node;
}

// Same steps as stage(), but over the box table and with no current flag.
kite::Node* box(smoke::Context& c, int status) {
    road(c);
    const auto& boxes = QX_TrainerRoadConfigure::getInstance()->getBox();
    if (boxes.empty()) return nullptr;
    QX_TrainerRoadNodeBox* node = QX_TrainerRoadNodeBox::create(boxes[0].get());
    if (node != nullptr) node->setStatus(status);
    return node;
}

}  // namespace

QX_SMOKE_WINDOW(QX_TrainerRoadLayerMain, "", [](smoke::Context& c) -> kite::Node* {
    QX_FunctionTrainerRoad* function = road(c);
    return function ? function->createFunctionDialog() : nullptr;
});
QX_SMOKE_WINDOW(QX_TrainerRoadLayerMap, "", [](smoke::Context& c) -> kite::Node* {
    return QX_TrainerRoadLayerMap::create(road(c));
});
// Skips road(), so this row requests no fixtures and hands the map a null road.
QX_SMOKE_WINDOW(QX_TrainerRoadLayerMap, "without a road", [](smoke::Context&) -> kite::Node* {
    return QX_TrainerRoadLayerMap::create(nullptr);
});
QX_SMOKE_WINDOW(QX_TrainerRoadNodeEntry, "", [](smoke::Context& c) -> kite::Node* {
    QX_FunctionTrainerRoad* function = road(c);
    return function ? function->createEntryDialog() : nullptr;
});
QX_SMOKE_WINDOW(QX_TrainerRoadNodePass, "current", [](smoke::Context& c) { return stage(c, 0, true); });
QX_SMOKE_WINDOW(QX_TrainerRoadNodePass, "locked", [](smoke::Context& c) { return stage(c, 0, false); });
QX_SMOKE_WINDOW(QX_TrainerRoadNodePass, "passed", [](smoke::Context& c) { return stage(c, 1, false); });
QX_SMOKE_WINDOW(QX_TrainerRoadNodePass, "box taken", [](smoke::Context& c) { return stage(c, 2, false); });
// Box statuses are numbered apart from stage statuses: 0 is ready and 1 is not yet, while 1 on a
// stage means passed.
QX_SMOKE_WINDOW(QX_TrainerRoadNodeBox, "ready", [](smoke::Context& c) { return box(c, 0); });
QX_SMOKE_WINDOW(QX_TrainerRoadNodeBox, "not yet", [](smoke::Context& c) { return box(c, 1); });
QX_SMOKE_WINDOW(QX_TrainerRoadNodeBox, "taken", [](smoke::Context& c) { return box(c, 2); });
// The nodes' shared base, as a stage and as a box.
QX_SMOKE_WINDOW(QX_TrainerRoadNode, "a stage", [](smoke::Context& c) { return stage(c, 0, true); });
QX_SMOKE_WINDOW(QX_TrainerRoadNode, "a box", [](smoke::Context& c) { return box(c, 0); });

QX_SMOKE_WINDOW(QX_LayerWorld, "", [](smoke::Context& c) -> kite::Node* {
    // Sets up the road before the world map is created, since the map lists its banner.
    road(c);
    return QX_LayerWorld::create();
});
