// One skill of the skill table (config/skill/skill.xml): id, name, icon picture
// and description.
#pragma once

#include <string>

#include "kite/base/Object.h"

// Holds one skill record as plain values. The setters copy their text and turn null into an empty
// string, so the getters return a non-null pointer, good until that text is set again or the
// record is freed.
class QX_SkillData : public kite::Object {
public:
    virtual int getSkillID() const { return id_; }
    virtual void setSkillID(int v) { id_ = v; }

    const char* getSkillName() const { return name_.c_str(); }
    void setSkillName(const char* v) { name_ = v ? v : ""; }
    const char* getSkillIcon() const { return icon_.c_str(); }
    void setSkillIcon(const char* v) { icon_ = v ? v : ""; }
    const char* getSkillDescription() const { return description_.c_str(); }
    void setSkillDescription(const char* v) { description_ = v ? v : ""; }

private:
    int id_ = 0;
    std::string name_;
    std::string icon_;
    std::string description_;
};
