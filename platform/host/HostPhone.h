// The host's Java side: a bridge that answers the library's Java calls as a
// phone would, so that the requests the game makes from device facts carry
// plausible values.
//
//   JavaToCppHelper  getVersion      the setting "device_version", else "1.0.<svnversion>" of the
//                                    resources' version/res.xml, else "1.0.0"
//                    getDevID        a device id made once (32 hex digits) and kept in the
//                                    writable folder's device/device_id
//                    getMacAddress   a locally administered MAC made from the device id
//                    getProductName  the setting "device_product_name" (default "qxclient")
//                    getProjectID    the setting "device_project_id" (default "1")
//                    isconnectWIFI true, isconnect3G false, getRam 2048, createfile makes the folder
//   GVSDKManager     every call is taken (the login itself is the road's sdk-login step, as
//                    the player logs in on the SDK's own page); its name is printed, no content
//   PushMessageManager, DataEyeSDKManager, LocationHelper, VideoMgr: every call is taken
// Any other class or method is missing, as on the null bridge.
#pragma once

#include <string>

namespace qxhost {

// Installs the bridge (before the game's native init).
void installPhone();

// The device id of a writable folder: read from device/device_id, or made and kept there.
std::string deviceIdIn(const std::string& writableFolder);
// The MAC text of a device id: "02:" and five bytes of the id, in lower-case hex.
std::string macOf(const std::string& deviceId);
// The version text of a resource root (see above), the setting aside.
std::string versionIn(const std::string& resourceRoot);

}  // namespace qxhost
