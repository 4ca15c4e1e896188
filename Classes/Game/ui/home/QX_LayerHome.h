// The home window: the function window of type 301 and the normal content of
// the home layer's main holder (layout "res/main_layer_background.ccbi"). The
// registry puts the entrances of eighteen features into its holder nodes; six
// one-button menus beside the month card open the publisher pages (centred on
// the running scene, z 3, tag 789). It shows the role-info header and the chat
// button layer while it exists, and every level push (10107) redraws its
// entrances, so a feature the new level opens shows its enable look at once.
#pragma once

#include <vector>

#include "QX_FunctionMainWnd.h"
#include "QX_ReplyRegistration.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/Menu.h"

class QX_LayerHome : public QX_FunctionMainWnd, public kite::DeclaredLayout<QX_LayerHome> {
public:
    // Null when the initialisation fails.
    KITE_CREATE(QX_LayerHome)
    QX_LayerHome();
    ~QX_LayerHome() override;
    bool init() override;
    void onResetWnd() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;
    static const kite::LayoutDeclaration& declaration();

    bool initFunctions();
    // Where the eighteen entrances go, in binding order: type, member name, member.
    struct Place {
        int type;
        const char* member;
        kite::RefPtr<kite::Node> QX_LayerHome::*holder;
    };
    static const std::vector<Place>& places();
    // Redraws the node's first child when it is a window.
    void updateNode(kite::Node* node);

    // The publisher buttons' menus, in order.
    const std::vector<kite::RefPtr<kite::Menu>>& getPublisherMenus() const { return publisherMenus_; }
    // Opens publisher page i (1 to 6) on the running scene.
    void openPublisherPage(int page);

    static constexpr const char* kLayout = "res/main_layer_background.ccbi";
    static constexpr const char* kChatKey = "QX_LayerHome";
    static constexpr int kLevelPushId = 10107;

    kite::RefPtr<kite::Node> node_toy, node_equip, node_task, node_compose, node_email, node_package,
        node_spriteroom, nodeVipPack, nodeCharge, node_Achievement, node_daily, node_activety,
        node_recoveryenergy, node_changecoin, node_Pic, node_shop, node_spriteAprCard, node_gift, node_spriteking;
    kite::RefPtr<kite::TtfLabel> ttf_FightPower;

private:
    void onPublisher1(kite::Object*) { openPublisherPage(1); }
    void onPublisher2(kite::Object*) { openPublisherPage(2); }
    void onPublisher3(kite::Object*) { openPublisherPage(3); }
    void onPublisher4(kite::Object*) { openPublisherPage(4); }
    void onPublisher5(kite::Object*) { openPublisherPage(5); }
    void onPublisher6(kite::Object*) { openPublisherPage(6); }

    std::vector<kite::RefPtr<kite::Menu>> publisherMenus_;
    QX_ReplyRegistration replies_{this, &QX_LayerHome::onMsgRecv, {kLevelPushId}};
};
