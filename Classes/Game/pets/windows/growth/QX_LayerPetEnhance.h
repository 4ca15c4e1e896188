// Folder pets/windows/growth: the rank-up, breakthrough, level-up, restore and sale windows.
//
// The rank-up window: raises a pet's quality by devouring a second card of the
// same star and paying coins. It shows the pet now and after, proposes the
// cheapest material itself (QX_PetMaterialSort's order) unless one was chosen,
// checks the cost and the material and sends 10424.
//
// Target quality for quality q and a material of quality m: q + m + 1, held
// below the next form (9 or 19: a rank-up never crosses a breakthrough); 20
// stays 20. At 9, 19 and 20 the breakthrough, the saint node or the top tip
// stands in place of the commit. The coin column of the rank-cost table is
// cumulative per star, so the cost is what the target needs beyond what the
// pet and the material already absorbed (signed, never below 0); a missing row
// falls back to the target's own total, or 0.
//
// The commit reads the cost label's colour: red (255, 0, 0) is too few coins.
//
// Reply 10425, result 1: the material is cleared, the window redraws, the
// timeline "rankup" runs and entry 10 of BGM.xml plays. Other results are the
// pet manager's to report.
//
// Layout "res/card_layer_rank.ccbi"; control handlers "onChangeCostClicked",
// "onCommitClicked", "onGodClicked", "onSaintClicked", "onPetRestoreClicked";
// menu handlers "onChangePetClicked", "onCloseClick".
#pragma once

#include "QX_LayerPetGrowth.h"
#include "QX_ReplyRegistration.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_MsgBuffer;
class QX_PetData;
class SocketResponse;
namespace kite {
class ControlButton;
class MenuItem;
class ObjectArray;
class Sprite;
class TtfLabel;
}  // namespace kite

// Who opened the rank-up window: the breakthrough window's rank button, or a
// row, the formation page or the equipment page.
enum PetEnhanceEntr { PetEnhanceEntr_Breakthrough = 0, PetEnhanceEntr_Growth = 1 };

class QX_LayerPetEnhance : public QX_LayerPetGrowth, public kite::DeclaredLayout<QX_LayerPetEnhance> {
public:
    static constexpr const char* kLayoutFile = "res/card_layer_rank.ccbi";
    static constexpr const char* kRankUpTimeline = "rankup";
    static constexpr PetEnhanceEntr kEntrySub = PetEnhanceEntr_Growth;
    static constexpr int kRankUpSound = 10;
    static constexpr int kRoleVoice = 18;
    static constexpr int kTopQuality = 20;

    // Null when the layout cannot be read.
    static QX_LayerPetEnhance* create(PetEnhanceEntr entry, unsigned long long petId);
    using QX_ResWindow::init;
    virtual bool init(PetEnhanceEntr entry, unsigned long long petId);
    static const kite::LayoutDeclaration& declaration();

    void resetPetID(unsigned long long id);
    void resetCostPetID(unsigned long long id);
    // The material the window proposes for the main pet, or null.
    static QX_PetData* getCosePet(unsigned long long mainId, unsigned short typeId);
    static void sortArray(kite::ObjectArray* pets, unsigned short typeId);
    // The quality a rank-up reaches from q with a material of quality m.
    static int targetQuality(int q, int m);
    // The coin cost; material star and quality are ignored without a material.
    static long long coinCost(unsigned char mainStar, int q, int t, bool withMaterial, unsigned char materialStar, int m);
    void onCommit();

    void onResetWnd() override;
    void onEnter() override;
    void onExit() override;

    // ---- Handlers
    void onChangeCostClicked(kite::Object* sender, unsigned int events);
    void onCommitClicked(kite::Object* sender, unsigned int events);
    void onGodClicked(kite::Object* sender, unsigned int events);
    void onSaintClicked(kite::Object* sender, unsigned int events);
    void onPetRestoreClicked(kite::Object* sender, unsigned int events);
    void onChangePetClicked(kite::Object* sender);
    void onCloseClick(kite::Object* sender);
    void onConfirmCommit(kite::Object* sender);
    void onCancelCommit(kite::Object* sender);
    void onMsgRecv(kite::Object* client, SocketResponse* response);
    void recvpet_up_rank(QX_MsgBuffer* buffer);

    // ---- Read-back
    PetEnhanceEntr getEntry() const { return entry_; }
    unsigned long long getMainID() const { return mainId_; }
    unsigned long long getCostID() const { return costId_; }
    kite::TtfLabel* label(const char* member) const;
    kite::Node* node(const char* member) const;
    kite::Sprite* getStar(int i) const { return star(i); }
    kite::ControlButton* getCommitButton() const { return m_pButtonCommit; }
    kite::MenuItem* getChangeButton() const { return m_pButtonChange; }

protected:
    QX_LayerPetEnhance() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    void showEmpty();
    // The pet's names at the rank it has and the rank it reaches, in its star's colour.
    void showRankNames(unsigned short typeId, int from, int to, unsigned char star);
    void askToCommit(const char* text);

    PetEnhanceEntr entry_ = PetEnhanceEntr_Growth;
    unsigned long long mainId_ = 0;
    unsigned long long costId_ = 0;

    kite::Node* m_pCard = nullptr;
    kite::Sprite* m_pExpBar = nullptr;
    kite::TtfLabel* m_pPetName1 = nullptr;
    kite::TtfLabel* m_pTextLevel1 = nullptr;
    kite::TtfLabel* m_pTextAttack1 = nullptr;
    kite::TtfLabel* m_pTextLife1 = nullptr;
    kite::TtfLabel* m_pPetName2 = nullptr;
    kite::TtfLabel* m_pTextLevel2 = nullptr;
    kite::TtfLabel* m_pTextAttack2 = nullptr;
    kite::TtfLabel* m_pTextLife2 = nullptr;
    kite::Node* m_pCostIcon = nullptr;
    kite::TtfLabel* m_pTextCostName = nullptr;
    kite::TtfLabel* m_pTextCostCoin = nullptr;
    kite::TtfLabel* m_pSelfCoinLabel = nullptr;
    kite::ControlButton* m_pButtonCommit = nullptr;
    kite::MenuItem* m_pButtonChange = nullptr;
    kite::Node* nodeCover = nullptr;
    kite::Node* m_pNodeRank = nullptr;
    kite::Node* m_pNodeRankMaxTip = nullptr;
    kite::Node* m_pNodeGod = nullptr;
    kite::Node* m_pNodeSaint = nullptr;
    kite::Node* node_costpet = nullptr;
    kite::Node* node_coin = nullptr;
    kite::Node* m_pNodeRestore = nullptr;
    kite::Node* m_pNodeNoCost = nullptr;
    kite::TtfLabel* m_pTTFNoCostName = nullptr;

    QX_ReplyRegistration replies_{this, &QX_LayerPetEnhance::onMsgRecv, {10425}};
};
