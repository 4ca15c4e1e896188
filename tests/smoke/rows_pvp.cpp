// Smoke rows of the PvP windows: the team comparison layers and their pet row.
#include "LoopbackGameServer.h"
#include "QX_DataTeamCompare.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeTeamCompare_Old.h"
#include "QX_PetData.h"
#include "QX_SceneTeamCompare.h"
#include "QX_SceneTeamCompare_Old.h"
#include "SmokeTable.h"
#include "kite/base/ObjectArray.h"

namespace {

// Another player's team of two pets.
kite::RefPtr<QX_DataTeamCompare> otherTeam() {
    auto record = kite::RefPtr<QX_DataTeamCompare>::adopt(new QX_DataTeamCompare());
    record->setRoleID(9);
    record->setRoleName("对手");
    for (unsigned short type : {1001, 1002}) {
        QX_PetData* pet = new QX_PetData();
        pet->setPetTypeID(type);
        record->getPetArray()->adoptObject(pet);
    }
    return record;
}

// The formation detail of one pet (1001), answered to 10442.
void detailAnswer(LoopbackGameServer& s) {
    s.on(10442, LoopbackGameServer::Script().send(LoopbackGameServer::message(10443, [](QX_MsgBuffer& b) {
        b.writeU32(9);
        b.Write("对手", 6);
        b.writeU16(0);
        b.WriteUINT64(0);
        b.writeU16(1);
        b.WriteUINT64(11);
        for (unsigned short v : {1001, 3, 20}) b.writeU16(v);
        b.writeU32(100);
        b.writeU32(1000);
        b.WriteUINT64(500);
        b.WriteUINT64(0);
        for (int i = 0; i < 2; ++i) b.writeU16(0);
        for (unsigned short v : {10, 20, 0}) b.writeU16(v);
    })));
}

}  // namespace

QX_SMOKE_WINDOW(QX_SceneTeamCompare, "", [](smoke::Context&) -> kite::Node* {
    return QX_SceneTeamCompare::create(otherTeam().get());
}).serverAnswers(detailAnswer);

QX_SMOKE_WINDOW(QX_SceneTeamCompare, "beside a second record", [](smoke::Context&) -> kite::Node* {
    return QX_SceneTeamCompare::create(otherTeam().get(), otherTeam().get());
});

QX_SMOKE_WINDOW(QX_SceneTeamCompare_Old, "", [](smoke::Context&) -> kite::Node* {
    return QX_SceneTeamCompare_Old::create(otherTeam().get());
});

QX_SMOKE_WINDOW(QX_NodeTeamCompare_Old, "", [](smoke::Context&) -> kite::Node* {
    kite::RefPtr<QX_DataTeamCompare> team = otherTeam();
    QX_NodeTeamCompare_Old* row =
        QX_NodeTeamCompare_Old::create(static_cast<QX_PetData*>(team->getPetArray()->objectAtIndex(0)), kite::Point(), 0);
    if (row) row->setRoleID(9);
    return row;
}).serverAnswers(detailAnswer);
