/*
 * Starts one Java VM inside the test process and wraps the JNI calls the tests make on it. The
 * first use of any function here compiles a helper class into a temporary folder, loads the JVM
 * library at run time and creates the VM with that folder on its class path. If a step fails, the
 * VM pointer stays null, and the wrappers then answer false, null or an empty string. The result
 * is kept for the whole process, so a failed start is not tried again.
 */
#include "EmbeddedJvm.h"

#if defined(KITE_HAVE_JNI)

#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "kite/services/FileSystem.h"

namespace qx_jni {

namespace {

// Static and instance methods with different argument and return types, plus a null result and a
// thrown exception. Each isOn call raises the counter that count reads back, so a test can tell
// whether Java was really reached.
const char kHelperSource[] = R"(package com.example;
public class Helper {
    private static final Helper self = new Helper();
    public static Helper instance() { return self; }
    public static int calls = 0;
    public static boolean isOn() { calls++; return true; }
    public static int add(int a, int b) { return a + b; }
    public static long big(long v) { return v; }
    public static String echo(String s, boolean loud, double d) { return (loud ? s.toUpperCase() : s) + ":" + d; }
    public static String nothing() { return null; }
    public static void boom() { throw new RuntimeException("expected by the test"); }
    public static int count() { return calls; }
    public int twice(int v) { return 2 * v; }
    public String greet(String name) { return "你好 " + name; }
}
)";

std::string javaHome() {
    const char* env = std::getenv("JAVA_HOME");
    return env && *env ? env : "/usr/lib/jvm/java-17-openjdk-amd64";
}

typedef jint (*CreateVm)(JavaVM**, void**, void*);

struct Jvm {
    JavaVM* vm = nullptr;
    // Set before the VM is created, so it can be true without a VM; hasStandIn therefore checks
    // both.
    bool standIn = false;
    std::string dir;

    Jvm() {
#if defined(QX_UNDER_ASAN)
        (void)kHelperSource;
        (void)&javaHome;
#else
        std::string home = javaHome();
        std::string javac = home + "/bin/javac";
        void* lib = dlopen((home + "/lib/server/libjvm.so").c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (!lib || !kite::FileSystem::isRegularFile(javac)) return;
        // mkdtemp writes the final name over the X characters, so this must be a writable array.
        char tmpl[] = "/tmp/qx_jni_XXXXXX";
        if (!mkdtemp(tmpl)) return;
        // Stored before compiling, so the destructor removes the folder even when a later step
        // returns early.
        dir = tmpl;
        // The folders follow the helper's package name, com.example.
        kite::FileSystem::createDirectory(dir + "/com/example");
        kite::FileSystem::writeFile(dir + "/com/example/Helper.java", std::string(kHelperSource));
        std::string cmd = "'" + javac + "' -encoding UTF-8 -d '" + dir + "' '" + dir + "/com/example/Helper.java'";
        if (std::system(cmd.c_str()) != 0) return;
        CreateVm create = reinterpret_cast<CreateVm>(dlsym(lib, "JNI_CreateJavaVM"));
        if (!create) return;
        std::string cp = "-Djava.class.path=" + dir;
#if defined(QX_JAVA_STANDIN_JAR)
        if (kite::FileSystem::isRegularFile(QX_JAVA_STANDIN_JAR)) {
            cp += std::string(":") + QX_JAVA_STANDIN_JAR;
            standIn = true;
        }
#endif
        JavaVMOption options[2];
        // The options keep a pointer into cp, so the class path must be complete by now: appending
        // later could move its buffer.
        options[0].optionString = &cp[0];
        // Reduces the JVM's use of operating system signals, which the test process shares with
        // it.
        options[1].optionString = const_cast<char*>("-Xrs");
        JavaVMInitArgs args;
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* e = nullptr;
        if (create(&vm, reinterpret_cast<void**>(&e), &args) != JNI_OK) vm = nullptr;
#endif
    }
    // The VM stays until exit; only the compiled helper goes.
    ~Jvm() {
        if (!dir.empty()) kite::FileSystem::removeDirectory(dir);
    }
};

Jvm& jvm() {
    static Jvm j;
    return j;
}

// Most JNI calls are not allowed while an exception is pending, so the wrappers run this after
// each lookup and call. An exception also fails the current test.
bool cleared(JNIEnv* e) {
    if (!e->ExceptionCheck()) return false;
    e->ExceptionDescribe();
    e->ExceptionClear();
    ADD_FAILURE() << "a Java exception";
    return true;
}

}  // namespace

JavaVM* vm() { return jvm().vm; }

// GetEnv does not attach a thread, so a native thread unknown to the VM gets null here.
JNIEnv* env() {
    JavaVM* v = vm();
    if (!v) return nullptr;
    JNIEnv* e = nullptr;
    if (v->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_4) != JNI_OK) return nullptr;
    return e;
}

bool hasStandIn() { return vm() && jvm().standIn; }

std::string toString(jstring s) {
    JNIEnv* e = env();
    if (!e || !s) return std::string();
    const char* chars = e->GetStringUTFChars(s, nullptr);
    std::string out = chars ? chars : "";
    if (chars) e->ReleaseStringUTFChars(s, chars);
    return out;
}

bool callStaticVoid(const char* cls, const char* method, const char* sig, const std::string& a,
                    const std::string& b) {
    JNIEnv* e = env();
    if (!e) return false;
    jclass c = e->FindClass(cls);
    if (cleared(e) || !c) return false;
    jmethodID m = e->GetStaticMethodID(c, method, sig);
    if (cleared(e) || !m) return false;
    jstring ja = e->NewStringUTF(a.c_str());
    jstring jb = e->NewStringUTF(b.c_str());
    // One or two string arguments, as the signature says; an extra one is ignored.
    e->CallStaticVoidMethod(c, m, ja, jb);
    bool ok = !cleared(e);
    e->DeleteLocalRef(ja);
    e->DeleteLocalRef(jb);
    e->DeleteLocalRef(c);
    return ok;
}

std::string callStaticString(const char* cls, const char* method, const char* sig) {
    JNIEnv* e = env();
    if (!e) return std::string();
    jclass c = e->FindClass(cls);
    if (cleared(e) || !c) return std::string();
    jmethodID m = e->GetStaticMethodID(c, method, sig);
    if (cleared(e) || !m) return std::string();
    jstring s = static_cast<jstring>(e->CallStaticObjectMethod(c, m));
    // A Java null, a Java empty string and an exception all come back empty; only the exception
    // also records a test failure.
    std::string out = cleared(e) ? std::string() : toString(s);
    if (s) e->DeleteLocalRef(s);
    e->DeleteLocalRef(c);
    return out;
}

}  // namespace qx_jni

#endif  // KITE_HAVE_JNI
