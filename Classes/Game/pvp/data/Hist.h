// One rule-fight history: the fight's uid and the opponent's name.
#pragma once

#include <string>

#include "kite/base/Object.h"

class Hist : public kite::Object {
public:
    unsigned long long getHistUID() const { return histUid_; }
    void setHistUID(unsigned long long uid) { histUid_ = uid; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

private:
    unsigned long long histUid_ = 0;
    std::string name_;
};
