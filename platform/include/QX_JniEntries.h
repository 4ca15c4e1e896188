// The work behind the JNI entry points, callable without a Java VM (the unit
// tests and the host program use these; the exported entries convert their
// Java arguments and call them).
//
// Rules:
//  - Callbacks may come on any thread. Each one posts its call to the main
//    thread (kite::Director::postToRunningScene), where the running scene runs
//    it as a one-shot call action in a later frame; the call finds its
//    singleton (QX_GVMgr, QX_VideoMgr) only when it runs. A call that arrives
//    while no scene runs is dropped.
//  - Only the city name is stored at once, on the calling thread, behind the
//    lock of NSDataExchange::g_LocationName.
//  - Native init writes "PACKEAGE" and, on the first surface of the process
//    only (the engine has no view yet), makes the view and the application
//    delegate, sets the game's part of launch (QX_GameHooks::launch) as the
//    core's launch hook and runs the application. Later surfaces change
//    nothing more.
#pragma once

#include <string>

class AppDelegate;

namespace qxplatform {

// The Java package path of every bridge class.
extern const char* const kPackagePath;  // "com/quenor/common/"

// True when this call made the delegate and launched.
bool nativeInit(int width, int height);
// One frame of the main loop (the frame interval), and the activity's pause and resume.
void nativeRender();
void nativeOnPause();
void nativeOnResume();

void onSdkLogin(const std::string& token);
void onPayFail();
void onPayCancel();
void onGoLogout();
void onRemoveLoading();
void onPlayVideo();
void onFinishVideo();
void onCityName(const std::string& name);

// Scene changes seen after each rendered frame (the host logs them): their
// count, and the class name of the running scene ("" when none runs).
unsigned long long sceneChangeCount();
std::string runningSceneName();

// The delegate native init made, or null.
AppDelegate* appDelegate();

}  // namespace qxplatform
