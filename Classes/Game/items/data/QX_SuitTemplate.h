// A suit of equipment: its id and its activation options, each needing a
// number of the suit's parts worn together.
#pragma once

#include <vector>

#include "kite/base/Object.h"

namespace kite {
class ObjectArray;
}

// One activation option of a suit: the number of parts it needs.
class QX_SuitActivateOption : public kite::Object {
public:
    explicit QX_SuitActivateOption(int partCount) : partCount_(partCount) {}
    int getPartCount() const { return partCount_; }

private:
    int partCount_;
};

class QX_SuitTemplate : public kite::Object {
public:
    explicit QX_SuitTemplate(int suitId) : suitId_(suitId) {}
    int getSuitID() const { return suitId_; }
    void addActivateOption(int partCount);
    // Appends every option needing at most `partCount` parts; true when the
    // array then holds at least one (false for a null array).
    bool getActivateOptionsByPartCount(kite::ObjectArray* out, int partCount) const;

private:
    int suitId_;
    std::vector<kite::RefPtr<QX_SuitActivateOption>> options_;
};
