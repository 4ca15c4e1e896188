// The Java bridge over real JNI (built when jni.h is found: KITE_HAVE_JNI).
//
// Rules:
//  - onLoad(vm) keeps the Java VM handed over when the library loads, installs
//    a JniBridge as JavaBridge::get() and returns the JNI version the library
//    needs (JNI 1.4, 0x00010004).
//  - env() gives the calling thread's environment; a thread that is not yet
//    attached is attached, and detached again when it exits (a thread that
//    exits attached aborts the VM on a device). The environment stored for a
//    thread is valid on that thread only, so the bridge never keeps one across
//    threads.
//  - Classes: onLoad(vm, classes) looks the given classes up on the loading
//    thread and keeps global references to them, together with the class
//    loader of the first one found. Lookups from other threads (where FindClass
//    sees only the system classes) use the cache first, then FindClass, then
//    that class loader; what they find joins the cache.
//  - Before a call, the arguments are checked against the signature's
//    parameter list and the asked return type against its return type; a
//    mismatch is refused with a log line (a wrong jvalue would crash the VM).
//  - Strings cross as UTF-16 (NewString / GetStringChars), so every Unicode
//    character, not only the modified-UTF-8 subset, survives both ways.
//  - Instance calls get their target from the class's static method
//    instance() ("()L<class path>;") before each call; a null singleton is
//    a missing one.
//  - After every lookup and call a pending exception is cleared, and the call
//    answers false, 0 or "". A failed lookup (missing class, field or method)
//    is cleared silently; an exception thrown by the called method itself is
//    described to standard error first. Local references made by a call are
//    deleted before it returns.
#pragma once

#if defined(KITE_HAVE_JNI)

#include <jni.h>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "kite/services/JavaBridge.h"

namespace kite {

class JniBridge : public JavaBridge {
public:
    static constexpr jint kJniVersion = JNI_VERSION_1_4;

    explicit JniBridge(JavaVM* vm) : vm_(vm) {}

    // The load entry's work: keep the VM, install the bridge, cache the given
    // classes (paths such as "com/quenor/common/GVSDKManager"), give the version.
    static jint onLoad(JavaVM* vm, const std::vector<std::string>& classes = {});
    ~JniBridge() override;

    // Caches global references of classes (and the class loader of the first); call on a thread that sees them.
    void cacheClasses(const std::vector<std::string>& classes);
    bool hasCachedClass(const std::string& c) const;
    // A local reference to the class (the caller deletes it), or null; pending exceptions are cleared.
    jclass findClass(JNIEnv* env, const std::string& c);

    JavaVM* vm() const { return vm_; }
    JNIEnv* env() const;

    // String conversions; a null jstring gives "". The returned local reference
    // belongs to the caller (null when the VM cannot make the string).
    static std::string toStdString(JNIEnv* env, jstring text);
    static jstring toJString(JNIEnv* env, const std::string& text);
    // Clears a pending exception (describing it to standard error when asked); true when there was one.
    static bool clearException(JNIEnv* env, bool describe = false);

    bool hasStaticMethod(const std::string& c, const std::string& m, const std::string& sig) override;
    bool callStaticVoid(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) override;
    bool callStaticBoolean(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) override;
    int callStaticInt(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) override;
    std::string callStaticString(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) override;
    bool callInstanceVoid(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) override;
    bool callInstanceBoolean(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) override;
    int callInstanceInt(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) override;
    std::string callInstanceString(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) override;

private:
    enum class Ret { Void, Boolean, Int, String };
    struct Result {
        bool ok = false;
        jboolean z = JNI_FALSE;
        jint i = 0;
        std::string s;
    };
    Result call(bool instance, Ret ret, const std::string& c, const std::string& m, const std::string& sig,
                const JavaArgs& a);

    JavaVM* vm_;
    mutable std::mutex cacheMutex_;
    std::map<std::string, jclass> classes_;  // global references
    jobject loader_ = nullptr;               // global reference to the application's class loader
};

}  // namespace kite

#endif  // KITE_HAVE_JNI
