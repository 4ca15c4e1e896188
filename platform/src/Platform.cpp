/*
 * Names the platform by a string literal, which callers needn't free.
 */
#include "QX_Platform.h"

namespace qxplatform {

const char* platformName() { return "host"; }

}  // namespace qxplatform
