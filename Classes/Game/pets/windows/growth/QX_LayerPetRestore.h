// The restore window: ranks a pet down by one quality step for the server's
// gem price (10475 {pet}) and shows the cards given back (10476) in the
// several-rewards popup once the timeline "restore" has run.
//
// It takes the place of the rank-up or the breakthrough window, which the
// window stack frees: closing shows what lay under it. While "restore" runs
// the window neither closes nor commits again (a second commit would replace
// the cards not shown yet). Leaving during the timeline hands the cards to the
// current feature window (none: dropped, logged).
//
// Layout "res/card_layer_decompose.ccbi"; menu handler "onCloseClick",
// control handler "onCommitClicked".
#pragma once

#include "QX_LayerPetGrowth.h"
#include "QX_ReplyRegistration.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_MsgBuffer;
class SocketResponse;
namespace kite {
class ControlButton;
class TtfLabel;
}  // namespace kite

class QX_LayerPetRestore : public QX_LayerPetGrowth, public kite::DeclaredLayout<QX_LayerPetRestore> {
public:
    static constexpr const char* kLayoutFile = "res/card_layer_decompose.ccbi";
    static constexpr const char* kRestoreTimeline = "restore";

    // Null when the layout cannot be read.
    static QX_LayerPetRestore* create(unsigned long long petId);
    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    void setUid(unsigned long long id);
    static bool sendpet_down_rank(unsigned long long id);
    void recvpet_down_rank(QX_MsgBuffer* buffer);
    void onAnimationFinished();

    void onResetWnd() override;
    void onExit() override;

    void onCloseClick(kite::Object* sender);
    void onCommitClicked(kite::Object* sender, unsigned int events);
    void onMsgRecv(kite::Object* client, SocketResponse* response);

    // ---- Read-back
    unsigned long long getUid() const { return petId_; }
    bool getCanClose() const { return canClose_; }
    kite::ObjectArray* getCards() const { return cards_.get(); }
    kite::TtfLabel* label(const char* member) const;
    kite::Node* getCommitNode() const { return m_pNodeCommit; }
    kite::Node* getReward() const { return m_pReward; }

protected:
    QX_LayerPetRestore();
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    unsigned long long petId_ = 0;
    bool canClose_ = true;
    kite::RefPtr<kite::ObjectArray> cards_;

    kite::Node* m_pPetCard = nullptr;
    kite::TtfLabel* m_pPetNameSrc = nullptr;
    kite::TtfLabel* m_pTextLevelSrc = nullptr;
    kite::TtfLabel* m_pTextAttackSrc = nullptr;
    kite::TtfLabel* m_pTextLifeSrc = nullptr;
    kite::TtfLabel* m_pPetNameDes = nullptr;
    kite::TtfLabel* m_pTextLevelDes = nullptr;
    kite::TtfLabel* m_pTextAttackDes = nullptr;
    kite::TtfLabel* m_pTextLifeDes = nullptr;
    kite::Node* m_pNodeCommit = nullptr;
    kite::ControlButton* m_pButtonCommit = nullptr;
    kite::TtfLabel* m_pTextCostName = nullptr;
    kite::Node* m_pReward = nullptr;

    QX_ReplyRegistration replies_{this, &QX_LayerPetRestore::onMsgRecv, {10476}};
};
