#include "QX_DEMgr.h"

#include <climits>

#include "kite/base/Singletons.h"
#include "kite/services/JavaBridge.h"

const char* const QX_DEMgr::kClassPath = "com/quenor/common/DataEyeSDKManager";

namespace {

using kite::JavaArg;

void send(const char* method, const char* signature, const kite::JavaArgs& args) {
    kite::JavaBridge::get()->callInstanceVoid(QX_DEMgr::kClassPath, method, signature, args);
}

}  // namespace

void QX_DEMgr::login(std::string account, std::string server) {
    send("login", "(Ljava/lang/String;Ljava/lang/String;)V", {JavaArg::string(account), JavaArg::string(server)});
}
void QX_DEMgr::setAccountType(int type) { send("setAccountType", "(I)V", {JavaArg::integer(type)}); }
void QX_DEMgr::setGameServer(std::string server) {
    send("setGameServer", "(Ljava/lang/String;)V", {JavaArg::string(server)});
}
void QX_DEMgr::setLevel(int level) { send("setLevel", "(I)V", {JavaArg::integer(level)}); }
void QX_DEMgr::setGender(int gender) { send("setGender", "(I)V", {JavaArg::integer(gender)}); }
void QX_DEMgr::beginTask(int taskId, int listKind) {
    send("beginTask", "(II)V", {JavaArg::integer(taskId), JavaArg::integer(listKind)});
}
void QX_DEMgr::completeTask(int taskId) { send("completeTask", "(I)V", {JavaArg::integer(taskId)}); }
void QX_DEMgr::beginLevel(int dungeonId) { send("beginLevel", "(I)V", {JavaArg::integer(dungeonId)}); }
void QX_DEMgr::completeLevel(int dungeonId) { send("completeLevel", "(I)V", {JavaArg::integer(dungeonId)}); }
void QX_DEMgr::failLevel(int dungeonId, int resultCode) {
    send("failLevel", "(II)V", {JavaArg::integer(dungeonId), JavaArg::integer(resultCode)});
}
void QX_DEMgr::buyItem(int itemId, std::string itemType, int number1, int number2, std::string currency,
                       std::string reason) {
    send("buyItem", "(ILjava/lang/String;IILjava/lang/String;Ljava/lang/String;)V",
         {JavaArg::integer(itemId), JavaArg::string(itemType), JavaArg::integer(number1), JavaArg::integer(number2),
          JavaArg::string(currency), JavaArg::string(reason)});
}
void QX_DEMgr::getItem(int itemId, std::string itemType, int count, std::string reason) {
    send("getItem", "(ILjava/lang/String;ILjava/lang/String;)V",
         {JavaArg::integer(itemId), JavaArg::string(itemType), JavaArg::integer(count), JavaArg::string(reason)});
}
void QX_DEMgr::consumeItem(int itemId, std::string itemType, int count, std::string reason) {
    send("consumeItem", "(ILjava/lang/String;ILjava/lang/String;)V",
         {JavaArg::integer(itemId), JavaArg::string(itemType), JavaArg::integer(count), JavaArg::string(reason)});
}
int QX_DEMgr::clampAmount(long long amount) {
    if (amount > INT_MAX) return INT_MAX;
    if (amount < INT_MIN) return INT_MIN;
    return static_cast<int>(amount);
}

void QX_DEMgr::setCoinNum(int amount, std::string currency) {
    send("setCoinNum", "(ILjava/lang/String;)V", {JavaArg::integer(amount), JavaArg::string(currency)});
}
void QX_DEMgr::gain(std::string a, std::string b, int x, int y) {
    send("gain", "(Ljava/lang/String;Ljava/lang/String;II)V",
         {JavaArg::string(a), JavaArg::string(b), JavaArg::integer(x), JavaArg::integer(y)});
}
void QX_DEMgr::lost(std::string a, std::string b, int x, int y) {
    send("lost", "(Ljava/lang/String;Ljava/lang/String;II)V",
         {JavaArg::string(a), JavaArg::string(b), JavaArg::integer(x), JavaArg::integer(y)});
}
