// The skill table (config/skill/skill.xml) by skill id. Read once, on first
// use, and kept for the whole run: the loading scene does not rebuild it
// (purgeData is the tests' reset).
#pragma once

#include <map>

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_SkillData;

class QX_SkillMgr : public kite::Singleton<QX_SkillMgr> {
public:
    static constexpr const char* kTable = "config/skill/skill.xml";

    // The record, or null after a log line.
    QX_SkillData* getSkillDataByID(int id) const;
    // Deletes the table; the next getInstance() reads it again.
    static void purgeData() { destroyInstance(); }

private:
    friend class kite::Singleton<QX_SkillMgr>;
    QX_SkillMgr();
    ~QX_SkillMgr();
    void readTable();

    std::map<int, kite::RefPtr<QX_SkillData>> skills_;
};
