/*
 * Builds and reads the messages of the game-server login and carries out what their results call
 * for. The send functions fill a request body through a callback given to QX_Request::send and
 * return its answer, while the read functions take the next value at the buffer's current
 * position. Nothing is kept here between calls: the account, ticket and server number are taken
 * from the server list at each send, so that list must be filled before sendAccountLogin().
 */
#include "QX_GameLogin.h"

#include "NSGameHelper.h"
#include "OCandCppHelper.h"
#include "QX_AppHooks.h"
#include "QX_Audio.h"
#include "QX_ClientSocket.h"
#include "QX_GameInfo.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_Request.h"
#include "QX_ServerList.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/services/SettingsStore.h"

namespace QX_GameLogin {

namespace {

// The length is passed along, so a text is not cut at a zero byte inside it.
void writeText(QX_MsgBuffer& b, const std::string& text) { b.Write(text.data(), static_cast<unsigned int>(text.size())); }

}  // namespace

bool sendVersion() {
    const std::string version = OCandCppHelper::getVervion();
    return QX_Request::send(kVersion, [&](QX_MsgBuffer& b) { writeText(b, version); });
}

bool sendAccountLogin() {
    QX_ServerList* list = QX_ServerList::getInstance();
    const std::string mac = QX_ClientSocket::getInstance()->getMacAddress();
    const std::string device = OCandCppHelper::getUniString();
    QX_LOG("sendaccout_login %s", mac.c_str());
    QX_LOG("GetUniString %s", device.c_str());
    const unsigned int accountId = accountIdNumber(list->m_strAccountID);
    // The callback refers to this function's locals, so it must run before send() returns. The
    // fields carry no names: their order and widths are the message format, and changing either
    // one breaks the login.
    return QX_Request::send(kLogin, [&](QX_MsgBuffer& b) {
        b.writeU32(accountId);
        b.writeU32(list->m_nValidTime);
        writeText(b, list->m_strAccount);
        writeText(b, list->m_strLoginTicket);
        writeText(b, mac);
        b.writeU16(QX_ServerList::m_nSelectServerid);
        writeText(b, device);
        b.writeU16(static_cast<unsigned short>(NSGameHelper::getSrcType()));
    });
}

// Reading stops at the first character that is not a digit, so "42a7" gives 42. An unusable text
// does not stop the login; it goes out with id 0.
unsigned int accountIdNumber(const std::string& text) {
    unsigned long long value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') break;
        value = value * 10 + static_cast<unsigned>(ch - '0');
        // Checked after each digit, so the 64-bit value cannot overflow: it is at most 4294967295
        // before the next multiplication. "4294967295" passes, "4294967296" gives 0.
        if (value > 0xFFFFFFFFull) {
            QX_LOG("QX_GameLogin: the account id is longer than 32 bits; 0 is sent");
            return 0;
        }
    }
    return static_cast<unsigned int>(value);
}

// Result 0 has no text of its own and gets the general one, which readLoginResult() relies on for
// a cut reply.
const char* loginErrorText(unsigned int result) {
    switch (result) {
        case 2: return "key错误请重试.";
        case 3: return "key超时请重试.";
        case 4: return "帐号被封禁.";
        case 5: return "服务器人数已满, 请稍后重试";
        default: return "服务器验证失败, 请重试.";
    }
}

void showForcedUpdate(kite::Object* target, kite::ObjectHandler onUpdate) {
    QX_Message::sharedQX_Message()->showMessage("系统提示", "客户端版本需要更新后才可以继续游戏！", "更新", target,
                                                onUpdate);
}

void replaceRootWith(kite::Scene* scene) {
    // The check stands before the pop, so a scene that could not be made leaves the running scenes
    // as they are.
    if (scene == nullptr) return;
    kite::Director* director = kite::Director::getInstance();
    director->popToRootScene();
    director->replaceScene(scene);
}

void goUpdate() {
    // Cleared before the login scene is made, so whatever reads the flag while that scene is being
    // built already finds false.
    kite::SettingsStore::getInstance()->setBoolForKey("ischeckedupdate", false);
    replaceRootWith(QX_AppHooks::makeLoginScene());
    QX_Audio::getInstance()->playBackGround(QX_GameInfo::GetConfigValue("BGM.xml", 0, "filepath").c_str(), true, 0.0f);
}

// A return of 0 can mean a cut reply or a 0 that was really sent; only the log tells them apart.
unsigned char readVersionResult(QX_MsgBuffer* buffer) {
    unsigned char result = 0;
    if (!buffer->readU8(&result)) {
        QX_LOG("version result: the reply is cut");
        return 0;
    }
    QX_LOG("version result %d", result);
    return result;
}

bool readLoginResult(QX_MsgBuffer* buffer, const char* who) {
    QX_Message* messages = QX_Message::sharedQX_Message();
    // Must come before the error boxes below, since it would otherwise remove the box that has
    // just been shown.
    messages->removeALLMessage();
    unsigned short result = 0;
    if (!buffer->readU16(&result)) {
        QX_LOG("%s: the login verdict is cut before its result", who);
        messages->showMessage(loginErrorText(0));
        return false;
    }
    if (result != 1) {
        messages->showMessage(loginErrorText(result));
        return false;
    }
    return true;
}

}  // namespace QX_GameLogin
