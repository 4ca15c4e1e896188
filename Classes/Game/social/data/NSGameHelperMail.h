// NSGameHelper, the mail's questions: a mail's reward as the reward values
// that the reward views show.
#pragma once

struct sMailReward;
namespace kite {
class ObjectArray;
}

namespace NSGameHelper {

// One RewardTempleteValue per item (type 1), then per pet (type 2); true when the list is not empty.
bool mailRewardConvert2ValueTemplateArray(const sMailReward* reward, kite::ObjectArray* list);

}  // namespace NSGameHelper
