#include "NSGameHelper.h"

namespace NSGameHelper {

int getSrcType() { return 68; }

}  // namespace NSGameHelper
