// One Java VM for the whole test executable (a process can make only one):
// its class path holds a small helper class compiled at test time and the
// Java stand-in's jar. Not made under AddressSanitizer (the JVM's own use of
// SIGSEGV and its allocations do not mix with it) or where no JDK is found.
#pragma once

#if defined(KITE_HAVE_JNI)

#include <jni.h>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QX_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QX_UNDER_ASAN 1
#endif

namespace qx_jni {

// The VM, made on first use; null when it cannot be made here.
JavaVM* vm();
// The calling thread's environment (the main thread's for the tests).
JNIEnv* env();
// True when the Java stand-in's jar is on the class path.
bool hasStandIn();

// Small JNI helpers for the tests; each clears and reports a pending exception.
bool callStaticVoid(const char* cls, const char* method, const char* sig, const std::string& a,
                    const std::string& b);
std::string callStaticString(const char* cls, const char* method, const char* sig);
std::string toString(jstring s);

}  // namespace qx_jni

#endif  // KITE_HAVE_JNI
