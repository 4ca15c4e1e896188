// What the rank-up and the restore windows share: the layout read with its
// timelines over a touch blocker, the pet manager made before the window's
// replies start (its handlers of the same ids run first), the seven stars of
// the layout centred on the pet's star count from their layout places, and
// the reading of a reply of the one id the window waits for.
//
// Members every such layout has: "m_pStar1" to "m_pStar7"; a window's
// declaration starts with them (`declareStars(kite::LayoutDeclaration::Builder<W>())`).
#pragma once

#include <vector>

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"

class QX_MsgBuffer;
class QX_ReplyRegistration;
class SocketResponse;
namespace kite {
class Sprite;
}

class QX_LayerPetGrowth : public QX_ResWindow {
public:
    static constexpr int kStars = 7;
    static constexpr float kCommitWaitSeconds = 15.0f;

    // Shows the first `shown` stars centred, the others hidden (seven or more:
    // the stars at their layout places).
    void setStars(unsigned char shown);
    kite::TimelineManager* getTimelines() const { return timelines_.get(); }

protected:
    QX_LayerPetGrowth() = default;

    // The base window, the pet manager, `replies` started, then the layout with
    // its timelines over a touch blocker and the stars' places kept; false when
    // the layout cannot be read.
    bool initGrowth(const char* layout, QX_ReplyRegistration& replies);
    // The stars' members added to a window's declaration.
    template <class W>
    static kite::LayoutDeclaration::Builder<W> declareStars(kite::LayoutDeclaration::Builder<W> b) {
        typedef QX_LayerPetGrowth G;
        b.template member<kite::Sprite>("m_pStar1", &G::m_pStar1)
            .template member<kite::Sprite>("m_pStar2", &G::m_pStar2)
            .template member<kite::Sprite>("m_pStar3", &G::m_pStar3)
            .template member<kite::Sprite>("m_pStar4", &G::m_pStar4)
            .template member<kite::Sprite>("m_pStar5", &G::m_pStar5)
            .template member<kite::Sprite>("m_pStar6", &G::m_pStar6)
            .template member<kite::Sprite>("m_pStar7", &G::m_pStar7);
        return b;
    }
    // Star i (0 to 6), or null.
    kite::Sprite* star(int i) const;
    // The buffer of a reply of `replyId`, its cursor at the payload; null for a
    // response without a buffer or of another id.
    static QX_MsgBuffer* replyOf(SocketResponse* response, unsigned short replyId);

    kite::RefPtr<kite::TimelineManager> timelines_;

    kite::Sprite* m_pStar1 = nullptr;
    kite::Sprite* m_pStar2 = nullptr;
    kite::Sprite* m_pStar3 = nullptr;
    kite::Sprite* m_pStar4 = nullptr;
    kite::Sprite* m_pStar5 = nullptr;
    kite::Sprite* m_pStar6 = nullptr;
    kite::Sprite* m_pStar7 = nullptr;

private:
    std::vector<kite::Point> starPlaces_;
};
