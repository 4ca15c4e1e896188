// The real Java bridge against an embedded JVM, with a small Java stand-in
// class compiled for the test. Skipped where no JDK is found, and under
// AddressSanitizer (the JVM's own use of SIGSEGV and its allocations at exit
// do not mix with it); it runs in the plain builds.
#include <gtest/gtest.h>

#if defined(KITE_HAVE_JNI)

#include <dlfcn.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "kite/FileSystem.h"
#include "kite/JniBridge.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QX_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QX_UNDER_ASAN 1
#endif

namespace {

using kite::JavaArg;
using kite::JavaBridge;

const char kJavaSource[] = R"(package com.example;
public class Helper {
    public static Helper instance = new Helper();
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

class JniBridgeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
#if defined(QX_UNDER_ASAN)
        (void)kJavaSource;
        (void)&javaHome;
#else
        std::string home = javaHome();
        std::string javac = home + "/bin/javac";
        void* lib = dlopen((home + "/lib/server/libjvm.so").c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (!lib || !kite::FileSystem::isRegularFile(javac)) return;
        char tmpl[] = "/tmp/qx_jni_XXXXXX";
        if (!mkdtemp(tmpl)) return;
        dir_ = tmpl;
        kite::FileSystem::createDirectory(dir_ + "/com/example");
        kite::FileSystem::writeFile(dir_ + "/com/example/Helper.java", std::string(kJavaSource));
        std::string cmd = "'" + javac + "' -encoding UTF-8 -d '" + dir_ + "' '" + dir_ + "/com/example/Helper.java'";
        if (std::system(cmd.c_str()) != 0) return;
        CreateVm create = reinterpret_cast<CreateVm>(dlsym(lib, "JNI_CreateJavaVM"));
        if (!create) return;
        std::string cp = "-Djava.class.path=" + dir_;
        JavaVMOption options[2];
        options[0].optionString = &cp[0];
        options[1].optionString = const_cast<char*>("-Xrs");
        JavaVMInitArgs args;
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* env = nullptr;
        if (create(&vm_, reinterpret_cast<void**>(&env), &args) != JNI_OK) vm_ = nullptr;
#endif
    }
    static void TearDownTestSuite() {
        // A JVM cannot be made twice in one process, so it stays until exit.
        if (!dir_.empty()) kite::FileSystem::removeDirectory(dir_);
    }
    void SetUp() override {
        if (!vm_) GTEST_SKIP() << "no embedded JVM here";
        EXPECT_EQ(kite::JniBridge::onLoad(vm_), 0x00010004);
    }
    void TearDown() override { JavaBridge::install(nullptr); }

    static JavaVM* vm_;
    static std::string dir_;
};

JavaVM* JniBridgeTest::vm_ = nullptr;
std::string JniBridgeTest::dir_;

const char kHelper[] = "com/example/Helper";

TEST_F(JniBridgeTest, CallsStaticAndInstanceMethodsWithArgumentsAndStrings) {
    JavaBridge* j = JavaBridge::get();
    EXPECT_TRUE(j->hasStaticMethod(kHelper, "isOn", "()Z"));
    EXPECT_TRUE(j->callStaticBoolean(kHelper, "isOn", "()Z"));
    EXPECT_EQ(j->callStaticInt(kHelper, "add", "(II)I", {JavaArg::integer(40), JavaArg::integer(2)}), 42);
    EXPECT_EQ(j->callStaticString(kHelper, "echo", "(Ljava/lang/String;ZD)Ljava/lang/String;",
                                  {JavaArg::string("abc😀"), JavaArg::boolean(true), JavaArg::doubleFloat(1.5)}),
              "ABC😀:1.5");
    EXPECT_EQ(j->callStaticString(kHelper, "nothing", "()Ljava/lang/String;"), "");
    EXPECT_EQ(j->callInstanceInt(kHelper, "twice", "(I)I", {JavaArg::integer(21)}), 42);
    EXPECT_EQ(j->callInstanceString(kHelper, "greet", "(Ljava/lang/String;)Ljava/lang/String;",
                                    {JavaArg::string("玩家")}),
              "你好 玩家");
}

TEST_F(JniBridgeTest, MissingPiecesAndExceptionsGiveEmptyResultsAndLeaveNothingPending) {
    JavaBridge* j = JavaBridge::get();
    EXPECT_FALSE(j->callStaticVoid("com/example/Gone", "x", "()V"));
    EXPECT_FALSE(j->hasStaticMethod(kHelper, "absent", "()V"));
    EXPECT_EQ(j->callStaticInt(kHelper, "add", "(I)I", {JavaArg::integer(1)}), 0);  // no such overload
    EXPECT_FALSE(j->callStaticVoid(kHelper, "boom", "()V"));
    // Arguments that do not fit the signature never reach the VM.
    EXPECT_EQ(j->callStaticInt(kHelper, "add", "(II)I", {JavaArg::integer(1)}), 0);
    EXPECT_EQ(j->callStaticInt(kHelper, "add", "(II)I", {JavaArg::string("1"), JavaArg::integer(2)}), 0);
    EXPECT_FALSE(j->callStaticBoolean(kHelper, "add", "(II)I", {JavaArg::integer(1), JavaArg::integer(2)}));
    // The VM is still usable after all of that.
    EXPECT_EQ(j->callStaticInt(kHelper, "add", "(II)I", {JavaArg::integer(2), JavaArg::integer(3)}), 5);
    JNIEnv* env = static_cast<kite::JniBridge*>(j)->env();
    ASSERT_NE(env, nullptr);
    EXPECT_FALSE(env->ExceptionCheck());
}

}  // namespace

#else

TEST(JniBridge, NotBuiltWithoutJni) { GTEST_SKIP() << "built without jni.h"; }

#endif  // KITE_HAVE_JNI
