// Folder ui/home: the home scene, its command bar and entrances, the flip windows, PvE/PvP lists.
//
// The home layer: the running scene's child with tag 101 in the home scene,
// and the feature framework's QX_HomeLayer.
//
// The home scene (scene()) holds the command bar (tag 107, z 1), this layer
// (tag 101, z 0) and the chat button layer (tag 110, z 2). The layer keeps two
// places: the main holder (z 0, normally the home window) and the sub layer
// (z 99, the feature window opened on top; an empty window at first). It owns
// the role-info header (z 11) and the broadcast banner (z 10), toggles the PvE
// and PvP command lists (z 20), sends the invite code typed at role creation
// (11820, answered by 11821), opens on entering the layer another scene asked
// for, and ticks every second for the sign-in date and the midnight reset of
// the daily item-use limits.
//
// Handles: the current function window, the lists, the header and the banner
// are weak (a window that removes itself never leaves them dangling); the main
// holder and the pending main layer are retained.
//
// The midnight reset runs once per local date: on the tick whose server clock
// reads 00:00:00 local time, or on the first tick whose local date differs from
// the previous tick's (ticks drift and a clock push can jump past midnight). It
// never runs while the server clock is 0 (not known yet).
#pragma once

#include "QX_HomeLayer.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutInterfaces.h"

class QX_FunctionPveMain;
class QX_FunctionPvpMain;
class QX_LayerRoleInfoHeader;
class QX_LayerWarningHeader;
class QX_MsgBuffer;
class SocketResponse;
namespace kite {
class Scene;
}

class QX_SceneMain : public QX_ResWindow, public kite::LayoutHandlerResolver, public QX_HomeLayer {
public:
    // The home scene: the command bar first, then the home layer made with create(scene).
    static kite::Scene* scene();
    // The home layer of a scene (the chat layer goes into it), null on failure.
    static QX_SceneMain* create(kite::Scene* scene) { return kite::createAutoreleased<QX_SceneMain>(scene); }
    // A home layer with its two places only (no home window, tick, header or
    // chat layer): what a test or a tool needs of it outside the home scene.
    KITE_CREATE(QX_SceneMain)
    QX_SceneMain();
    ~QX_SceneMain() override;
    bool init() override;
    virtual bool init(kite::Scene* scene);

    kite::ObjectHandler onResolveMenuHandler(kite::Object* target, const char* handlerName) override;

    // Shows a feature window on top of the main layer: it replaces the current
    // sub layer (releasing the chain), the main holder is emptied, the window
    // becomes the current function window, unused resources are purged, the
    // header follows the window's flag and the window's role sound plays. A
    // null window is ignored.
    void replaceSubLayer(QX_ResWindow* window) override;
    // Makes the window the main layer (after an empty sub layer); null is ignored.
    void replaceMainLayer(QX_ResWindow* window) override;
    virtual int getSubLayerStatus() const { return subLayerStatus_; }
    virtual void setSubLayerStatus(int status) { subLayerStatus_ = status; }
    virtual int getMainLayerStatus() const { return mainLayerStatus_; }
    virtual void setMainLayerStatus(int status) { mainLayerStatus_ = status; }
    // Closes the feature window and builds the home window again.
    void goLayerHome() override;
    // The main holder's first child redrawn, or the main type's window built.
    virtual void onEnterLayerMap();
    void onExitLayerMap();

    // The window last passed to replaceSubLayer (null once it is gone).
    QX_ResWindow* getCurrentFunctionWnd() const override { return currentFunctionWnd_.get(); }
    // Makes an empty sub layer when there is none; the current function window.
    QX_ResWindow* getFunctionWindow();
    kite::Node* getMainHolder() const { return mainHolder_.get(); }
    int getCurrentMainType() const { return currentMainType_; }

    // The role-info header (z 11): made when absent / removed / read (null when absent).
    void onEnterLayerRoleInfoHeader();
    void onExitLayerRoleInfoHeader();
    QX_LayerRoleInfoHeader* getLayerRoleInfoHeader() const { return header_.get(); }
    // Shows or hides the role-info header of the running scene's home layer.
    void setRoleInfoHeaderVisible(bool visible) override;
    // Whether this layer's header is visible; true when it has none.
    bool isRoleInfoHeaderVisible() const override;
    // The broadcast banner (z 10).
    void onEnterLayerWarningHeader();
    void onExitLayerWarningHeader();
    QX_LayerWarningHeader* getLayerWarningHeader() const { return banner_.get(); }

    // ---- Command lists and the bar's handlers
    void onCloseCommander();
    void onPVEClicked(kite::Object* sender);
    void onPVPClicked(kite::Object* sender);
    QX_FunctionPveMain* getPveList() const { return pveList_.get(); }
    QX_FunctionPvpMain* getPvpList() const { return pvpList_.get(); }
    void onMainClicked(kite::Object* sender);
    void onRoleClicked(kite::Object* sender);
    void onShopClicked(kite::Object* sender);
    void onOtherClicked(kite::Object* sender);
    void enterLayer(int main, int sub);
    void changeMainLayer(kite::Object* sender);
    void updateLayerStatus(int main, int sub);
    void updateButton() {}
    void animaitionOver() {}

    // ---- Replies, entering, the tick
    // 11821 (the invite code's check); every other id is ignored.
    void onMsgRecv(kite::Object* client, SocketResponse* response);
    void onEnter() override;
    void tickOfRecovery(float dt);
    // One tick's clock work for a server time (tickOfRecovery reads the socket
    // client's clock and hands it here).
    void checkClock(unsigned int serverTime);
    // Logs what the home scene shows: the bar's entrances, the home window's
    // entrances (type, class, member) and publisher buttons, the header, the
    // chat layer and the banner (once, when the layer first enters the scene).
    void logHomeScene() const;

    static constexpr int kSubLayerZ = 99;
    static constexpr int kHeaderZ = 11;
    static constexpr int kBannerZ = 10;
    static constexpr int kListZ = 20;
    static constexpr int kHomeFunctionType = 301;
    static constexpr int kInviteCodeId = 11820;
    static constexpr int kInviteReplyId = 11821;
    static constexpr QX_RequestIds kInviteCode{kInviteCodeId, kInviteReplyId};
    static constexpr int kIgnoredPushId = 12501;
    static constexpr float kInviteWaitSeconds = 20.0f;
    static constexpr const char* kInviteOkText = "邀请码验证成功";
    static constexpr const char* kInviteBadText = "好友邀请码不正确. 您可以在设置的邀请有礼中重新输入！";

private:
    void readInviteReply(QX_MsgBuffer* buffer);
    void sendInviteCode();

    kite::RefPtr<QX_ResWindow> mainHolder_;
    kite::WeakRef<QX_ResWindow> currentFunctionWnd_;
    kite::RefPtr<QX_ResWindow> pendingMainLayer_;
    kite::WeakRef<QX_FunctionPveMain> pveList_;
    kite::WeakRef<QX_FunctionPvpMain> pvpList_;
    kite::WeakRef<QX_LayerRoleInfoHeader> header_;
    kite::WeakRef<QX_LayerWarningHeader> banner_;
    int currentMainType_ = kHomeFunctionType;
    int mainLayerStatus_ = 1;
    int subLayerStatus_ = 0;
    bool ticking_ = false;
    bool logged_ = false;
    long lastTickDate_ = -1;   // year * 10000 + month * 100 + day of the last tick, local time
    long lastResetDate_ = -1;  // the local date of the last midnight reset
    QX_ReplyRegistration replies_{this, &QX_SceneMain::onMsgRecv, {kIgnoredPushId}};
    // Started when there is an invite code to check.
    QX_ReplyRegistration inviteReplies_{this, &QX_SceneMain::onMsgRecv, {kInviteReplyId}};
};
