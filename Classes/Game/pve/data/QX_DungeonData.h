// One stage of a chapter ("Dungeon" of its stage file). Stage ids of a chapter
// are consecutive, so the next stage is the one with ID + 1. The best score,
// the left time and the is-can-touch flag come from the server's state of the
// stage; the six general slots are filled by no reader.
#pragma once

#include <string>

#include "QX_ClientData.h"

#define QX_DUNGEON_FIELD(T, N)                    \
public:                                           \
    virtual T get##N() const { return m_##N; }    \
    virtual void set##N(T value) { m_##N = value; } \
                                                  \
private:                                          \
    T m_##N{};

class QX_DungeonData : public QX_ClientData {
    QX_DUNGEON_FIELD(unsigned short, ID)
    QX_DUNGEON_FIELD(unsigned short, Number)
    QX_DUNGEON_FIELD(unsigned char, BestScore)
    QX_DUNGEON_FIELD(unsigned short, ActiveNeedPass)
    QX_DUNGEON_FIELD(unsigned short, CostEnergy)
    QX_DUNGEON_FIELD(unsigned short, LeftTime)
    QX_DUNGEON_FIELD(unsigned short, MaxTimes)
    QX_DUNGEON_FIELD(unsigned short, General1)
    QX_DUNGEON_FIELD(unsigned short, General2)
    QX_DUNGEON_FIELD(unsigned short, General3)
    QX_DUNGEON_FIELD(unsigned short, General4)
    QX_DUNGEON_FIELD(unsigned short, General5)
    QX_DUNGEON_FIELD(unsigned short, General6)
    QX_DUNGEON_FIELD(int, Coin)
    QX_DUNGEON_FIELD(int, ExpRole)
    QX_DUNGEON_FIELD(int, ExpGeneral)
    QX_DUNGEON_FIELD(unsigned short, DropItem1)
    QX_DUNGEON_FIELD(unsigned short, DropItem2)
    QX_DUNGEON_FIELD(int, AddMorale)
    QX_DUNGEON_FIELD(bool, IsCanTouch)
    QX_DUNGEON_FIELD(int, Dungeon_icon)
    QX_DUNGEON_FIELD(unsigned short, DungeonLevel)

public:
    // Reads the stage's attributes; the left time starts at the max times.
    bool init(QX_XmlNode* node) override;

    // The texts without accessors.
    std::string name;
    std::string bossPosition;
};

#undef QX_DUNGEON_FIELD
