/*
 * Answers device questions through static calls on a Java class whose path is rebuilt from the
 * settings for each call, so the package setting must be stored before the first one.
 */
#include "JavaCppHelper.h"

#include "kite/base/Singletons.h"
#include "kite/services/JavaBridge.h"
#include "kite/services/SettingsStore.h"

#if defined(KITE_HAVE_JNI)
#include "kite/services/JniBridge.h"
#endif

#if defined(KITE_HAVE_JNI)
std::string JavaCppHelper::jstringTostring(JNIEnv* env, jstring text) { return kite::JniBridge::toStdString(env, text); }

jstring JavaCppHelper::stoJstring(JNIEnv* env, const char* text) {
    // Building a std::string from a null pointer is undefined, so null becomes an empty text.
    return kite::JniBridge::toJString(env, text ? std::string(text) : std::string());
}
#endif

std::string JavaCppHelper::helperClassPath() {
    return kite::SettingsStore::getInstance()->stringForKey("PACKEAGE") + "JavaToCppHelper";
}

bool JavaCppHelper::isconnectWIFI() {
    // "()Z" is the JNI signature for no arguments and a boolean result; it must match the Java
    // method or the lookup fails.
    return kite::JavaBridge::get()->callStaticBoolean(helperClassPath(), "isconnectWIFI", "()Z");
}

bool JavaCppHelper::isconnect3G() {
    return kite::JavaBridge::get()->callStaticBoolean(helperClassPath(), "isconnect3G", "()Z");
}

// The Java method is named getRam, unlike this one.
int JavaCppHelper::getMem() { return kite::JavaBridge::get()->callStaticInt(helperClassPath(), "getRam", "()I"); }

std::string JavaCppHelper::getMacAddress() {
    return kite::JavaBridge::get()->callStaticString(helperClassPath(), "getMacAddress", "()Ljava/lang/String;");
}

bool JavaCppHelper::createFileWithPath(const char*) { return false; }
