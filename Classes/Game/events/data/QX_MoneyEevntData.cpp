/*
 * Looks up one reward unit of an activity by a linear scan in wire order, skipping null entries.
 */
#include "QX_MoneyEevntData.h"

QX_MoneyEevntUnit* QX_MoneyEevntData::getUnitByID(unsigned short drawId) const {
    for (unsigned int i = 0, n = units_->count(); i < n; ++i) {
        auto* unit = static_cast<QX_MoneyEevntUnit*>(units_->objectAtIndex(i));
        if (unit != nullptr && unit->getDrawID() == drawId) return unit;
    }
    return nullptr;
}
