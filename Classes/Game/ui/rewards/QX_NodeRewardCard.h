// The reward card of the random compose windows ("res/card_node_rewardcard.ccbi"):
// an item icon or a pet card with "%s\n品阶:+%d  等级:%d" beneath, coloured by
// star. Kind 1 is an item, kind 2 a pet; any other kind draws nothing.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_RewardDataDetail;
namespace kite {
class TtfLabel;
}

class QX_NodeRewardCard : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeRewardCard> {
public:
    using QX_ResWindow::init;
    KITE_CREATE(QX_NodeRewardCard)
    // Null for a null record.
    static QX_NodeRewardCard* create(QX_RewardDataDetail* detail);
    // The content size of "m_pNodeSize", measured once on a card made for the purpose.
    static kite::Size getNodeSize();

    bool init() override;
    void setDetail(unsigned short kind, unsigned short templateId, unsigned short rank, unsigned int level);
    void onResetWnd() override;
    virtual void updateItem();
    virtual void updatePet();
    static const kite::LayoutDeclaration& declaration();

    kite::Node* getItemNode() const { return m_pNodeItem; }
    kite::Node* getPetNode() const { return m_pNodePet; }
    kite::TtfLabel* getText() const { return m_pText; }
    kite::Size getSize() const { return size_; }

    static constexpr const char* kLayoutFile = "res/card_node_rewardcard.ccbi";

private:
    kite::Node* m_pNodeSize = nullptr;
    kite::Node* m_pNodeItem = nullptr;
    kite::Node* m_pNodePet = nullptr;
    kite::TtfLabel* m_pText = nullptr;
    kite::Size size_;
    unsigned short kind_ = 0;
    unsigned short templateId_ = 0;
    unsigned short rank_ = 0;
    unsigned int level_ = 1;
};
