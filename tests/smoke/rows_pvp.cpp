// Smoke rows of the PvP windows: the team comparison layers and their pet row;
// the arena's main window per tab, its opponent list and rows, the top-eight
// list and its report row; and, while it stands empty, the mail list.
#include "DailyRewardValue.h"
#include "LoopbackGameServer.h"
#include "QX_Championship.h"
#include "QX_ChampionshipFunctionDialog.h"
#include "QX_DataPVPMgr.h"
#include "QX_DataPVPRank.h"
#include "QX_DataTeamCompare.h"
#include "QX_EventData.h"
#include "QX_EventHarm.h"
#include "QX_EventMgr.h"
#include "QX_FunctionMgr.h"
#include "QX_ItemMgr.h"
#include "QX_LayerPVPRanking.h"
#include "QX_LyaerReportTop8.h"
#include "QX_MailList.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeLuckyPlayer.h"
#include "QX_NodePVPInfo.h"
#include "QX_NodeReportBox.h"
#include "QX_NodeResearchInstituteEntry.h"
#include "QX_NodeRocketTeamDamage.h"
#include "QX_NodeRocketTeamPreReport.h"
#include "QX_NodeRocketTeamReport.h"
#include "QX_NodeTeamCompare_Old.h"
#include "QX_PetData.h"
#include "QX_RoleData.h"
#include "QX_SceneTeamCompare.h"
#include "QX_SceneTeamCompare_Old.h"
#include "SmokeTable.h"
#include "kite/base/ObjectArray.h"

namespace {

// Another player's team of two pets.
kite::RefPtr<QX_DataTeamCompare> otherTeam() {
    // adopt() takes over the reference made by new, so the record goes away with its last RefPtr.
    // Callers that pass otherTeam().get() hold it only to the end of that statement; a window that
    // reads the record later needs its own reference.
    auto record = kite::RefPtr<QX_DataTeamCompare>::adopt(new QX_DataTeamCompare());
    // The same id 9 opens the body that detailAnswer() sends, so change both together.
    record->setRoleID(9);
    record->setRoleName("对手");
    for (unsigned short type : {1001, 1002}) {
        QX_PetData* pet = new QX_PetData();
        pet->setPetTypeID(type);
        // The array takes over the reference from new, so there is no release() here, unlike with
        // a plain addObject().
        record->getPetArray()->adoptObject(pet);
    }
    return record;
}

// The formation detail of one pet (1001), answered to 10442.
void detailAnswer(LoopbackGameServer& s) {
    // One request 10442 gets one frame 10443, whose body the lambda writes. Fields carry no names,
    // only order and width: a write added, dropped or widened shifts all that the client reads
    // after it.
    s.on(10442, LoopbackGameServer::Script().send(LoopbackGameServer::message(10443, [](QX_MsgBuffer& b) {
        b.writeU32(9);
        // The length counts bytes, not characters: two characters of three UTF-8 bytes each give
        // 6, without the closing null. Change it with the name.
        b.Write("对手", 6);
        b.writeU16(0);
        b.WriteUINT64(0);
        b.writeU16(1);
        b.WriteUINT64(11);
        // Writes three 16-bit values. 1001 is the type of the first pet in otherTeam(); the second
        // pet, 1002, does not appear in this answer.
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

// Each call builds a record of its own, so the two sides are separate objects with equal content:
// role 9 with pets 1001 and 1002. No server answer is scripted for this row.
QX_SMOKE_WINDOW(QX_SceneTeamCompare, "beside a second record", [](smoke::Context&) -> kite::Node* {
    return QX_SceneTeamCompare::create(otherTeam().get(), otherTeam().get());
});

QX_SMOKE_WINDOW(QX_SceneTeamCompare_Old, "", [](smoke::Context&) -> kite::Node* {
    return QX_SceneTeamCompare_Old::create(otherTeam().get());
});

QX_SMOKE_WINDOW(QX_NodeTeamCompare_Old, "", [](smoke::Context&) -> kite::Node* {
    // A local holds the team, since the pet below is a bare pointer into its array. The hold ends
    // when this function returns; from then on the pet lives only if the row keeps it.
    kite::RefPtr<QX_DataTeamCompare> team = otherTeam();
    QX_NodeTeamCompare_Old* row =
        QX_NodeTeamCompare_Old::create(static_cast<QX_PetData*>(team->getPetArray()->objectAtIndex(0)), kite::Point(), 0);
    // Set after creation, and equal to the id in the scripted 10443, so that the answer names this
    // row's player.
    if (row) row->setRoleID(9);
    return row;
}).serverAnswers(detailAnswer);

// ---- The arena windows
namespace {

// Writes one opponent row. Both the scripted 10802 and arenaRows() use it, so the row layout is
// kept in one place and the two lists cannot drift apart.
void writeArenaRow(QX_MsgBuffer& b, unsigned int roleId, unsigned short rank) {
    b.writeU32(roleId);
    b.writeU8(1);
    b.writeU8(30);
    b.writeU8(1);
    b.Write("对手", 6);
    b.WriteUINT64(1000);
    b.writeU16(rank);
    b.writeU32(0);
}

// The arena list of own rank 16 (rows at 11, 15 and 17) answered to 10801, the
// top-eight list of two entries to 10806 and an expired replay to 10809.
void arenaAnswers(LoopbackGameServer& s) {
    s.on(10801, LoopbackGameServer::Script().send(LoopbackGameServer::message(10802, [](QX_MsgBuffer& b) {
        b.writeU16(16);
        // The count must equal the number of writeArenaRow() calls below it. Role ids here are
        // 2000 plus the rank, while arenaRows() uses 3000 plus the rank, which tells the two
        // sources apart.
        b.writeU16(3);
        writeArenaRow(b, 2011, 11);
        writeArenaRow(b, 2015, 15);
        writeArenaRow(b, 2017, 17);
    })));
    s.on(10806, LoopbackGameServer::Script().send(LoopbackGameServer::message(10807, [](QX_MsgBuffer& b) {
        b.writeU16(2);
        // Starts at 1, so the two entries carry the numbers 1, 2, 901 and 2, 3, 902. The loop
        // bound has to match the count written before it.
        for (unsigned short i = 1; i <= 2; ++i) {
            b.Write("甲", 3);
            b.Write("乙", 3);
            b.writeU16(i);
            b.writeU16(i + 1);
            b.WriteUINT64(900 + i);
            b.writeU32(1700000000);
        }
    })));
    s.on(10809, LoopbackGameServer::Script().send(LoopbackGameServer::frame(10810, {2})));
    // The report list of table 4, empty (its answer takes the waiting indicator off).
    s.on(11501, LoopbackGameServer::Script().send(LoopbackGameServer::frame(11502, {4, 1, 0, 0, 0, 0})));
}

// Opens the arena through the function registry and then calls the tab's own click handler, so a
// tab is reached as by a press. kOpponents has no branch: the window is returned as it opens. The
// result is null when the function is not found or its dialog is of another class.
QX_ChampionshipFunctionDialog* arenaWindow(smoke::Context& c, int tab) {
    c.useFixture("config/functions.xml");
    c.useFixture("config/description/config.xml");
    c.useFixture("config/description/email_description.xml");
    // A fresh mail manager, as after loading: its report list is not fetched yet.
    QX_MailData::destroyInstance();
    // The sign-in reward of kind 1 not yet taken: the reward button is on (made once: the
    // item manager keeps it from the first run on).
    kite::ObjectArray* daily = QX_ItemMgr::getInstance()->getDailyRewardArray();
    if (daily->count() == 0) {
        DailyRewardValue* reward = DailyRewardValue::create();
        reward->setType(1);
        daily->addObject(reward);
    }
    NSGameFunction::CCFunctionInterface* function = nullptr;
    QX_FunctionMgr::getInstance()->queryFunctionByType(QX_Championship::kFunctionType, &function);
    auto* window = function ? dynamic_cast<QX_ChampionshipFunctionDialog*>(function->createFunctionDialog()) : nullptr;
    if (window == nullptr) return nullptr;
    if (tab == QX_ChampionshipFunctionDialog::kReports) window->OnClickReport(nullptr);
    if (tab == QX_ChampionshipFunctionDialog::kTopEight) window->OnClickReportTop8(nullptr);
    return window;
}

// The manager's list of own rank 16 with rows at the ranks given (fightable as the rule says).
void arenaRows(std::initializer_list<unsigned short> ranks) {
    // Builds the same body as the scripted 10802, own rank, row count and rows, but gives it
    // straight to the manager's receive method, with no server involved.
    QX_MsgBuffer b;
    b.writeU16(16);
    b.writeU16(static_cast<unsigned short>(ranks.size()));
    for (unsigned short r : ranks) writeArenaRow(b, 3000u + r, r);
    QX_DataPVPMgr::getInstance()->recvpvp_get_list(&b);
}

// A roleId of 0 means "derive it from the rank": rank 17 gives 3017, as in arenaRows(). The
// fightable flag is taken as given and not checked against the rank.
QX_NodePVPInfo* arenaRow(unsigned short rank, bool fightable, unsigned int roleId = 0) {
    QX_DataPVPRank* row = QX_DataPVPRank::create();
    row->setRoleID(roleId ? roleId : 3000u + rank);
    row->setRoleRank(rank);
    row->setName("对手");
    return QX_NodePVPInfo::create(row, fightable);
}

}  // namespace

QX_SMOKE_WINDOW(QX_ChampionshipFunctionDialog, "opponents", [](smoke::Context& c) -> kite::Node* {
    return arenaWindow(c, QX_ChampionshipFunctionDialog::kOpponents);
}).serverAnswers(arenaAnswers);
QX_SMOKE_WINDOW(QX_ChampionshipFunctionDialog, "reports", [](smoke::Context& c) -> kite::Node* {
    return arenaWindow(c, QX_ChampionshipFunctionDialog::kReports);
}).serverAnswers(arenaAnswers);
QX_SMOKE_WINDOW(QX_ChampionshipFunctionDialog, "top eight", [](smoke::Context& c) -> kite::Node* {
    return arenaWindow(c, QX_ChampionshipFunctionDialog::kTopEight);
}).serverAnswers(arenaAnswers);

// The manager is filled before the layer is created. The scripted answer to 10801 differs from
// these rows: it has ranks 11, 15 and 17 with ids from 2011, and no rank 20.
QX_SMOKE_WINDOW(QX_LayerPVPRanking, "given rows", [](smoke::Context&) -> kite::Node* {
    arenaRows({11, 15, 17, 20});
    return QX_LayerPVPRanking::create(kite::Size(600, 500));
}).serverAnswers(arenaAnswers);

QX_SMOKE_WINDOW(QX_NodePVPInfo, "first", [](smoke::Context&) -> kite::Node* { return arenaRow(1, false); });
QX_SMOKE_WINDOW(QX_NodePVPInfo, "second", [](smoke::Context&) -> kite::Node* { return arenaRow(2, true); });
QX_SMOKE_WINDOW(QX_NodePVPInfo, "third", [](smoke::Context&) -> kite::Node* { return arenaRow(3, false); });
// Rank 7 stands for the whole band from 4 to 10.
QX_SMOKE_WINDOW(QX_NodePVPInfo, "fourth to tenth", [](smoke::Context&) -> kite::Node* { return arenaRow(7, true); });
QX_SMOKE_WINDOW(QX_NodePVPInfo, "unit", [](smoke::Context&) -> kite::Node* { return arenaRow(17, true); });
// The row carries the player's own UID and rank 16, the own rank used in the lists above. The UID
// must not be 0, or arenaRow() would put 3016 in its place.
QX_SMOKE_WINDOW(QX_NodePVPInfo, "the player's own", [](smoke::Context&) -> kite::Node* {
    return arenaRow(16, false, static_cast<unsigned int>(QX_RoleData::getInstance()->getUID()));
});

QX_SMOKE_WINDOW(QX_LyaerReportTop8, "given a body", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/description/config.xml");
    c.useFixture("config/description/email_description.xml");
    QX_LyaerReportTop8* list = QX_LyaerReportTop8::create();
    if (list == nullptr) return nullptr;
    QX_MsgBuffer b;
    // The entries have the layout of the scripted 10807, but i starts at 0 here, so the first
    // entry has zero in all its numbers.
    b.writeU16(3);
    for (unsigned short i = 0; i < 3; ++i) {
        b.Write("甲", 3);
        b.Write("乙", 3);
        b.writeU16(i);
        b.writeU16(i);
        b.WriteUINT64(i);
        b.writeU32(0);
    }
    // The buffer is a local, so setData() has to take what it needs before it returns.
    list->setData(&b);
    return list;
});

QX_SMOKE_WINDOW(QX_NodeReportBox, "", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/description/config.xml");
    c.useFixture("config/description/email_description.xml");
    QX_NodeReportBox* box = QX_NodeReportBox::create();
    if (box == nullptr) return nullptr;
    p_pvp_replay_info info;
    info.firstName = "甲";
    info.secondName = "乙";
    info.firstNumber = 3;
    box->setReportInfo(info);
    return box;
});

QX_SMOKE_WINDOW(QX_MailList, "arena reports", [](smoke::Context&) -> kite::Node* {
    QX_MailList* list = QX_MailList::create();
    if (list) list->setCurrentTable(kmMailsTableArena);
    return list;
});

// ---- The world-boss boards: the current ranking, the last raid won (with
// lucky players) and lost, and one lucky row.
namespace {

// Empties the list first, because it belongs to a record that outlives the window; otherwise lines
// would pile up from row to row. The first line bears the player's own name and the least harm: n
// = 3 gives 1000, 2000 and 3000, in rising order.
void bossLines(kite::ObjectArray* into, int n) {
    into->removeAllObjects();
    for (int i = 0; i < n; ++i) {
        QX_EventHarm* line = QX_EventHarm::create();
        line->setName(i == 0 ? QX_RoleData::getInstance()->getName() : "对手");
        line->setHarm(1000u * static_cast<unsigned>(i + 1));
        into->addObject(line);
    }
}

// Gives the manager's own record, not a copy. What one row writes is still there for the next, so
// each board row sets or empties the lists it shows before it creates its window.
QX_EventData* bossRecord() { return QX_EventMgr::getInstence()->rocketTeam(); }

}  // namespace

QX_SMOKE_WINDOW(QX_NodeRocketTeamReport, "", [](smoke::Context&) -> kite::Node* {
    bossRecord()->setMaxHp(100000);
    bossLines(bossRecord()->getHarmList(), 3);
    return QX_NodeRocketTeamReport::create(0);
});

QX_SMOKE_WINDOW(QX_NodeRocketTeamPreReport, "won", [](smoke::Context&) -> kite::Node* {
    QX_EventLastReport* report = bossRecord()->getEventLastReport();
    report->setBossMaxHp(100000);
    // Twelve lines run from 1000 to 12000, 78000 in all, which stays below the 100000 set as the
    // boss's maximum.
    bossLines(report->getHuaInfoList(), 12);
    report->getLuckyRoleList() = {"甲", "乙", "丙", "丁"};
    return QX_NodeRocketTeamPreReport::create(0);
});

// No flag says "lost": the row differs from the won one by its empty lists. Both must be cleared,
// since the won row may have filled them in the same record.
QX_SMOKE_WINDOW(QX_NodeRocketTeamPreReport, "lost", [](smoke::Context&) -> kite::Node* {
    QX_EventLastReport* report = bossRecord()->getEventLastReport();
    report->getHuaInfoList()->removeAllObjects();
    report->getLuckyRoleList().clear();
    return QX_NodeRocketTeamPreReport::create(0);
});

QX_SMOKE_WINDOW(QX_NodeLuckyPlayer, "", [](smoke::Context&) -> kite::Node* {
    QX_NodeLuckyPlayer* row = QX_NodeLuckyPlayer::create();
    if (row) row->setLuckyPlayerData("甲");
    return row;
});

// The research institute's station banner (the world boss's entry).
QX_SMOKE_WINDOW(QX_NodeResearchInstituteEntry, "", [](smoke::Context& c) { return smoke::functionEntry(c, 401); });

// A floating damage number over the raid boss.
QX_SMOKE_WINDOW(QX_NodeRocketTeamDamage, "", [](smoke::Context&) -> kite::Node* {
    return QX_NodeRocketTeamDamage::create(1234567, "对手");
});
