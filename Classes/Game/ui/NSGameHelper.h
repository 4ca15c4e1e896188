// Shared helpers of every window. Only the build's source type stands so far.
#pragma once

namespace NSGameHelper {

// The fixed source type that the login requests and the pay list carry.
int getSrcType();

}  // namespace NSGameHelper
