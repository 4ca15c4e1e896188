// Smoke rows of the battle field: the fighter node, the damage number, the
// must-kill banner, the battle layer with small records, and every result window.
#include "QX_DataPVPRank.h"
#include "QX_LayerResultBase.h"
#include "QX_LayerResultBoss.h"
#include "QX_LayerResultChangeCoin.h"
#include "QX_LayerResultChungGuan.h"
#include "QX_LayerResultCommonFight.h"
#include "QX_LayerResultPVPRanking.h"
#include "QX_LayerResultPve.h"
#include "QX_LayerResultRepLay.h"
#include "QX_LayerResultRoad.h"
#include "QX_LayerTrainerTroveResult.h"
#include "QX_NodeDamage.h"
#include "QX_NodeReplayPetUnite.h"
#include "QX_NodeShow.h"
#include "QX_NodeSkillsRead.h"
#include "QX_SceneGame.h"
#include "RewardTempleteValue.h"
#include "SResultData.h"
#include "SmokeTable.h"
#include "kite/base/ObjectArray.h"
#include "kite/scene/Scene.h"
#include "kite/services/SettingsStore.h"
#include "p_result_ranking.h"
#include "p_reward.h"
#include "recvfight.h"

namespace {

// The id is position + 10, so positions down to -10 still give a usable id: position 2 gives 12,
// position -6 gives 4. Lower positions would wrap to a huge number in the unsigned cast. Different
// positions within a record therefore mean different ids. hpMax is fixed at 1000, so callers keep
// hp at or below that.
p_fighter fighter(int8_t position, uint64_t hp, uint32_t sp) {
    p_fighter f;
    f.id = static_cast<uint64_t>(position + 10);
    f.typeId = 1001;
    f.position = position;
    f.hp = hp;
    f.hpMax = 1000;
    f.sp = sp;
    f.rank = 12;
    return f;
}

}  // namespace

QX_SMOKE_WINDOW(QX_NodeShow, "an unknown pet of the player's side", [](smoke::Context&) -> kite::Node* {
    // The fighter lives on the stack and its address is passed on, so that pointer is good only
    // until this builder returns.
    p_fighter f = fighter(2, 500, 120);
    return QX_NodeShow::createQX_NodeShow(&f, 0, nullptr);
});

QX_SMOKE_WINDOW(QX_NodeDamage, "a critical loss", [](smoke::Context&) -> kite::Node* {
    return QX_NodeDamage::create(-120, true);
});

QX_SMOKE_WINDOW(QX_NodeSkillsRead, "", [](smoke::Context&) -> kite::Node* {
    QX_NodeSkillsRead* banner = QX_NodeSkillsRead::create();
    // The pet and the skill text are set after creation, so the null check has to come first; a
    // failed create reaches the row as null.
    if (banner) banner->setCardTid(1001, 0, "必杀");
    return banner;
});

QX_SMOKE_WINDOW(QX_SceneGame, "a chapter battle with a boss", [](smoke::Context&) -> kite::Node* {
    recvfight* record = recvfight::create();
    // The ids come out as 11, 9, 4 and 10. Three fighters have plenty of hp, while the one at
    // position 0 has 1 of 1000. The record is filled completely before the battle layer receives
    // it.
    record->fighters = {fighter(1, 900, 0), fighter(-1, 800, 100), fighter(-6, 700, 0), fighter(0, 1, 0)};
    record->bossTag = "000001";
    record->setFightType(5);
    return QX_SceneGame::create(record);
});

// ---- Result windows, won and lost

namespace {

// The fighters are the same for any type and result, so a won and a lost row differ in the result
// value alone. The fighter at position 3 has 0 hp, which puts a fallen one in each record, even a
// won one.
recvfight* recordOf(int type, int8_t result) {
    recvfight* record = recvfight::create();
    record->fighters = {fighter(1, 900, 0), fighter(3, 0, 0), fighter(-2, 800, 0)};
    record->result = result;
    record->setFightType(type);
    return record;
}

// A new block is made on each call, so no two rows share one. It carries a single item view, two
// pieces of template 1001.
p_reward* blockOf() {
    p_reward* block = p_reward::create();
    block->experience = 120;
    block->coins = 300;
    block->stars = 2;
    block->previousLevel = 1;
    block->previousExperience = -1;
    p_item_view item;
    item.templateId = 1001;
    item.count = 2;
    block->views = {item};
    return block;
}

// Type and win are the parameters; names, numbers and rewards stay the same, so a lost result also
// carries the three rewards.
SResultData* resultOf(int type, unsigned char win) {
    SResultData* r = SResultData::create();
    r->type = type;
    r->win = win;
    r->attackerName = "对手";
    r->defenderName = "训练师";
    r->firstNumber = 300;
    r->secondNumber = 12;
    // The array has to exist before the loop below adds to it.
    r->rewards = kite::ObjectArray::create();
    // The braced numbers are ints and narrow to unsigned short one by one; the largest, 30007,
    // fits well below 65535.
    for (unsigned short id : {30007, 30006, 1001}) {
        RewardTempleteValue* v = RewardTempleteValue::create();
        v->setType(1);
        v->setValueID(id);
        v->setNumber(50);
        r->rewards->addObject(v);
    }
    return r;
}

// The ranks go from 25 to 10, a climb of 15 places, and stay so when win is 0: the lost row
// changes nothing but the flag.
p_result_ranking* rankingOf(unsigned char win) {
    p_result_ranking* r = p_result_ranking::create();
    r->win = win;
    // The target is made first, because the setters below write through it.
    r->target = QX_DataPVPRank::create();
    r->target->setRoleID(77);
    r->target->setName("对手");
    r->newRank = 10;
    r->oldRank = 25;
    r->gain = 40;
    return r;
}

}  // namespace

QX_SMOKE_WINDOW(QX_LayerResultBase, "", [](smoke::Context&) -> kite::Node* { return QX_LayerResultBase::create(); });
QX_SMOKE_WINDOW(QX_LayerResultPve, "won", [](smoke::Context&) -> kite::Node* {
    return QX_LayerResultPve::create(recordOf(1, 1), blockOf(), false);
});
QX_SMOKE_WINDOW(QX_LayerResultPve, "lost", [](smoke::Context&) -> kite::Node* {
    // A lost fight comes without a reward block, so this row covers the window's null path; the
    // last flag is also the opposite of the won row's.
    return QX_LayerResultPve::create(recordOf(1, 0), nullptr, true);
});
QX_SMOKE_WINDOW(QX_LayerResultChungGuan, "won", [](smoke::Context&) -> kite::Node* {
    return QX_LayerResultChungGuan::create(recordOf(6, 1), blockOf());
});
QX_SMOKE_WINDOW(QX_LayerResultChungGuan, "lost", [](smoke::Context&) -> kite::Node* {
    return QX_LayerResultChungGuan::create(recordOf(6, 0), nullptr);
});
QX_SMOKE_WINDOW(QX_LayerResultRoad, "won", [](smoke::Context&) -> kite::Node* {
    // Type and result are given twice, in the record and in the result data. The two calls must be
    // kept in step, here 12 and 1 in both.
    return QX_LayerResultRoad::create(recordOf(12, 1), resultOf(12, 1));
});
QX_SMOKE_WINDOW(QX_LayerResultRoad, "lost", [](smoke::Context&) -> kite::Node* {
    return QX_LayerResultRoad::create(recordOf(12, 0), resultOf(12, 0));
});
QX_SMOKE_WINDOW(QX_LayerResultBoss, "world boss won", [](smoke::Context&) -> kite::Node* {
    // 5000000000 is above 4294967295, the largest 32-bit unsigned value, so the row shows whether
    // the number survives in 64 bits.
    return QX_LayerResultBoss::create(100, 20, 1, 5000000000ull, 5);
});
QX_SMOKE_WINDOW(QX_LayerResultBoss, "boss lost, leaving by itself", [](smoke::Context&) -> kite::Node* {
    // The flag goes into the shared settings store before the window is made, so it is already
    // there for anything create reads.
    kite::SettingsStore::getInstance()->setBoolForKey(QX_LayerResultBoss::kAutoHulao, true);
    return QX_LayerResultBoss::create(100, 20, 0, 1234, 4);
});
QX_SMOKE_WINDOW(QX_LayerResultChangeCoin, "", [](smoke::Context&) -> kite::Node* {
    return QX_LayerResultChangeCoin::create(500, 50);
});
QX_SMOKE_WINDOW(QX_LayerResultPVPRanking, "won", [](smoke::Context&) -> kite::Node* {
    return QX_LayerResultPVPRanking::create(rankingOf(1));
});
QX_SMOKE_WINDOW(QX_LayerResultPVPRanking, "lost", [](smoke::Context&) -> kite::Node* {
    return QX_LayerResultPVPRanking::create(rankingOf(0));
});
QX_SMOKE_WINDOW(QX_LayerResultCommonFight, "rule fight won", [](smoke::Context&) -> kite::Node* {
    // One window class serves two kinds of fight, told apart by the type in the data: 11 in the
    // rule fight rows, 13 in the melee rows.
    return QX_LayerResultCommonFight::create(resultOf(11, 1));
});
QX_SMOKE_WINDOW(QX_LayerResultCommonFight, "rule fight lost", [](smoke::Context&) -> kite::Node* {
    return QX_LayerResultCommonFight::create(resultOf(11, 0));
});
QX_SMOKE_WINDOW(QX_LayerResultCommonFight, "melee won", [](smoke::Context&) -> kite::Node* {
    return QX_LayerResultCommonFight::create(resultOf(13, 1));
});
QX_SMOKE_WINDOW(QX_LayerResultCommonFight, "melee lost", [](smoke::Context&) -> kite::Node* {
    return QX_LayerResultCommonFight::create(resultOf(13, 0));
});
QX_SMOKE_WINDOW(QX_LayerResultRepLay, "over a replay", [](smoke::Context& c) -> kite::Node* {
    QX_SceneGame* battle = QX_SceneGame::create(recordOf(7, 1));
    // Beside the screen: its declared layout's buttons would lie under the window's.
    battle->setPosition(kite::Point(5000, 5000));
    // The battle joins the row's scene on its own, since the window is what the row returns.
    c.scene()->addChild(battle);
    QX_LayerResultRepLay* w = QX_LayerResultRepLay::create(battle);
    // The declared layout stacks every node at the corner: the pet icons' menus would cover the buttons.
    for (bool own : {true, false})
        if (w && w->getList(own)) w->getList(own)->setPosition(kite::Point(500, own ? 800 : 600));
    // By now the player's own list stands at (500, 800) and the other at (500, 600), 200 units
    // apart; a missing window or list was skipped.
    return w;
});
QX_SMOKE_WINDOW(QX_NodeReplayPetUnite, "fallen", [](smoke::Context&) -> kite::Node* {
    return QX_NodeReplayPetUnite::create(1001, 12, 1, true);
});
QX_SMOKE_WINDOW(QX_LayerTrainerTroveResult, "won", [](smoke::Context&) -> kite::Node* {
    return QX_LayerTrainerTroveResult::create(true, 800);
});
QX_SMOKE_WINDOW(QX_LayerTrainerTroveResult, "lost", [](smoke::Context&) -> kite::Node* {
    return QX_LayerTrainerTroveResult::create(false, 100);
});
QX_SMOKE_WINDOW(QX_SceneGame, "a replay with names and a replay kind", [](smoke::Context&) -> kite::Node* {
    // This factory returns a whole scene, not the layer under test, so the layer is then looked up
    // by its tag. The record is the same type 7 one as in the replay window's row.
    kite::Scene* s = QX_SceneGame::scene(recordOf(7, 1), "对手", "训练师", 99ull, 4, 0);
    kite::Node* layer = s ? s->childByTag(QX_SceneGame::kLayerTag) : nullptr;
    if (layer) layer->removeFromParent();  // the row's scene takes it; the pool holds it meanwhile
    // Null when either the scene or its tagged layer is missing.
    return layer;
});
