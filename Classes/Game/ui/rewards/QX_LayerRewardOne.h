// The popup of one reward: a large card, its stars and its name
// ("res/reward_layer_one.ccbi"; createPet and createItem use
// "res/reward_layer_one_eff1.ccbi").
//
//  - Kind 1 (item): the item card of the template; the name reads
//    "[完美]%s*%u" at rank 10, "%s+%d*%u" at another non-zero rank, "%s*%u" at 0.
//  - Kind 2 (pet): the pet card of the template in the rank; the name of the
//    rank's form reads "[%s+%d]*%u" (rank mod 10 not 0) or "[%s]*%u"; a count of
//    2 or 3 shows the double or triple mark.
//  - The stars star1 to starN show the template's star N; the row moves right
//    by (7 - N) x 0.5 / 7 of its width. A star above 7 shows seven, no shift.
//
// Confirm completes the open tutorial step, calls the confirm callback and
// removes the window; once more calls its callback with the window and removes
// it. The target is held weakly; the button retains the window for the
// handler's length, so a callback that frees the opener cannot free it under
// its feet.
// While the window exists the role header's buttons are off under its name.
#pragma once

#include "QX_ResWindow.h"
#include "kite/base/Handler.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_LayerRewardOne : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerRewardOne> {
public:
    using QX_ResWindow::init;
    QX_LayerRewardOne();
    ~QX_LayerRewardOne() override;

    static QX_LayerRewardOne* create(unsigned char kind, unsigned short templateId, unsigned int count,
                                     unsigned char rank);
    static QX_LayerRewardOne* createPet(unsigned char kind, unsigned short templateId, unsigned int count,
                                        unsigned char rank);
    static QX_LayerRewardOne* createItem(unsigned char kind, unsigned short templateId, unsigned int count,
                                         unsigned char rank);

    virtual bool initPet(unsigned char kind, unsigned short templateId, unsigned int count, unsigned char rank);
    virtual bool initItem(unsigned char kind, unsigned short templateId, unsigned int count, unsigned char rank);
    virtual bool init(unsigned char kind, unsigned short templateId, unsigned int count, unsigned char rank);

    virtual unsigned char getType() const { return type_; }
    virtual void setType(unsigned char v) { type_ = v; }
    virtual unsigned short getTypeID() const { return typeId_; }
    virtual void setTypeID(unsigned short v) { typeId_ = v; }
    virtual unsigned int getNum() const { return num_; }
    virtual void setNum(unsigned int v) { num_ = v; }
    virtual unsigned short getShareType() const { return shareType_; }
    virtual void setShareType(unsigned short v) { shareType_ = v; }
    virtual unsigned char getRank() const { return rank_; }
    virtual void setRank(unsigned char v) { rank_ = v; }

    // The confirm callback gets the window, the once-more callback the window.
    void setTarget(kite::Object* target, kite::ObjectHandler confirm, kite::ObjectHandler onceMore);

    void onCommitClicked(kite::Object* sender, unsigned int events);
    void onShareClicked(kite::Object* sender, unsigned int events);
    void onOnceMoreClicked(kite::Object* sender, unsigned int events);

    void onResetWnd() override;
    void onEnterFinished() override;
    static const kite::LayoutDeclaration& declaration();

    // Read-back.
    kite::Node* getCardHolder() const { return card; }
    kite::TtfLabel* getNameLabel() const { return name; }
    kite::Node* getStarRow() const { return m_pNodeStar; }
    kite::Sprite* getStar(int i) const { return i >= 1 && i <= 7 ? stars_[i - 1] : nullptr; }
    kite::Node* getNum2Mark() const { return m_pNodeRewardNum2; }
    kite::Node* getNum3Mark() const { return m_pNodeRewardNum3; }
    float getStarRowBaseX() const { return starRowX_; }

    static constexpr const char* kLayoutFile = "res/reward_layer_one.ccbi";
    static constexpr const char* kEffectLayoutFile = "res/reward_layer_one_eff1.ccbi";
    static constexpr const char* kName = "QX_LayerRewardOne";
    static constexpr unsigned short kSoundEntry = 18;

private:
    template <bool (QX_LayerRewardOne::*Init)(unsigned char, unsigned short, unsigned int, unsigned char)>
    static QX_LayerRewardOne* make(unsigned char kind, unsigned short templateId, unsigned int count,
                                   unsigned char rank);
    bool build(const char* file, unsigned char kind, unsigned short templateId, unsigned int count,
               unsigned char rank);
    void showStars(unsigned char star);

    kite::Node* card = nullptr;
    kite::TtfLabel* name = nullptr;
    kite::Node* m_pNodeStar = nullptr;
    kite::Sprite* star1 = nullptr;
    kite::Sprite* star2 = nullptr;
    kite::Sprite* star3 = nullptr;
    kite::Sprite* star4 = nullptr;
    kite::Sprite* star5 = nullptr;
    kite::Sprite* star6 = nullptr;
    kite::Sprite* star7 = nullptr;
    kite::Node* m_pNodeRewardNum2 = nullptr;
    kite::Node* m_pNodeRewardNum3 = nullptr;
    kite::Sprite* stars_[7] = {};
    float starRowX_ = 0;

    unsigned char type_ = 0;
    unsigned short typeId_ = 0;
    unsigned int num_ = 0;
    unsigned short shareType_ = 0;
    unsigned char rank_ = 0;
    kite::WeakRef<kite::Object> target_;
    kite::ObjectHandler confirm_ = nullptr;
    kite::ObjectHandler onceMore_ = nullptr;
};
