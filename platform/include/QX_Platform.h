// The Android side's stand-in: what the game asks of the device.
#pragma once

namespace qxplatform {

// A short name of the platform the core runs on ("host" for the headless stand-in).
const char* platformName();

}  // namespace qxplatform
