/*
 * Ties the arena feature to its banner, its main window and its two replay requests. The requests
 * are static and only send; their replies are handled by the main window, which also stores the
 * chosen replay's uid here. Opening from the entrance depends on the level gate alone.
 */
#include "QX_Championship.h"

#include "QX_ChampionshipEntryDialog.h"
#include "QX_ChampionshipFunctionDialog.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"

bool QX_Championship::sendpvp_get_first_eight_replays() {
    const bool sent = QX_Request::send(kTopEight);
    QX_Message::sharedQX_Message()->showMessage("", kTopEightWait);
    return sent;
}

bool QX_Championship::sendpvp_eight_replay(unsigned long long uid) {
    return QX_Request::send(kEightReplay, [&](QX_MsgBuffer& b) { b.WriteUINT64(uid); });
}

NSGameFunction::CCFunctionWnd* QX_Championship::createEntryDialog() { return QX_ChampionshipEntryDialog::create(); }

QX_ResWindow* QX_Championship::createFunctionDialog() {
    QX_ChampionshipFunctionDialog* window = new QX_ChampionshipFunctionDialog();
    // The new window starts with one reference: a refused source or a failed init releases it
    // here, otherwise the autorelease pool takes it over and the caller owns nothing.
    if (!window->setDataSource(this) || !window->init()) {
        window->release();
        return nullptr;
    }
    window->autorelease();
    return window;
}

void QX_Championship::onEntryClicked(kite::Object* sender) {
    // As the base: called directly, and the shown window may free the sender's.
    kite::RefPtr<kite::Object> holdSender(sender);
    kite::RefPtr<QX_Championship> self(this);
    openPastLevelGate(kLockedText);  // no tutorial step here
}
