// Reader rows of the battle: the fight record with the reward block and the
// star byte that follow it (played on the battle field, one step per fighter
// node, then on the battle's own clock), the same record ended at once as a
// chapter battle with its result window, and the chapter battle's reply body
// (its battle played to its end). Pet 1230 has the must-kill skill (the
// banner); template 2 of the action table plays its special effect.
#include "BattleClock.h"
#include "QX_NetStructFight.h"
#include "QX_PetTemplate.h"
#include "QX_SceneGame.h"
#include "ReplyTable.h"
#include "RewardTables.h"
#include "kite/scene/Scene.h"

namespace {

void mustKillPet() {
    if (QX_PetTemplate* pet = qxtest::RewardTables::pet(1230, 3, "必杀")) pet->setSkillIDByIndex(1, 11);
}

}  // namespace

QX_REPLY_READER_FUZZ_ROW(0xFF42, "fight record, reward block and stars", [](replyfuzz::Context& c,
                                                                            QX_MsgBuffer* payload) {
    mustKillPet();
    QX_NetStructFight reader(10, 100, "000101", 5, 3, 2, 4);
    kite::RefPtr<recvfight> record = reader.recvfight_request(payload);
    kite::RefPtr<p_reward> block = QX_NetStructFight::recvfight_reward(payload);
    QX_NetStructFight::recvfight_sore(payload, block.get());
    record->setFightType(5);
    QX_SceneGame* layer = QX_SceneGame::create(record.get());
    if (layer == nullptr) return;
    c.scene()->addChild(layer);
    int played = 0;
    for (const p_action& a : record->actions) {
        if (QX_NodeShow* actor = layer->getActorByPosition(a.unit)) actor->startAction(&a);
        if (++played == 64) break;
    }
}).runClock(replyfuzz::kBattleClock, replyfuzz::battleEnded);

QX_REPLY_READER_FUZZ_ROW(0xFF43, "chapter battle reply", [](replyfuzz::Context&, QX_MsgBuffer* payload) {
    mustKillPet();
    QX_NetStructFight reader(10, 100, "01", 5, 3, 0, 2);
    unsigned char code = 0;
    reader.recvbattle_challenge(payload, "bg/battle_01.jpg", &code);  // code 1 pushes the battle scene
}).runClock(replyfuzz::kBattleClock, replyfuzz::battleEnded);

QX_REPLY_READER_FUZZ_ROW(0xFF44, "fight record and reward block played as a chapter battle to its result", [](replyfuzz::Context& c,
                                                                                                          QX_MsgBuffer* payload) {
    QX_NetStructFight reader;
    kite::RefPtr<recvfight> record = reader.recvfight_request(payload);
    kite::RefPtr<p_reward> block = QX_NetStructFight::recvfight_reward(payload);
    record->setFightType(QX_NetStructFight::kChapterFightType);
    kite::Scene* battle = QX_SceneGame::scene(record.get(), block.get(), 3, "", false);
    auto* layer = battle ? dynamic_cast<QX_SceneGame*>(battle->childByTag(QX_SceneGame::kLayerTag)) : nullptr;
    if (layer == nullptr) return;
    kite::RefPtr<QX_SceneGame> hold(layer);
    layer->removeFromParent();
    c.scene()->addChild(layer);
    layer->onMainOver();  // the rest of the record applied at once; the window follows on the clock
}).runClock(replyfuzz::kBattleClock, replyfuzz::battleEnded);
