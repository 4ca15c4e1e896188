// The analytics bridge: every operation gets the Java singleton of
// DataEyeSDKManager ("com/quenor/common/DataEyeSDKManager", static method
// `instance`) and calls one method with the event's values. No state.
//
// gain and lost, which nothing calls, go to Java methods of the signature
// "(Ljava/lang/String;Ljava/lang/String;II)V" (two texts, two ints).
#pragma once

#include <string>

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_DEMgr : public kite::Object, public kite::Singleton<QX_DEMgr> {
public:
    static const char* const kClassPath;

    static void distroy() { destroyInstance(); }

    void login(std::string account, std::string server);
    void setAccountType(int type);
    void setGameServer(std::string server);
    void setLevel(int level);
    void setGender(int gender);
    void beginTask(int taskId, int listKind);
    void completeTask(int taskId);
    void beginLevel(int dungeonId);
    void completeLevel(int dungeonId);
    void failLevel(int dungeonId, int resultCode);
    void buyItem(int itemId, std::string itemType, int number1, int number2, std::string currency, std::string reason);
    void getItem(int itemId, std::string itemType, int count, std::string reason);
    void consumeItem(int itemId, std::string itemType, int count, std::string reason);
    void setCoinNum(int amount, std::string currency);
    // The Java method takes a 32-bit int: counts above INT_MAX (the server's
    // 32-bit unsigned currencies) are reported as INT_MAX, below INT_MIN as INT_MIN.
    static int clampAmount(long long amount);
    void gain(std::string a, std::string b, int x, int y);
    void lost(std::string a, std::string b, int x, int y);

private:
    friend class kite::Singleton<QX_DEMgr>;
    QX_DEMgr() = default;
    ~QX_DEMgr() override = default;
};
