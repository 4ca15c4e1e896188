// The compose page: five material slots, the result slot, the price, the
// star of the result, the auto-fill, the compose request and its replies.
//
// Random compose (compose id 0, platform type 4): five materials of one star
// and one kind (1 pets, 2 equipment) make one of the next star; the price is
// the compose manager's. Formula compose (a formula of the compose manager):
// the formula's materials in the layout of its material count, its price and
// its target. Slot buttons carry the tags 1 to 5; any other tag is ignored.
//
// Layouts: the platform layout ("res/compose_layer_cost.ccbi", formula mode
// "res/gui_main_compose.ccbi") holds the price, result and control buttons;
// the slot layout of the platform type (random "res/compose_layer_main.ccbi")
// holds the five slots, the result slot, the effect node and the "Default"
// timeline, and sits under tag 100 in the platform root (first load) or in
// "m_pNodeContainer" (reset). Both bind to the page.
//
// While a compose's effect runs (from the success reply to the end of its
// timeline) every button of the page does nothing. The page's exit clears the
// timeline's callback. The auto-fill's memory (auto star, used list and its
// star) lives as long as the page.
#pragma once

#include <string>
#include <vector>

#include "ComposeUint.h"
#include "QX_ComposeTemplate.h"
#include "QX_NodeSelectDelegate.h"
#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"

class QX_MsgBuffer;
class SocketResponse;

class QX_LayerComposePlatform : public QX_ResWindow, public QX_NodeSelectDelegate, public kite::LayoutDeclarationSource {
public:
    static constexpr int kSlots = 5;
    static constexpr int kRandomPlatform = 4;
    static constexpr int kSlotTag = 100;
    static constexpr int kMaxStar = 6;
    static constexpr float kComposeWaitSeconds = 15.0f;
    static constexpr unsigned short kComposeSound = 13;
    static constexpr int kDetailZ = 4;
    static constexpr const char* kPlatformLayout = "res/compose_layer_cost.ccbi";
    static constexpr const char* kFormulaLayout = "res/gui_main_compose.ccbi";
    static constexpr const char* kEffectTimeline = "Default";

    // A page of a formula (compose id not 0) or of random compose of a kind.
    static QX_LayerComposePlatform* create(unsigned short composeId, int type);
    using QX_ResWindow::init;
    virtual bool init(unsigned short composeId, int type);
    // The slot layout of a platform type, null above 4.
    static const char* slotLayoutOf(int platformType);
    // The platform type of a formula's material count (5 = none).
    static int platformTypeOfCount(int materialCount);

    // ---- Layouts
    static const kite::LayoutDeclaration& platformDeclaration();
    static const kite::LayoutDeclaration& slotDeclaration();
    const kite::LayoutDeclaration* layoutDeclaration() const override;
    // The declaration the platform layout is read with (a page class may add entries).
    virtual const kite::LayoutDeclaration& ownPlatformDeclaration() const;
    std::vector<const kite::LayoutDeclaration*> layoutDeclarations() const override;

    // ---- Choosers
    void onNodeSelected(unsigned long long uid, unsigned short kind) override;
    virtual void goSelectItemRandom(int slot);

    // ---- Replies
    void onMsgRecv(kite::Object* client, SocketResponse* response);
    virtual void recvcombine_pet(QX_MsgBuffer* buffer);
    virtual void recvcombine_equip(QX_MsgBuffer* buffer);
    void recvcombine_fail(QX_MsgBuffer* buffer);

    // ---- Redraw
    void onResetWnd() override;
    virtual void resetNormal();
    virtual void resetRandom();
    void onExit() override;
    void cleanAll();

    // ---- Handlers
    void onAutoInputClicked(kite::Object* sender, unsigned int events);
    void onComposeClicked(kite::Object* sender, unsigned int events);
    void onRuleClicked(kite::Object* sender, unsigned int events);
    void onResetClicked(kite::Object* sender, unsigned int events);
    void onCloseClick(kite::Object* sender);
    void onSelectItemClicked(kite::Object* sender);
    void onProductClicked(kite::Object* sender);
    virtual void onCloseClicked(kite::Object* sender);

    // ---- The auto-fill and its candidates
    // Spare materials of the page's kind and a star (0: all up to 6 stars),
    // less those in the slots, sorted weakest first; false when none.
    bool autoPick4RandomSelected(std::vector<unsigned long long>& out, int star) const;
    // The pool of a kind by star (0: all up to 6 stars), in the pools' order.
    static std::vector<unsigned long long> pool(unsigned short kind, int star);
    // Ascending by template star, level, rank, uid.
    static void sortCandidates(std::vector<unsigned long long>& uids, unsigned short kind);
    static int nextStar(int star);

    // ---- Read-back
    int getPlatformType() const { return platformType_; }
    unsigned short getComposeID() const { return composeId_; }
    unsigned short getSelected() const { return selected_; }
    unsigned short getType() const { return materialType_; }
    int getNeedCount() const;
    ComposeUint& slot(int i) { return slots_[i]; }
    const ComposeUint& slot(int i) const { return slots_[i]; }
    ComposeUint& resultSlot() { return result_; }
    int filledCount() const;
    bool allFilled() const { return filledCount() >= getNeedCount(); }
    // The template star of the first filled slot, 0 when none.
    int firstFilledStar() const;
    // The mean rank of the slots' materials (empty slots count 0).
    int resultRank() const;
    bool isBusy() const { return busy_; }
    int getAutoStar() const { return autoStar_; }
    const std::vector<unsigned long long>& getUsedList() const { return used_; }
    int getUsedStar() const { return usedStar_; }
    kite::ObjectArray* getResults() const { return results_.get(); }
    kite::TtfLabel* getPriceLabel() const { return target_item_cost; }
    kite::TtfLabel* getLevelLabel() const { return target_item_level; }
    kite::TtfLabel* getTargetName() const { return ttf_target_name; }
    kite::TtfLabel* getTargetStar() const { return ttf_target_star; }
    kite::Node* getTargetBackground() const { return target_item_bg; }
    kite::Node* getEffect() const { return eff; }
    kite::Node* getSlotHolder() const { return m_pNodeContainer; }
    kite::TimelineManager* getTimelines() const { return timelines_.get(); }
    QX_ComposeTemplate* getFormula() const { return formula_.get(); }
    // The end of the compose effect (the timeline's completion).
    void onComposeEffectEnd();

protected:
    QX_LayerComposePlatform() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);
    template <class O>
    static kite::LayoutDeclaration::Builder<O>& addPlatformEntries(kite::LayoutDeclaration::Builder<O>& b);

    // Reads the slot layout into the holder (none: keep it unattached to any).
    bool reloadSlots(kite::Node* holder);
    void rebindSlots();
    void setAllKinds(unsigned short kind);
    void emptySlots();
    void startEffect();
    void formulaSlot(int slot);
    std::vector<unsigned long long> slotUids() const;

    int platformType_ = kRandomPlatform;
    unsigned short composeId_ = 0;
    unsigned short selected_ = 0;
    unsigned short materialType_ = 1;
    ComposeUint result_;
    ComposeUint slots_[kSlots];
    kite::RefPtr<QX_ComposeTemplate> formula_;
    kite::RefPtr<kite::Node> root_;
    kite::RefPtr<kite::Node> slotRoot_;
    kite::RefPtr<kite::TimelineManager> timelines_;
    int autoStar_ = 1;
    kite::RefPtr<kite::ObjectArray> results_;
    bool busy_ = false;
    std::vector<unsigned long long> used_;
    int usedStar_ = -1;
    unsigned short materialIds_[kSlots] = {};
    const kite::LayoutDeclaration* reading_ = nullptr;

    kite::TtfLabel* target_item_cost = nullptr;
    kite::TtfLabel* target_item_level = nullptr;
    kite::TtfLabel* compose_name = nullptr;
    kite::TtfLabel* target_item_name = nullptr;
    kite::Sprite* target_item_icon = nullptr;
    kite::Sprite* target_item_frame = nullptr;
    kite::TtfLabel* name1 = nullptr;
    kite::Sprite* icon1 = nullptr;
    kite::Sprite* frame1 = nullptr;
    kite::Node* bg1 = nullptr;
    kite::TtfLabel* name2 = nullptr;
    kite::Sprite* icon2 = nullptr;
    kite::Sprite* frame2 = nullptr;
    kite::Node* bg2 = nullptr;
    kite::TtfLabel* name3 = nullptr;
    kite::Sprite* icon3 = nullptr;
    kite::Sprite* frame3 = nullptr;
    kite::Node* bg3 = nullptr;
    kite::TtfLabel* name4 = nullptr;
    kite::Sprite* icon4 = nullptr;
    kite::Sprite* frame4 = nullptr;
    kite::Node* bg4 = nullptr;
    kite::TtfLabel* name5 = nullptr;
    kite::Sprite* icon5 = nullptr;
    kite::Sprite* frame5 = nullptr;
    kite::Node* bg5 = nullptr;
    kite::Node* touchRect = nullptr;
    kite::Node* eff = nullptr;
    kite::TtfLabel* ttf_target_name = nullptr;
    kite::TtfLabel* ttf_target_star = nullptr;
    kite::Node* target_item_bg = nullptr;
    kite::Node* m_pNodeContainer = nullptr;

    QX_ReplyRegistration replies_{this, &QX_LayerComposePlatform::onMsgRecv, {13202, 13203, 13204}};
};

template <class O>
kite::LayoutDeclaration::Builder<O>& QX_LayerComposePlatform::addPlatformEntries(kite::LayoutDeclaration::Builder<O>& b) {
    typedef QX_LayerComposePlatform P;
    typedef kite::TtfLabel L;
    typedef kite::Node N;
    b.template member<L>("target_item_cost", &P::target_item_cost)
        .template member<L>("target_item_level", &P::target_item_level)
        .template member<L>("compose_name", &P::compose_name)
        .template member<N>("touchRect", &P::touchRect)
        .template member<L>("ttf_target_name", &P::ttf_target_name)
        .template member<L>("ttf_target_star", &P::ttf_target_star)
        .template member<N>("target_item_bg", &P::target_item_bg)
        .template member<N>("m_pNodeContainer", &P::m_pNodeContainer);
    return b
        .controlHandler("onAutoInputClicked", &P::onAutoInputClicked)
        .controlHandler("onComposeClicked", &P::onComposeClicked)
        .controlHandler("onRuleClicked", &P::onRuleClicked)
        .controlHandler("onResetClicked", &P::onResetClicked)
        .menuHandler("onCloseClick", &P::onCloseClick)
        .menuHandler("onProductClicked", &P::onProductClicked);
}
