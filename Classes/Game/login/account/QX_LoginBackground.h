// The first screen of the login flow: the backdrop, the logo and the
// channel-and-version label. It shows the resource-update screen while an
// update runs and then opens the first login page on top of itself.
//
// The background loads no layout, so its bound members ("m_pTTFDes",
// "m_pLabelVersion", "m_pNodeNotice", "m_pNodeLoadingNotice") stay empty and
// every use of them is skipped; they are declared for the declared-layout
// mode, which fills them.
//
// Ownership: the update screen is retained while the background points at it
// (from onFinishedInitialize to the success steps), so removing it from its
// parent never leaves a dangling pointer behind.
//
// The cached notice file "local_notice.cb" (writable directory): a signed
// 32-bit number in host byte order, then the notice text in UTF-8 with no
// terminator. Nothing in the login flow uses it.
#pragma once

#include <string>

#include "QX_ResWindow.h"
#include "QX_UpdateDelagete.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class HttpClient;
class HttpResponse;
class Scene;
class TtfLabel;
}  // namespace kite

class QX_LayerResourceUpdate;

class QX_LoginBackground : public QX_ResWindow,
                           public QX_UpdateDelagete,
                           public kite::DeclaredLayout<QX_LoginBackground> {
public:
    static QX_LoginBackground* create() { return create(true); }
    static QX_LoginBackground* create(bool canUpdate) {
        return kite::createAutoreleased<QX_LoginBackground>(canUpdate);
    }
    // A new autoreleased scene holding a new background (can update true).
    static kite::Scene* scene();
    QX_LoginBackground();
    ~QX_LoginBackground() override;
    using QX_ResWindow::init;
    bool init(bool canUpdate);

    // ---- Update delegate
    void onUpdateComplated() override;
    virtual void onFinishedInitialize();
    void onError(int errorCode) override;
    void onProgress(int percent) override;
    void onSuccess() override;
    void onNoPatchUpdate() override;

    // Removes the update screen and opens the first login page.
    void sendMainVersionCheck();
    // Stops the check that onFinishedInitialize scheduled.
    void cancelPendingCheck();
    void setCanUpdate(bool canUpdate) { canUpdate_ = canUpdate; }
    bool getCanUpdate() const { return canUpdate_; }
    void resetVersion() {}
    // Fetches the loading notice when "m_pNodeNotice" exists.
    void showLoadingNotice();
    // A non-empty text shows "m_pNodeNotice" and goes into "m_pTTFDes".
    void setLoadingNotice(const std::string& text);
    // The loading notice request and its reply (any status, any body).
    void request_notice();
    void onLoadingNoticeReply(long status, const std::string& body);

    // ---- The cached notice file
    static bool save_notice(const std::string& text, int number);
    // False (outputs untouched) for a missing file or one of fewer than 5 bytes.
    static bool read_notice(std::string* text, int* number);
    static constexpr const char* kNoticeFile = "local_notice.cb";

    static const kite::LayoutDeclaration& declaration();

    // Read-back.
    QX_LayerResourceUpdate* getUpdateScreen() const { return updateScreen_.get(); }
    kite::TtfLabel* getVersionLabel() const { return versionLabel_; }
    bool getErrorFlag() const { return error_; }
    kite::Node* getNoticeNode() const { return m_pNodeNotice; }
    kite::TtfLabel* getNoticeLabel() const { return m_pTTFDes; }

    static constexpr const char* kLayoutFile = "res/login_layer_background.ccbi";
    static constexpr int kVersionLabelZ = 999;

private:
    void onHttpLoadingNotice(kite::HttpClient* client, kite::HttpResponse* response);
    // The building steps: backdrop, logo, label, then onFinishedInitialize.
    void build();
    void openFirstLogin();
    void afterUpdate();
    void checkTick(float dt);

    bool canUpdate_ = true;
    bool error_ = false;
    int checkCountdown_ = 0;
    kite::RefPtr<QX_LayerResourceUpdate> updateScreen_;
    kite::TtfLabel* versionLabel_ = nullptr;
    kite::TtfLabel* m_pTTFDes = nullptr;
    kite::TtfLabel* m_pLabelVersion = nullptr;
    kite::Node* m_pNodeNotice = nullptr;
    kite::Node* m_pNodeLoadingNotice = nullptr;
};

// The scene maker of the login background.
class QX_SceneLoginBackground : public QX_ResWindow {
public:
    // A scene holding a new background; can update true, or as given.
    static kite::Scene* scene();
    static kite::Scene* scene(bool canUpdate);
    // A new background (not a scene maker).
    static QX_LoginBackground* create() { return QX_LoginBackground::create(); }
    void checkInitOver(float) {}
};
