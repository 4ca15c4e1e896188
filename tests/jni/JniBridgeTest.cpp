// The real Java bridge against the embedded JVM (EmbeddedJvm.h), with a small
// helper class compiled for the test. Skipped where no JDK is found, and under
// AddressSanitizer; it runs in the plain builds.
#include <gtest/gtest.h>

#if defined(KITE_HAVE_JNI)

#include <string>
#include <vector>

#include "EmbeddedJvm.h"
#include "kite/services/JniBridge.h"

namespace {

using kite::JavaArg;
using kite::JavaBridge;

class JniBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!qx_jni::vm()) GTEST_SKIP() << "no embedded JVM here";
        EXPECT_EQ(kite::JniBridge::onLoad(qx_jni::vm()), 0x00010004);
    }
    void TearDown() override { JavaBridge::install(nullptr); }
};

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
    // A class without a static instance() has no singleton to call.
    EXPECT_EQ(j->callInstanceInt("java/lang/Object", "hashCode", "()I"), 0);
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
