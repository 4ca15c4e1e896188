/*
 * Holds the lucky compose information and opens compose's entrance and main window. Loading a
 * scene sends the request; its reply comes through onMsgDeliver() to recvcombine_info(), which
 * replaces the end time, the text and both star lists. The isLucky methods then answer from these
 * fields and the server time, so before the first reply no star is lucky.
 */
#include "QX_ComposeInterface.h"

#include <cstdlib>

#include "FunctionEntryBuild.h"
#include "QX_ClientSocket.h"
#include "QX_LayerComposeMain.h"
#include "QX_LayerFormulaList.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeComposeEntry.h"

QX_ComposeInterface::QX_ComposeInterface() { replies_.start(); }

void QX_ComposeInterface::onLoadingScene() { sendcombine_info(); }

bool QX_ComposeInterface::sendcombine_info() { return QX_Request::send(kComposeInfo); }

NSGameFunction::CCFunctionWnd* QX_ComposeInterface::createEntryDialog() {
    return NSGameFunction::buildEntry<QX_NodeComposeEntry>(this);
}

QX_ResWindow* QX_ComposeInterface::createFunctionDialog() {
    QX_LayerComposeMain* hub = kite::createAutoreleased<QX_LayerComposeMain>();
    if (hub != nullptr) hub->setDataSource(this);
    return hub;
}

void QX_ComposeInterface::onMsgDeliver(int messageId, QX_MsgBuffer* buffer) {
    if (messageId == kComposeInfo.replyId) recvcombine_info(buffer);
}

namespace {
// Reads u16 n, then n stars; the first seven are kept. False when cut short.
bool readStars(QX_MsgBuffer* b, unsigned char* out) {
    unsigned short n = 0;
    if (!b->readU16(&n)) return false;
    for (unsigned short i = 0; i < n; ++i) {
        unsigned char star = 0;
        if (!b->readU8(&star)) return false;
        if (i < QX_ComposeInterface::kStars) out[i] = star;
    }
    return true;
}
}  // namespace

// A reply without its end time changes nothing. Once that is read, the old text and stars are
// replaced even if the rest is cut short.
void QX_ComposeInterface::recvcombine_info(QX_MsgBuffer* b) {
    if (b == nullptr) return;
    unsigned int end = 0;
    if (!b->readU32(&end)) {
        QX_LOG("QX_ComposeInterface: a lucky compose reply without its end time");
        return;
    }
    stopTime_ = end;
    char* text = b->ReadString();
    content_ = text != nullptr ? text : "";
    // The buffer hands over the text's memory, so it is freed here after the copy into content_.
    std::free(text);
    // Unfilled places hold 0, which isLucky() never matches because it refuses stars below 1.
    for (int i = 0; i < kStars; ++i) petStars_[i] = itemStars_[i] = 0;
    // If the pet list is cut short the equipment list is not read and stays all 0.
    if (!readStars(b, petStars_) || !readStars(b, itemStars_))
        QX_LOG("QX_ComposeInterface: a lucky compose reply cut short in its star lists");
}

bool QX_ComposeInterface::isLuckyTime() const {
    const unsigned int now = QX_ClientSocket::isAlive() ? QX_ClientSocket::getInstance()->getServerTime() : 0;
    // The end time itself is outside: with 1000, a server time of 999 is lucky and 1000 is not.
    return now < stopTime_;
}

bool QX_ComposeInterface::isLucky(const unsigned char* stars, int star) const {
    if (star < 1 || star > kStars || !isLuckyTime()) return false;
    for (int i = 0; i < kStars; ++i)
        if (stars[i] == star) return true;
    return false;
}

bool QX_ComposeInterface::isLuckyPetStar(int star) const { return isLucky(petStars_, star); }
bool QX_ComposeInterface::isLuckyItemStar(int star) const { return isLucky(itemStars_, star); }
