/*
 * Checks a new player name on the device, sends it through the player record and reports the
 * server's answer. The edit box calls back into the dialog to tidy the text when editing ends, and
 * onConfirmClicked then tests it and raises a waiting message. The dialog stays open until reply
 * 10142 arrives with result 0, so a refused name can be corrected and sent again.
 */
#include "QX_LayerChangeName.h"

#include <cstdio>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_DirtyWordsCheck.h"
#include "QX_ItemMgr.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_RoleData.h"
#include "SocketResponse.h"
#include "kite/base/Utf8.h"
#include "kite/render/TtfLabel.h"

namespace {

const float kRenameWait = 15.0f;

QX_Message* msg() { return QX_Message::sharedQX_Message(); }

}  // namespace

QX_LayerChangeName::QX_LayerChangeName() {
    QX_RoleData::getInstance();  // the record takes the name first
    replies_.start();
}

const kite::LayoutDeclaration& QX_LayerChangeName::declaration() {
    typedef QX_LayerChangeName C;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<C>()
                                                    .member("m_pTTFItemNum", &C::m_pTTFItemNum)
                                                    .member("m_pEditBox", &C::m_pEditBox)
                                                    .controlHandler("onConfirmClicked", &C::onConfirmClicked)
                                                    .controlHandler("onBreakClicked", &C::onBreakClicked)
                                                    .build();
    return decl;
}

bool QX_LayerChangeName::init() {
    if (!QX_ResWindow::init()) return false;
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer()) addChild(blocker);
    if (kite::Node* root = loadResource(kLayout)) addChild(root);
    // loadResource binds m_pEditBox, so the delegate can be set only after it.
    if (m_pEditBox != nullptr) m_pEditBox->setDelegate(this);
    onResetWnd();
    return true;
}

void QX_LayerChangeName::onResetWnd() {
    char text[32];
    // 32 bytes hold the longest 32-bit number, 11 characters with its sign, and the terminator.
    std::snprintf(text, sizeof text, "%d", QX_ItemMgr::getInstance()->getRenameCardCount());
    NSGameHelper::setText(m_pTTFItemNum, text);
}

void QX_LayerChangeName::editBoxEditingDidBegin(kite::EditBox* box) {
    if (box != nullptr) box->setPosition(box->position());
}

void QX_LayerChangeName::editBoxEditingDidEnd(kite::EditBox* box) {
    if (box == nullptr) return;
    const std::string text = box->text();
    const std::string out = NSGameHelper::withoutSixPerEmSpaces(text);
    // Writes back only when the helper removed something. allowedName accepts no kind of space, so
    // one left in the text would make the name fail.
    if (out != text) box->setText(out.c_str());
}

// Works on UTF-16 units: a character above U+FFFF, such as an emoji, arrives as two surrogates,
// which lie outside the three ranges and are refused. "Ash1" passes, "Ash_1" fails at the
// underscore. Text without any units passes the loop, so callers test for an empty name
// themselves.
bool QX_LayerChangeName::allowedName(const std::string& text) {
    std::u16string units;
    if (!kite::Utf8::toUtf16(text, units)) return false;
    for (char16_t c : units) {
        const bool cjk = c >= 0x4E00 && c <= 0x9FFF;
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        const bool digit = c >= u'0' && c <= u'9';
        if (!cjk && !letter && !digit) return false;
    }
    return true;
}

void QX_LayerChangeName::onConfirmClicked(kite::Object*, unsigned int) {
    if (m_pEditBox == nullptr) {
        msg()->showMessage("错误", "名字不能为空", "确定");
        return;
    }
    const std::string name = m_pEditBox->text();
    if (QX_DirtyWordsCheck::getInstance()->checkDatabuf(name.c_str()) || !allowedName(name)) {
        msg()->showMessage("错误", "含有非法字符, 请修改您的名字", "确定");
        return;
    }
    // Length is not tested on the device; a name that is too long comes back as result 4 or 5.
    if (name.empty()) {
        msg()->showMessage("昵称不能为空");
        return;
    }
    msg()->showMessage("", kRenameWait);
    QX_RoleData::send_role_change_name(name.c_str());
}

void QX_LayerChangeName::onBreakClicked(kite::Object*, unsigned int) {
    removeFromParent(true);
}

void QX_LayerChangeName::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (!b->readReplyId(id) || id != kRenameReplyId) return;
    // Comes before the result is read, so even a cut reply ends the wait, and before the messages
    // below, which it would otherwise remove too.
    msg()->removeALLMessage();
    unsigned char result = 0;
    if (!b->readU8(&result)) {
        QX_LOG("QX_LayerChangeName: 10142 without result");
        return;
    }
    switch (result) {
        case 0:
            msg()->showMessage("改名成功");
            removeFromParent(true);
            break;
        case 1: msg()->showMessage("宝石不足"); break;
        case 3: msg()->showMessage("名字已被使用"); break;
        case 4:
        case 5: msg()->showMessage("名字超长"); break;
        // Another result, such as 2, shows no message; the wait is over and the dialog stays open.
        default: break;
    }
}
