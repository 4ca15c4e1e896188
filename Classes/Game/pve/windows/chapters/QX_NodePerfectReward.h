// The perfect-clear reward panel (layout "res/pve_layer_perfectreward.ccbi"):
// the chapter's rewards in a horizontal strip and the claim button in one of
// three states: 1 not at three stars (only "m_pBtCanNotGive"), 2 claimable
// ("m_pBtGive" enabled), 3 claimed ("m_pBtGive" disabled). The claim goes
// through the owner chapter window (kept weakly). Reply 10209 removes the
// panel; closing it shows the owner's next popup. While it exists the header's
// menu is off and the chat button hidden under "QX_NodePerfectReward".
#pragma once

#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class MenuItem;
class ObjectArray;
class ScrollView;
}  // namespace kite

class QX_LayerChapterWnd;

class QX_NodePerfectReward : public QX_ResWindow, public kite::DeclaredLayout<QX_NodePerfectReward> {
public:
    static constexpr const char* kLayout = "res/pve_layer_perfectreward.ccbi";
    static constexpr const char* kKey = "QX_NodePerfectReward";

    QX_NodePerfectReward();
    ~QX_NodePerfectReward() override;
    using QX_ResWindow::init;
    static QX_NodePerfectReward* create(kite::ObjectArray* rewards, int state) {
        return kite::createAutoreleased<QX_NodePerfectReward>(rewards, state);
    }
    bool init(kite::ObjectArray* rewards, int state);
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;

    void setOwner(QX_LayerChapterWnd* owner);
    QX_LayerChapterWnd* getOwner() const;
    int getState() const { return state_; }
    kite::MenuItem* getGiveButton() const { return m_pBtGive; }
    kite::MenuItem* getCanNotGiveButton() const { return m_pBtCanNotGive; }

    void onCloseClick(kite::Object* sender);
    void onCommitClicked(kite::Object* sender);
    void onMsgRecv(kite::Object* client, SocketResponse* response);

private:
    int state_ = 1;
    kite::WeakRef<QX_LayerChapterWnd> owner_;
    kite::RefPtr<kite::ScrollView> scroll_;
    kite::Node* m_pNodeReward = nullptr;
    kite::MenuItem* m_pBtGive = nullptr;
    kite::MenuItem* m_pBtCanNotGive = nullptr;
    QX_ReplyRegistration replies_{this, &QX_NodePerfectReward::onMsgRecv, {10209}};
};
