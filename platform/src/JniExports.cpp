// The entry points the Java side calls, exported under their JNI names.
#if defined(KITE_HAVE_JNI)

#include <jni.h>

#include "JavaCppHelper.h"
#include "QX_JniEntries.h"
#include "kite/services/JniBridge.h"

// extern "C" keeps the name unmangled and default visibility keeps it among the exported symbols;
// the VM needs both to find the function by name.
#define QX_JNI_EXPORT extern "C" __attribute__((visibility("default"))) JNIEXPORT

namespace {
// Converts while the call is still running: env belongs to this thread and s is a local reference
// that ends with the call.
std::string text(JNIEnv* env, jstring s) { return JavaCppHelper::jstringTostring(env, s); }
}  // namespace

// The game's Java classes, cached while the library loads: worker threads cannot find them by name.
QX_JNI_EXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    // The result tells the VM which JNI version the library needs; a value the VM does not support
    // makes loading fail.
    return kite::JniBridge::onLoad(vm, {"com/quenor/common/GVSDKManager", "com/quenor/common/JavaToCppHelper",
                                        "com/quenor/common/DataEyeSDKManager", "com/quenor/common/LocationHelper",
                                        "com/quenor/common/PushMessageManager", "com/quenor/common/VideoMgr"});
}

// The name spells package, class and method of the Java declaration, so a rename on one side alone
// breaks the link.
QX_JNI_EXPORT void JNICALL Java_com_quenor_kite_KiteRenderer_nativeInit(JNIEnv* env, jobject, jint width,
                                                                         jint height) {
    // Set before nativeInit, because that call already runs the application and its launch hook.
    JavaCppHelper::getInstance()->setEnv(env);
    qxplatform::nativeInit(width, height);
}

QX_JNI_EXPORT void JNICALL Java_com_quenor_kite_KiteRenderer_nativeRender(JNIEnv*, jobject) {
    qxplatform::nativeRender();
}

QX_JNI_EXPORT void JNICALL Java_com_quenor_kite_KiteRenderer_nativeOnPause(JNIEnv*, jobject) {
    qxplatform::nativeOnPause();
}

QX_JNI_EXPORT void JNICALL Java_com_quenor_kite_KiteRenderer_nativeOnResume(JNIEnv*, jobject) {
    qxplatform::nativeOnResume();
}

// The token becomes a std::string before anything is queued, so the later main-thread call does
// not touch the jstring.
QX_JNI_EXPORT void JNICALL Java_com_quenor_common_GVSDKManager_login(JNIEnv* env, jobject, jstring token) {
    qxplatform::onSdkLogin(text(env, token));
}

QX_JNI_EXPORT void JNICALL Java_com_quenor_common_GVSDKManager_payFail(JNIEnv*, jobject) { qxplatform::onPayFail(); }

QX_JNI_EXPORT void JNICALL Java_com_quenor_common_GVSDKManager_payCancel(JNIEnv*, jobject) {
    qxplatform::onPayCancel();
}

QX_JNI_EXPORT void JNICALL Java_com_quenor_common_GVSDKManager_goLogout(JNIEnv*, jobject) {
    qxplatform::onGoLogout();
}

QX_JNI_EXPORT void JNICALL Java_com_quenor_common_GVSDKManager_removeLoading(JNIEnv*, jobject) {
    qxplatform::onRemoveLoading();
}

// Declared by GVSDKManager, while the end of the video is reported by VideoMgr; both calls end at
// the native QX_VideoMgr.
QX_JNI_EXPORT void JNICALL Java_com_quenor_common_GVSDKManager_playVideo(JNIEnv*, jobject) {
    qxplatform::onPlayVideo();
}

QX_JNI_EXPORT void JNICALL Java_com_quenor_common_VideoMgr_onFinishVideo(JNIEnv*, jobject) {
    qxplatform::onFinishVideo();
}

QX_JNI_EXPORT void JNICALL Java_com_quenor_common_LocationHelper_SetCityName(JNIEnv* env, jobject, jstring name) {
    qxplatform::onCityName(text(env, name));
}

#endif  // KITE_HAVE_JNI
