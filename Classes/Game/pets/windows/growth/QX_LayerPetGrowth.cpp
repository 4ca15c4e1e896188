/*
 * Reads a growth window's layout, remembers where its stars stand and puts them back there before
 * each centring, so every call of setStars starts from the same places.
 */
#include "QX_LayerPetGrowth.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_MsgBuffer.h"
#include "QX_PetMgr.h"
#include "QX_ReplyRegistration.h"
#include "SocketResponse.h"
#include "kite/render/Sprite.h"

bool QX_LayerPetGrowth::initGrowth(const char* layout, QX_ReplyRegistration& replies) {
    if (!QX_ResWindow::init()) return false;
    QX_PetMgr::getInstance();
    replies.start();
    if (NSGameHelper::addLayoutWithTimelines(this, layout, timelines_, true) == nullptr) return false;
    starPlaces_.clear();
    // A star the layout lacks still takes an entry, so index i means the same star here and in
    // star().
    for (int i = 0; i < kStars; ++i) starPlaces_.push_back(star(i) != nullptr ? star(i)->position() : kite::Point());
    return true;
}

kite::Sprite* QX_LayerPetGrowth::star(int i) const {
    kite::Sprite* const stars[kStars] = {m_pStar1, m_pStar2, m_pStar3, m_pStar4, m_pStar5, m_pStar6, m_pStar7};
    return i >= 0 && i < kStars ? stars[i] : nullptr;
}

void QX_LayerPetGrowth::setStars(unsigned char shown) {
    std::vector<kite::Sprite*> stars;
    for (int i = 0; i < kStars; ++i) {
        stars.push_back(star(i));
        // The size check lets setStars run before initGrowth has filled the places.
        if (star(i) != nullptr && i < static_cast<int>(starPlaces_.size())) star(i)->setPosition(starPlaces_[static_cast<size_t>(i)]);
    }
    NSGameHelper::centerStars(stars, kStars, shown);
}

QX_MsgBuffer* QX_LayerPetGrowth::replyOf(SocketResponse* response, unsigned short replyId) {
    if (response == nullptr || response->getMsgBuffer() == nullptr) return nullptr;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    // An id that cannot be read counts as a wrong reply.
    return b->readReplyId(id) && id == replyId ? b : nullptr;
}
