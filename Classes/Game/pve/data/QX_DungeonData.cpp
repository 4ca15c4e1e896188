/*
 * Fills a stage record from its XML attributes, narrowing numbers to each field's width. The best
 * score and the touch flag are not set here, so a new record keeps them at 0 and false.
 */
#include "QX_DungeonData.h"

#include "QX_ChapterTableText.h"

bool QX_DungeonData::init(QX_XmlNode* node) {
    if (node == nullptr) return false;
    using namespace QX_ChapterTableText;
    setID(u16(node, "ID"));
    setNumber(u16(node, "Number"));
    name = text(node, "Name");
    setActiveNeedPass(u16(node, "activeneedpass"));
    setCostEnergy(u16(node, "costenergy"));
    setMaxTimes(u16(node, "maxtimes"));
    // Must follow setMaxTimes, whose value it copies.
    setLeftTime(getMaxTimes());
    setCoin(i32(node, "coin"));
    setExpRole(i32(node, "exprole"));
    setExpGeneral(i32(node, "expgeneral"));
    setDropItem1(u16(node, "dropitem1"));
    setDropItem2(u16(node, "dropitem2"));
    bossPosition = text(node, "boss_postion");
    setAddMorale(i32(node, "addMorale"));
    setDungeon_icon(i32(node, "dungeon_icon"));
    setDungeonLevel(u16(node, "dungeon_level"));
    return true;
}
