// The refine window: raises one item's rank ("品阶") by eating another owned
// item of the same type and star, plus coins. It picks a material itself
// (lowest rank, then lowest level) unless one was chosen, previews the rank
// and attributes after refining and sends the request (10625).
//
// Layout "res/item_layer_rank.ccbi" (see the declaration); menu handler
// "onCloseClick", control handlers "onCommitClicked", "onChangeCostClicked";
// timeline "rankup" after a refine.
//
// Redraw cases: no main item (empty), rank 10 (perfect), with a material,
// without one. The cost without a material never goes below 0. The wearer is
// kept as the pet's uid and looked up again at each use.
#pragma once

#include <string>
#include <vector>

#include "QX_LayerItemWearer.h"
#include "QX_ReplyRegistration.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_ItemData;
class QX_NodeItem;
class SocketResponse;
namespace kite {
class ControlButton;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_LayerItemEnhance : public QX_LayerItemWearer, public kite::DeclaredLayout<QX_LayerItemEnhance> {
public:
    static constexpr const char* kLayoutFile = "res/item_layer_rank.ccbi";
    static constexpr const char* kRankUpTimeline = "rankup";
    static constexpr int kRankUpSound = 12;
    static constexpr int kPerfectRank = 10;
    static constexpr float kWaitSeconds = 5.0f;

    // Null when the layout cannot be read.
    static QX_LayerItemEnhance* create(unsigned long long mainUid);
    using QX_ResWindow::init;
    bool init(unsigned long long mainUid);
    static const kite::LayoutDeclaration& declaration();

    // The owned items that can feed the main item: not it, worn by nobody, of
    // its item type and template star; sorted by rank, then level, when asked.
    static std::vector<unsigned long long> candidates(unsigned long long mainUid, bool sorted);
    // The first sorted candidate, 0 when none.
    static unsigned long long autoPick(unsigned long long mainUid);
    // Only these item types are refined.
    static bool isRefinedType(unsigned char type);
    // coin(star, after) - coin(star, now) - coin(material star, material rank),
    // 0 when the subtracted coins exceed the first; without a material the last
    // term is left out and the cost is clamped at 0 as well. A difference past
    // the 64-bit range is held at its largest value.
    static long long refineCost(unsigned char star, int now, int after, bool withMaterial, unsigned char materialStar,
                                int materialRank);

    void resetItemUID(unsigned long long uid);
    void resetCostItemUID(unsigned long long uid);
    unsigned long long getMainUID() const { return mainUid_; }
    unsigned long long getCostUID() const { return costUid_; }

    void onResetWnd() override;
    void onClicked(QX_NodeItem* icon) override;
    void onCommitClicked(kite::Object* sender, unsigned int events);
    void onChangeCostClicked(kite::Object* sender, unsigned int events);
    void onCloseClick(kite::Object* sender);
    void onMsgRecv(kite::Object* client, SocketResponse* response);
    // The confirm box's buttons.
    void onContinue(kite::Object* sender);
    void onCancel(kite::Object* sender);

    // ---- Read-back
    kite::TtfLabel* label(const char* member) const;
    kite::ControlButton* getCommitButton() const { return m_pButtonCommit; }
    kite::ControlButton* getChangeButton() const { return m_pButtonChangeCost; }
    kite::Node* getCostIcon() const { return m_pCostIcon; }
    kite::Node* getCover() const { return nodeCover; }
    kite::Node* getMaxRankMark() const { return m_pTTFMaxRank; }
    kite::Node* getCostRow(int i) const { return i == 1 ? m_pNodeCost1 : (i == 2 ? m_pNodeCost2 : nullptr); }
    kite::Node* getCardHolder() const { return m_pCard; }

protected:
    QX_LayerItemEnhance() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    void drawEmpty();
    void drawAttributes(QX_ItemData* main, int afterLevel, int afterRank, bool sameAsNow);
    void send();
    std::vector<kite::Sprite*> stars() const;

    unsigned long long mainUid_ = 0;
    unsigned long long costUid_ = 0;
    unsigned long long pendingMaterial_ = 0;  // the material the confirm box asks about
    std::vector<kite::Point> starPlaces_;

    kite::Node* m_pCard = nullptr;
    kite::TtfLabel* m_pItemName1 = nullptr;
    kite::TtfLabel* m_pItemName2 = nullptr;
    kite::Sprite* m_pStar1 = nullptr;
    kite::Sprite* m_pStar2 = nullptr;
    kite::Sprite* m_pStar3 = nullptr;
    kite::Sprite* m_pStar4 = nullptr;
    kite::Sprite* m_pStar5 = nullptr;
    kite::Sprite* m_pStar6 = nullptr;
    kite::Sprite* m_pStar7 = nullptr;
    kite::TtfLabel* m_pTextRank1 = nullptr;
    kite::TtfLabel* m_pTextRank2 = nullptr;
    kite::TtfLabel* m_pTextDetailA1 = nullptr;
    kite::TtfLabel* m_pTextDetailA2 = nullptr;
    kite::TtfLabel* m_pTextDetailB1 = nullptr;
    kite::TtfLabel* m_pTextDetailB2 = nullptr;
    kite::Node* m_pCostIcon = nullptr;
    kite::TtfLabel* m_pTextCostName = nullptr;
    kite::TtfLabel* m_pTextCostCoin = nullptr;
    kite::ControlButton* m_pButtonCommit = nullptr;
    kite::ControlButton* m_pButtonChangeCost = nullptr;
    kite::Node* nodeCover = nullptr;
    kite::Node* m_pTTFMaxRank = nullptr;
    kite::Node* m_pNodeCost1 = nullptr;
    kite::Node* m_pNodeCost2 = nullptr;
    kite::Node* m_pTextDetail1 = nullptr;
    kite::Node* m_pTextDetail2 = nullptr;

    QX_ReplyRegistration replies_{this, &QX_LayerItemEnhance::onMsgRecv, {10626}};
};
