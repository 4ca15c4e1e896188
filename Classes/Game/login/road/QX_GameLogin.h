// Folder login/road: the game-server road, from the login to the loading scene.
//
// The game-server login's messages and texts, shared by the server-list layer
// and the loading layer (which repeats the login after a reconnect).
//
//   12301 {str version}                 -> 12302 {u8 result}
//   10001 {u32 account id, u32 valid time, str account, str ticket, str MAC,
//          u16 server id, str device id, u16 source type} -> 10002 {u16 result, ...}
//
// The account and the ticket never reach a log line.
#pragma once

#include <string>

#include "QX_Request.h"
#include "kite/base/Handler.h"
#include "kite/base/Object.h"

class QX_MsgBuffer;
namespace kite {
class Scene;
}

namespace QX_GameLogin {

static constexpr int kVersionId = 12301;
static constexpr int kVersionReplyId = 12302;
static constexpr QX_RequestIds kVersion{kVersionId, kVersionReplyId};
static constexpr int kLoginId = 10001;
static constexpr int kLoginReplyId = 10002;
static constexpr QX_RequestIds kLogin{kLoginId, kLoginReplyId};
static constexpr float kWaitSeconds = 15.0f;

// Sends 12301 with the application's version; false when it cannot be queued.
bool sendVersion();
// Sends 10001 from the server list's login values; logs the MAC address and
// the device id.
bool sendAccountLogin();
// The account id text as a number: its leading decimal digits ("0012" gives
// 12, "" and "x1" give 0); a value above 32 bits gives 0 with a log line.
unsigned int accountIdNumber(const std::string& text);
// The text shown for a 10002 result other than 1.
const char* loginErrorText(unsigned int result);
// The forced-update box: "系统提示", its text and the single button "更新" that
// calls the target's handler.
void showForcedUpdate(kite::Object* target, kite::ObjectHandler onUpdate);
// The update button's work: "ischeckedupdate" false, back to the root scene,
// the login background in its place, login music.
void goUpdate();
// Back to the root scene, replaced by the scene (nothing for a null scene).
void replaceRootWith(kite::Scene* scene);
// Reads the result of a 12302 reply and logs it; 0 (with a log line) when the
// reply is cut. 1: the login follows; 2: an application update is required.
unsigned char readVersionResult(QX_MsgBuffer* buffer);
// Reads the result at the head of a 10002 reply, after the waiting box is
// gone: true for 1; otherwise its error box is shown (a cut reply logs "<who>:
// the login verdict is cut before its result" and shows the text of 0).
bool readLoginResult(QX_MsgBuffer* buffer, const char* who);

}  // namespace QX_GameLogin
