// Folder pets/data: the guard rules of config/partner.xml, owned by the guard
// manager: the gem price per number of locks (`partner|lock|lock`, `num` and
// `gold`) and, for each high attribute type 1 to 18, the value ranges that give
// a value its star (types 3 and 4 have none). A table that cannot be read
// leaves the rules empty: every star 1, every price 0.
#pragma once

#include <array>
#include <vector>

#include "QX_AttrRangeRank.h"
#include "QX_LockCost.h"

class QX_PetGuardRule {
public:
    static constexpr const char* kTable = "config/partner.xml";
    static constexpr int kTypes = 18;

    QX_PetGuardRule();
    // Reads the table; false (rules empty) when it cannot be read.
    bool init(const char* path = kTable);

    // The range path of a type under `partner` (null for types without ranges or outside 1 to 18).
    static const char* rangePath(int type);
    // The star of a value of a type: its ranges' (getRankByVal), 1 for a type without ranges.
    unsigned char getRankByValAndType(unsigned int value, int type) const;
    // The price of the first row of that many locks; 0 when none.
    unsigned int getCostByLockNum(unsigned int locks) const;

    const std::vector<kite::RefPtr<QX_LockCost>>& lockCosts() const { return locks_; }
    QX_AttrRangeRank* rangesOf(int type) const;

private:
    std::vector<kite::RefPtr<QX_LockCost>> locks_;
    std::array<kite::RefPtr<QX_AttrRangeRank>, kTypes> ranges_;
};
