#include "NSDebugSpace.h"

namespace NSDebugSpace {

void beginDebugCode() {}
void endDebugCode() {}

}  // namespace NSDebugSpace

void setTestScene(kite::Node*, const char*) {}
