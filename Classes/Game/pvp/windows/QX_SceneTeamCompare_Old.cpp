/*
 * Builds the two-column comparison layer and puts it in a scene of its own. build() is the shared
 * first step: it keeps the record, loads the layout, and fills the labels and the other player's
 * column. It must run before init() fills the own column, whose node comes from that layout.
 * fillColumn() serves both columns; the role id it gets tells a row whose formation to ask for.
 */
#include "QX_SceneTeamCompare_Old.h"

#include "CCFunctionInterface.h"
#include "NSDebugSpace.h"
#include "NSGameHelperNodes.h"
#include "QX_Log.h"
#include "QX_NodeTeamCompare_Old.h"
#include "QX_PetData.h"
#include "QX_RoleData.h"
#include "QX_TeamData.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

// Built on the first call and shared by later layers. The strings are the layout's names and need
// not match the members: its onCloseClick runs onBackClicked here.
const kite::LayoutDeclaration& QX_SceneTeamCompare_Old::declaration() {
    typedef QX_SceneTeamCompare_Old C;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<C>()
                                                 .member("enemy_role_name", &C::enemy_role_name)
                                                 .member("enemy_role_power", &C::enemy_role_power)
                                                 .member("my_role_name", &C::my_role_name)
                                                 .member("my_role_power", &C::my_role_power)
                                                 .member("enemy_pos", &C::enemy_pos)
                                                 .size(120, 110)
                                                 .member("my_pos", &C::my_pos)
                                                 .size(120, 110)
                                                 .member("m_pNodeOtherLv", &C::m_pNodeOtherLv)
                                                 .member("m_pNodeSelfLv", &C::m_pNodeSelfLv)
                                                 .menuHandler("onCloseClick", &C::onBackClicked)
                                                 .controlHandler("onTeamClicked", &C::onTeamClicked)
                                                 .build();
    return d;
}

kite::Scene* QX_SceneTeamCompare_Old::wrap(QX_SceneTeamCompare_Old* layer, const char* name) {
    // The derived class passes the result of create() straight in, so a null layer has to stop
    // here, before addChild().
    if (layer == nullptr) return nullptr;
    kite::Scene* s = kite::Scene::create();
    s->addChild(layer, 0, kLayerTag);
    setTestScene(s, name);
    return s;
}

kite::Scene* QX_SceneTeamCompare_Old::scene(QX_DataTeamCompare* record, int kind) {
    QX_SceneTeamCompare_Old* layer = create(record);
    if (layer == nullptr) return nullptr;
    // Set only once create() has finished, so build() cannot depend on the kind.
    layer->kind_ = kind;
    return wrap(layer, "QX_SceneTeamCompare_Old");
}

void QX_SceneTeamCompare_Old::installTeamHooks() {
    QX_TeamData::oldComparisonScene.install([](QX_DataTeamCompare* record, int kind) { return scene(record, kind); });
}

bool QX_SceneTeamCompare_Old::init(QX_DataTeamCompare* record) {
    if (!build(record)) return false;
    // The player's six slots in order, empty ones left out so the rows stay packed.
    kite::RefPtr<kite::ObjectArray> own = kite::ObjectArray::create();
    QX_TeamData* team = QX_TeamData::getInstance();
    // fillColumn() places rows by list index, so the gaps must be closed here: pets in slots 0, 2
    // and 5 become rows 0, 1 and 2.
    for (int i = 0; i < QX_TeamData::kSlots; ++i)
        if (TeamDataStruct* slot = team->getTeamSlot(i))
            if (slot->pet) own->addObject(slot->pet.get());
    fillColumn(my_pos, my_pos ? my_pos->contentSize() : kite::Size(), own.get(),
               static_cast<unsigned int>(QX_RoleData::getInstance()->getUID()));
    return true;
}

bool QX_SceneTeamCompare_Old::build(QX_DataTeamCompare* record) {
    if (record == nullptr || !QX_ResWindow::init()) return false;
    record_ = record;
    // A copy taken now: getServerID() keeps its answer even if another server is viewed while this
    // layer is open.
    serverId_ = QX_TeamData::getInstance()->getLastServerID();
    // The layer goes on without a root, so the column nodes may still be null; their size is read
    // only after a check.
    if (kite::Node* root = loadResource(kLayoutFile)) addChild(root);
    QX_RoleData* role = QX_RoleData::getInstance();
    NSGameHelper::setFormattedText(enemy_role_power, "%llu", record->getRoleFightPower());
    NSGameHelper::setText(my_role_name, role->getName());
    NSGameHelper::setFormattedText(my_role_power, "%llu", QX_TeamData::getInstance()->getFightPower());
    fillColumn(enemy_pos, enemy_pos ? enemy_pos->contentSize() : kite::Size(), record->getPetArray(),
               record->getRoleID());
    NSGameHelper::setText(enemy_role_name, record->getRoleName());
    return true;
}

void QX_SceneTeamCompare_Old::fillColumn(kite::Node* column, const kite::Size& room, kite::ObjectArray* pets,
                                         unsigned int roleId) {
    if (column == nullptr || pets == nullptr) return;
    for (unsigned int i = 0; i < pets->count(); ++i) {
        QX_PetData* pet = static_cast<QX_PetData*>(pets->objectAtIndex(i));
        // Each row is centred in its own room, one room height below the last. With a room of 120
        // by 110, row 0 sits at (60, 55), row 1 at (60, -55) and row 2 at (60, -165).
        const kite::Point at(room.width / 2, room.height / 2 - static_cast<float>(i) * room.height);
        QX_NodeTeamCompare_Old* row = QX_NodeTeamCompare_Old::create(pet, at, 0);
        // The index still advances, so a pet without a row leaves its place empty.
        if (row == nullptr) continue;
        row->setRoleID(roleId);
        column->addChild(row);
    }
}

void QX_SceneTeamCompare_Old::onTeamClicked(kite::Object*, unsigned int) { QX_LOG("onTeamClicked."); }

void QX_SceneTeamCompare_Old::onBackClicked(kite::Object*) {
    // A second press before the scene is gone would otherwise pop the scene beneath as well.
    if (left_) return;
    left_ = true;
    kite::Director::getInstance()->popScene();
    NSGameFunction::CCFunctionInterface::removeUnusedResource();
}
