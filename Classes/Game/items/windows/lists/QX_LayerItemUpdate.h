// The equipment level-up window: one item's card, name, level, first two
// attributes (with the next level's value), the coin cost of the next level,
// the player's coins and, for a worn item, the wearer's six items.
//
// The server decides every level gained. After a level-up reply (10621 one
// step, 10623 automatic) the window plays one "EnhanceAnimation" per step of
// the item manager's level list, each a frame after the last one ended,
// showing the marker n1 to n5 of the step's gain (clamped) and climbing the
// shown level; then it empties the list and redraws.
//
// Layout "res/item_layer_strengthen.ccbi": "PositionSign", "ItemName",
// "level", "cost", "AutoEnhance", "Enhance", "n1" to "n5", "atrrdes1",
// "atrrdes2", "m_pNodeEquip1" to "m_pNodeEquip6", "m_pOwerLabel",
// "m_pTTFCoin"; control handlers "onUpdateClick", "onAutoUpdateClick",
// "onSelectItem"; menu handler "onCloseClick".
//
// The wearer is kept as the pet's uid and its formation slot looked up at each
// use (a formation reply replaces the slots); the selected icon is a weak
// handle. Closing the window stops the sequence: no step reaches it after.
#pragma once

#include "QX_LayerItemWearer.h"
#include "QX_ReplyRegistration.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_ItemCard;
class QX_NodeItem;
class SocketResponse;
namespace kite {
class ControlButton;
class TtfLabel;
}  // namespace kite

class QX_LayerItemUpdate : public QX_LayerItemWearer, public kite::DeclaredLayout<QX_LayerItemUpdate> {
public:
    static constexpr const char* kLayoutFile = "res/item_layer_strengthen.ccbi";
    static constexpr const char* kStepTimeline = "EnhanceAnimation";
    static constexpr int kStepSound = 11;
    static constexpr int kRoleVoice = 17;
    static constexpr int kMarkers = 5;

    // Null when the layout cannot be read.
    static QX_LayerItemUpdate* create(unsigned long long itemUid);
    using QX_ResWindow::init;
    bool init(unsigned long long itemUid);
    static const kite::LayoutDeclaration& declaration();

    void resetItemUID(unsigned long long uid);
    unsigned long long getItemUID() const { return uid_; }
    int getShownLevel() const { return shownLevel_; }
    bool isAnimating() const { return animating_; }
    int getStep() const { return step_; }

    void onResetWnd() override;
    void onEnter() override;
    void onExit() override;
    void onClicked(QX_NodeItem* icon) override;
    void onUpdateClick(kite::Object* sender, unsigned int events);
    void onAutoUpdateClick(kite::Object* sender, unsigned int events);
    void onSelectItem(kite::Object* sender, unsigned int events);
    void onCloseClick(kite::Object* sender);
    void onMsgRecv(kite::Object* client, SocketResponse* response);

    // ---- Read-back
    kite::Node* marker(int n) const;
    kite::TtfLabel* attributeLine(int i) const { return i == 0 ? atrrdes1 : (i == 1 ? atrrdes2 : nullptr); }
    kite::TtfLabel* getLevelLabel() const { return level; }
    kite::TtfLabel* getCostLabel() const { return cost; }
    kite::ControlButton* getEnhanceButton() const { return Enhance; }
    kite::ControlButton* getAutoButton() const { return AutoEnhance; }
    QX_NodeItem* getSelectedIcon() const { return selected_.get(); }

protected:
    QX_LayerItemUpdate() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    void startSequence();
    void playStep(float dt);
    void finishSequence();
    void stopSequence();
    void showMarker(int n);
    void request(bool automatic);

    unsigned long long uid_ = 0;
    int shownLevel_ = 0;
    bool animating_ = false;
    int step_ = 0;
    kite::WeakRef<QX_NodeItem> selected_;
    kite::RefPtr<QX_ItemCard> card_;

    kite::Node* PositionSign = nullptr;
    kite::TtfLabel* ItemName = nullptr;
    kite::TtfLabel* level = nullptr;
    kite::TtfLabel* cost = nullptr;
    kite::ControlButton* AutoEnhance = nullptr;
    kite::ControlButton* Enhance = nullptr;
    kite::Node* n1 = nullptr;
    kite::Node* n2 = nullptr;
    kite::Node* n3 = nullptr;
    kite::Node* n4 = nullptr;
    kite::Node* n5 = nullptr;
    kite::TtfLabel* atrrdes1 = nullptr;
    kite::TtfLabel* atrrdes2 = nullptr;
    kite::TtfLabel* m_pTTFCoin = nullptr;

    QX_ReplyRegistration replies_{this, &QX_LayerItemUpdate::onMsgRecv, {10621, 10623}};
};
