/*
 * Reads one daily gift and decides whether it can be claimed. The login time is static, shared by
 * all gifts, and is settled either by markLoginTime() or, if the clock was still 0 then, by a
 * later getLoginTime().
 */
#include "QX_DailyRewrd.h"

#include "QX_ClientSocket.h"
#include "QX_MsgBuffer.h"

bool QX_DailyRewrd::loginMarked_ = false;
bool QX_DailyRewrd::loginKnown_ = false;
unsigned int QX_DailyRewrd::loginTime_ = 0;

QX_DailyRewrd::QX_DailyRewrd() : rewards_(kite::RefPtr<QX_MailReward>::adopt(new QX_MailReward())) {}

bool QX_DailyRewrd::read(QX_MsgBuffer* buffer) {
    if (buffer == nullptr) return false;
    // Fields are stored as they are read, so a false result can leave the need value or taken flag
    // already changed.
    if (!buffer->readU32(&needValue_)) return false;
    unsigned char taken = 0;
    if (!buffer->readU8(&taken)) return false;
    isGet_ = taken != 0;
    return rewards_->read(buffer);
}

unsigned int QX_DailyRewrd::serverTime() {
    return QX_ClientSocket::isAlive() ? QX_ClientSocket::getInstance()->getServerTime() : 0u;
}

void QX_DailyRewrd::resetLoginTime() {
    loginMarked_ = false;
    loginKnown_ = false;
    loginTime_ = 0;
}

void QX_DailyRewrd::markLoginTime() {
    // Marking again discards the earlier login time, so elapsed time restarts from the present
    // clock.
    loginMarked_ = true;
    loginKnown_ = false;
    loginTime_ = 0;
    const unsigned int now = serverTime();
    if (now != 0) {
        loginTime_ = now;
        loginKnown_ = true;
    }
}

unsigned int QX_DailyRewrd::getLoginTime() {
    // Without a mark the time stays unknown, even when the clock is running.
    if (loginMarked_ && !loginKnown_) {
        const unsigned int now = serverTime();
        if (now != 0) {
            loginTime_ = now;
            loginKnown_ = true;
        }
    }
    return loginKnown_ ? loginTime_ : 0u;
}

unsigned int QX_DailyRewrd::elapsedSinceLogin() {
    // Must come before the loginKnown_ test, since this call may be the one that settles the login
    // time.
    const unsigned int login = getLoginTime();
    if (!loginKnown_) return 0;
    const unsigned int now = serverTime();
    return now > login ? now - login : 0u;
}

bool QX_DailyRewrd::getEnable() const {
    if (isGet_) return false;
    switch (type_) {
        // With a value of 100, a login at 5000 and a clock of 5200, the sum is 300, so a need of
        // 300 is met and 301 is not. The addition is done in 64 bits because in 32 bits 4294967290
        // plus 10 would wrap to 4 and fail a need it had reached.
        case 1: {
            const unsigned long long reached =
                static_cast<unsigned long long>(nowValue_) + static_cast<unsigned long long>(elapsedSinceLogin());
            return reached >= needValue_;
        }
        case 3: return nowValue_ == needValue_;
        default: return nowValue_ >= needValue_;
    }
}
