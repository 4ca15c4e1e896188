/*
 * Flattens a mail's reward into typed reward values appended to the caller's array.
 */
#include "NSGameHelperMail.h"

#include "RewardTempleteValue.h"
#include "kite/base/ObjectArray.h"
#include "sMailReward.h"

namespace NSGameHelper {

bool mailRewardConvert2ValueTemplateArray(const sMailReward* reward, kite::ObjectArray* list) {
    if (reward == nullptr || list == nullptr) return false;
    auto append = [list](unsigned char type, unsigned short id, unsigned int count) {
        RewardTempleteValue* value = RewardTempleteValue::create();
        value->setType(type);
        value->setValueID(id);
        value->setNumber(count);
        list->addObject(value);
    };
    for (const auto& entry : reward->items) append(1, entry.first, entry.second);
    for (const auto& entry : reward->pets) append(2, entry.first, entry.second);
    // The count includes what the list held before the call: a list that came with 2 values gives
    // true even for an empty reward.
    return list->count() != 0;
}

}  // namespace NSGameHelper
