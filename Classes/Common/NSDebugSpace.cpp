#include "NSDebugSpace.h"

namespace NSDebugSpace {
void beginDebugCode() {}
void endDebugCode() {}
}  // namespace NSDebugSpace
