// The breakthrough window: a pet of quality 9 or 19 reaches 10 or 20 by
// spending the items of its template's breakthrough entry (the god entry at 9,
// the saint entry at 19). It shows the pet now and after, up to four items
// with what the player holds (30007 coins, 30006 reputation, 30008 gems, else
// the backpack), and sends the breakthrough as a rank-up without a material
// (10424 {pet, 0}).
//
// Slots past the entry's items are hidden with their covers, so that an entry
// of fewer than four items never blocks the commit.
//
// Reply 10425, result 1: the window redraws, runs "rankup" and plays entry 15
// of BGM.xml; when the timeline ends both forms follow the new quality and,
// past a breakthrough, the item slots are hidden.
//
// Layout "res/card_layer_breakthrough.ccbi"; control handlers "onRankClicked",
// "onGodClicked", "onSaintClicked", "onPetRestoreClicked"; menu handlers
// "onCloseClick", "on0DetailClick" to "on3DetailClick".
#pragma once

#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"

class QX_MsgBuffer;
class SocketResponse;
namespace kite {
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_LayerPetEnhanceSpecial : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerPetEnhanceSpecial> {
public:
    static constexpr const char* kLayoutFile = "res/card_layer_breakthrough.ccbi";
    static constexpr const char* kRankUpTimeline = "rankup";
    static constexpr int kSlots = 4;
    static constexpr int kRankUpSound = 15;
    static constexpr int kVoiceForm1 = 19;
    static constexpr int kVoiceForm2 = 20;
    static constexpr float kCommitWaitSeconds = 15.0f;
    static constexpr unsigned short kCoinItem = 30007;
    static constexpr unsigned short kReputationItem = 30006;
    static constexpr unsigned short kGemItem = 30008;

    // Null when the layout cannot be read.
    static QX_LayerPetEnhanceSpecial* create(unsigned long long petId);
    using QX_ResWindow::init;
    virtual bool init(unsigned long long petId);
    static const kite::LayoutDeclaration& declaration();

    void resetPetID(unsigned long long id);
    void resetCostPetID(unsigned long long id);
    // What the player holds of an item type (the pseudo items read the record).
    static unsigned int heldCount(unsigned short typeId);

    void onResetWnd() override;
    void onEnter() override;
    void onExit() override;

    // ---- Handlers
    void onRankClicked(kite::Object* sender, unsigned int events);
    void onGodClicked(kite::Object* sender, unsigned int events);
    void onSaintClicked(kite::Object* sender, unsigned int events);
    void onPetRestoreClicked(kite::Object* sender, unsigned int events);
    void onCloseClick(kite::Object* sender);
    void on0DetailClick(kite::Object* sender);
    void on1DetailClick(kite::Object* sender);
    void on2DetailClick(kite::Object* sender);
    void on3DetailClick(kite::Object* sender);
    void onMsgRecv(kite::Object* client, SocketResponse* response);
    void recvpet_up_rank(QX_MsgBuffer* buffer);
    void OnAnimationOver();

    // ---- Read-back
    unsigned long long getPetID() const { return petId_; }
    int getCurrentForm() const { return form_; }
    int getTargetForm() const { return targetForm_; }
    kite::TtfLabel* label(const char* member) const;
    kite::Node* node(const char* member) const;
    kite::Node* slot(int i) const;
    kite::Node* cover(int i) const;
    kite::Node* iconHolder(int i) const;
    kite::TtfLabel* slotText(int i) const;
    kite::TimelineManager* getTimelines() const { return timelines_.get(); }

protected:
    QX_LayerPetEnhanceSpecial() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    void breakthrough(const char* line);
    void showDetail(int i);
    void clearSlot(int i);

    unsigned long long petId_ = 0;
    kite::RefPtr<kite::TimelineManager> timelines_;
    int barStep_ = 0;
    float barHeight_ = 0;
    int form_ = 1;
    int targetForm_ = 1;

    kite::Node* m_pCard = nullptr;
    kite::Node* m_pNewCard = nullptr;
    kite::Sprite* m_pExpBar = nullptr;
    kite::TtfLabel* m_pTTFAttack1 = nullptr;
    kite::TtfLabel* m_pTTFAttack2 = nullptr;
    kite::TtfLabel* m_pTTFLife1 = nullptr;
    kite::TtfLabel* m_pTTFLife2 = nullptr;
    kite::Node* m_pCostIcon1 = nullptr;
    kite::Node* m_pCostIcon2 = nullptr;
    kite::Node* m_pCostIcon3 = nullptr;
    kite::Node* m_pCostIcon4 = nullptr;
    kite::TtfLabel* m_pTextCostName1 = nullptr;
    kite::TtfLabel* m_pTextCostName2 = nullptr;
    kite::TtfLabel* m_pTextCostName3 = nullptr;
    kite::TtfLabel* m_pTextCostName4 = nullptr;
    kite::Node* nodeCover1 = nullptr;
    kite::Node* nodeCover2 = nullptr;
    kite::Node* nodeCover3 = nullptr;
    kite::Node* nodeCover4 = nullptr;
    kite::Node* NodeCost1 = nullptr;
    kite::Node* NodeCost2 = nullptr;
    kite::Node* NodeCost3 = nullptr;
    kite::Node* NodeCost4 = nullptr;
    kite::Node* m_pNodeRank = nullptr;
    kite::Node* m_pNodeRankMaxTip = nullptr;
    kite::Node* m_pNodeGod = nullptr;
    kite::Node* m_pNodeSaint = nullptr;

    QX_ReplyRegistration replies_{this, &QX_LayerPetEnhanceSpecial::onMsgRecv, {10425}};
};
