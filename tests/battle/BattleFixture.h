// The battle tests' fixture: a running scene in declared-layout mode (every
// battle layout builds from its declaration), a fresh resource root with the
// action table and the skill table of tests/fixtures/config, a few pet
// templates, and writers of the record's wire form.
#pragma once

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "QX_ActionData.h"
#include "QX_ActionMgr.h"
#include "QX_MsgBuffer.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_SkillMgr.h"
#include "TempDirs.h"
#include "kite/layout/LayoutReader.h"
#include "kite/services/Random.h"

namespace battletest {

struct Fighter {
    uint64_t id = 1;
    uint16_t type = 1001;
    int8_t position = 1;
    uint64_t hp = 500, hpMax = 1000;
    uint32_t sp = 0;
    uint8_t rank = 0;
    void write(QX_MsgBuffer& b) const {
        b.WriteUINT64(id);
        b.writeU16(type);
        b.writeU8(static_cast<uint8_t>(position));
        b.WriteUINT64(hp);
        b.WriteUINT64(hpMax);
        b.writeU32(sp);
        b.writeU8(rank);
    }
};

struct Step {
    int8_t unit = 1;
    uint8_t id = 1;
    std::vector<int8_t> targets;
    int count = -2;  // -2: the targets' own count
    int8_t sp = 0;
    int32_t hp = 0;
    uint8_t flags = 0;
    void write(QX_MsgBuffer& b) const {
        b.writeU8(static_cast<uint8_t>(unit));
        b.writeU8(id);
        b.writeU16(static_cast<uint16_t>(count == -2 ? static_cast<int>(targets.size()) : count));
        for (int8_t t : targets) b.writeU8(static_cast<uint8_t>(t));
        b.writeU8(static_cast<uint8_t>(sp));
        b.writeU32(static_cast<uint32_t>(hp));
        b.writeU8(flags);
    }
};

// The wire form of a record (steps in wire order).
inline void writeRecord(QX_MsgBuffer& b, const std::vector<Fighter>& fighters, const std::vector<Step>& steps,
                        uint8_t result) {
    b.writeU16(static_cast<uint16_t>(fighters.size()));
    for (const Fighter& f : fighters) f.write(b);
    b.writeU16(static_cast<uint16_t>(steps.size()));
    for (const Step& s : steps) s.write(b);
    b.writeU8(result);
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace battletest

class BattleTest : public qxtest::FramePumpTest {
protected:
    void SetUp() override {
        qxtest::FramePumpTest::SetUp();
        dirs_ = std::make_unique<qxtest::TempDirs>();
        for (const char* table : {"config/action/battle_action.xml", "config/skill/skill.xml"})
            dirs_->writeResource(table, battletest::readFile(std::string(QX_TEST_FIXTURES "/config/") + table));
        kite::LayoutReader::setDeclaredLayoutMode(true);
        QX_ActionMgr::clearCacheForTests();
        // 1230: a must-kill pet whose second skill is 11; 1240 names a skill the table lacks.
        addTemplate(1230, 3, 11);
        addTemplate(1240, 2, 999);
        addTemplate(1001, 1, 0);
    }
    void TearDown() override {
        scene()->removeAllChildren();
        runFrames(2);
        QX_ActionData::destroyInstance();
        QX_PetMgr::destroyInstance();
        QX_SkillMgr::destroyInstance();
        QX_ActionMgr::clearCacheForTests();
        kite::Random::reset();
        kite::LayoutReader::setDeclaredLayoutMode(false);
        qxtest::FramePumpTest::TearDown();
        dirs_.reset();
    }
    static void addTemplate(unsigned short type, unsigned char star, int skill) {
        QX_PetTemplate* t = new QX_PetTemplate();
        t->setPetTypeID(type);
        t->setPetStar(star);
        for (int form = 1; form <= 3; ++form)
            t->setPetForm(form, ("pet" + std::to_string(form)).c_str(), "", ("card" + std::to_string(form) + ".png").c_str());
        t->setSkillIDByIndex(1, skill);
        QX_PetMgr::getInstance()->addPetTemplate(t);
        t->release();
    }

    std::unique_ptr<qxtest::TempDirs> dirs_;
};
