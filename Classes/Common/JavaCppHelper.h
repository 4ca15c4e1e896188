// The device facts of the Java side, over the engine's Java bridge.
//
// The class path is the package path stored under the setting "PACKEAGE"
// ("com/quenor/common/") followed by "JavaToCppHelper". A class or method the
// Java side lacks is skipped silently: false, 0 or an empty text.
//
// setEnv keeps the JNI environment that the renderer's native init hands over
// (the main thread's); Java calls run on the main thread. Texts come back as
// std::string, so no caller has a buffer to release.
#pragma once

#include <string>

#if defined(KITE_HAVE_JNI)
#include <jni.h>

#include "kite/base/Singleton.h"
#endif

class JavaCppHelper : public kite::Singleton<JavaCppHelper> {
public:
#if defined(KITE_HAVE_JNI)
    void setEnv(JNIEnv* env) { env_ = env; }
    JNIEnv* getEnv() const { return env_; }
    // The Java string's UTF-8 text; "" for a null or empty string.
    static std::string jstringTostring(JNIEnv* env, jstring text);
    // A new local Java string of the UTF-8 text (the caller deletes the reference).
    static jstring stoJstring(JNIEnv* env, const char* text);
#endif

    // The Java class path of JavaToCppHelper.
    static std::string helperClassPath();

    bool isconnectWIFI();
    bool isconnect3G();
    // The device's memory in megabytes.
    int getMem();
    std::string getMacAddress();
    // Does nothing (the folder helper is OCandCppHelper's).
    bool createFileWithPath(const char* path);

private:
    friend class kite::Singleton<JavaCppHelper>;
    JavaCppHelper() = default;
#if defined(KITE_HAVE_JNI)
    JNIEnv* env_ = nullptr;
#endif
};
