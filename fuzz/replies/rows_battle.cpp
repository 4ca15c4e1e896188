// Reader rows of the battle: the fight record with the reward block and the
// star byte that follow it (played on the battle field, one step per fighter
// node), and the chapter battle's reply body.
#include "QX_NetStructFight.h"
#include "QX_SceneGame.h"
#include "ReplyTable.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

QX_REPLY_READER_FUZZ_ROW(0xFF42, "fight record, reward block and stars", [](replyfuzz::Context& c,
                                                                            QX_MsgBuffer* payload) {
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
});

QX_REPLY_READER_FUZZ_ROW(0xFF43, "chapter battle reply", [](replyfuzz::Context&, QX_MsgBuffer* payload) {
    kite::Director* director = kite::Director::getInstance();
    QX_NetStructFight reader(10, 100, "01", 5, 3, 0, 2);
    unsigned char code = 0;
    reader.recvbattle_challenge(payload, "bg/battle_01.jpg", &code);
    if (code == 1) director->popScene();  // the battle scene it pushed
});
