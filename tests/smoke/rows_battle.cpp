// Smoke rows of the battle field: the fighter node, the damage number, the
// must-kill banner and the battle layer with a small record.
#include "QX_NodeDamage.h"
#include "QX_NodeShow.h"
#include "QX_NodeSkillsRead.h"
#include "QX_SceneGame.h"
#include "SmokeTable.h"
#include "recvfight.h"

namespace {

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
    p_fighter f = fighter(2, 500, 120);
    return QX_NodeShow::createQX_NodeShow(&f, 0, nullptr);
});

QX_SMOKE_WINDOW(QX_NodeDamage, "a critical loss", [](smoke::Context&) -> kite::Node* {
    return QX_NodeDamage::create(-120, true);
});

QX_SMOKE_WINDOW(QX_NodeSkillsRead, "", [](smoke::Context&) -> kite::Node* {
    QX_NodeSkillsRead* banner = QX_NodeSkillsRead::create();
    if (banner) banner->setCardTid(1001, 0, "必杀");
    return banner;
});

QX_SMOKE_WINDOW(QX_SceneGame, "a chapter battle with a boss", [](smoke::Context&) -> kite::Node* {
    recvfight* record = recvfight::create();
    record->fighters = {fighter(1, 900, 0), fighter(-1, 800, 100), fighter(-6, 700, 0), fighter(0, 1, 0)};
    record->bossTag = "000001";
    record->setFightType(5);
    return QX_SceneGame::create(record);
});
