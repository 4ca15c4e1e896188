// The device bridge's static functions: local notifications, the version and
// device texts, the update download and folder creation, over the engine's
// Java bridge ("com/quenor/common/" + JavaToCppHelper / PushMessageManager).
//
// The four getters store the Java side's last answer in a static text and
// return a copy of it; a missing class or method gives an empty text.
//
// The reminder hooks EnterBackGroud / EnterFront are reached only through
// QX_GVMgr's operations of the same names, which nothing calls: the
// application's own background and foreground hooks do not drive them.
#pragma once

#include <string>

namespace kite {
class Node;
}

class OCandCppHelper {
public:
    static std::string m_strVersion;
    static std::string m_strProjectID;
    static std::string m_strProductName;
    static std::string m_strUniString;

    static const char* const kHelperClass;  // "com/quenor/common/JavaToCppHelper"
    static const char* const kPushClass;    // "com/quenor/common/PushMessageManager"

    // A local notification of `text` after `seconds`, named `name` (a new one
    // of the same name replaces the old on the device). False, and nothing
    // scheduled, for 0 seconds or less, and while the player's night mute is on
    // when the device's local hour at the moment it would fire is outside 8-22.
    // `repeat` is not used.
    static bool setLocalTips(const std::string& text, int seconds, const std::string& name, bool repeat = false);
    static void cancelLocalTips(const std::string& name);
    static void removeAllMessage();

    static std::string getVervion();
    static std::string getProjectID();
    static std::string getProjectName();
    static std::string getUniString();

    static void goUpdate(const std::string& url);
    // Asks the Java side to create the folder part of the path (everything
    // before the last '/'; "" without one); its answer.
    static bool createFileWithPath(const std::string& path);
    static bool isconnectWIFI();
    static bool isconnect3G();
    // The channel-and-version label of the login background: empty.
    static std::string getChannelAndVer();
    // The screen-lock switch and the list fitting hook: nothing to do here.
    static void setLockSceen(bool on);
    static void convertScollerViewSuitable(kite::Node* node);

    // The reminder hooks (see above).
    static void EnterBackGroud();
    static void EnterFront();
};
