// The update system: asks the account server whether the application or its
// resources need updating (request 8), offers an application update, and
// works through the resource patches one at a time, reporting to its delegate
// (the login background).
//
// Ownership: the delegate is held by a weak handle (calls after it died reach
// nothing) and retained for the length of each call into it, so it may close
// itself there; the download manager of the current patch is owned, and
// destroying the update system stops its download.
//
// A patch is recorded as installed (its version stored, its folder on the
// search paths) only when its download and unpacking succeeded. A patch leaves
// the list only then: a failed one goes back to its head, so the retry after a
// network error offers the same patch again and the resource version never
// moves past a patch that is not installed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QX_PatchDetail.h"
#include "QX_UpdateDelagete.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"
#include "kite/base/WeakInterface.h"
#include "kite/services/UpdateManager.h"

namespace kite {
class HttpClient;
class HttpResponse;
}  // namespace kite

class QX_ResourcesPackageUpdate;

class QX_UpdateSystem : public kite::Object,
                        public kite::UpdateManagerDelegate,
                        public kite::Singleton<QX_UpdateSystem> {
public:
    static bool isAlive() { return existing() != nullptr; }

    QX_UpdateSystem();
    ~QX_UpdateSystem() override;

    // ---- The download manager's notifications
    void onError(int errorCode) override;
    void onProgress(int percent) override;
    void onSuccess() override;
    virtual void request_res_patch() {}
    virtual void recvrequest_patch(kite::HttpClient* client, kite::HttpResponse* response);
    virtual void recvupdate_check(kite::HttpClient* client, kite::HttpResponse* response);

    // Sends request 8 with the local resource version; true.
    bool sendupdate_check();
    // The reply handlers on a status and a body.
    void handleUpdateCheck(long status, const std::string& body);
    void handleRequestPatch(long status, const std::string& body);

    // The delegate must be an engine object (it is watched through a weak
    // handle); any other is logged and not kept.
    void setDelegate(QX_UpdateDelagete* delegate);
    // The delegate while its weak handle reads it alive, else null.
    QX_UpdateDelagete* getDelegate() const;
    // Forgets the delegate when it is this one (the delegate's destructor).
    void clearDelegate(QX_UpdateDelagete* delegate);

    // Replaces the patch list by the records of a patch-list text.
    void resolvUrlPatch(const std::string& text);
    // Offers the first patch to the player.
    void ready4Patch();
    // Downloads the first patch.
    void updateResource();
    void goUpdatePatch();

    // ---- Buttons
    void onUpdateClick(kite::Object* sender = nullptr);
    void goUpdatePack(kite::Object* sender = nullptr);
    void onCancelClick(kite::Object* sender = nullptr);
    void onCancelResClicked(kite::Object* sender = nullptr);
    void onUpdateResClicked(kite::Object* sender = nullptr);

    // Application version L against the server's S: true when L needs updating.
    // Dots are skipped in L only (S is written without them: 103 for 1.0.3).
    static bool needsUpdate(const std::string& local, const std::string& server);

    // The notice text of the last update reply (shown as the loading notice).
    const std::string& getContent() const { return content_; }
    void setContent(const std::string& content) { content_ = content; }
    const std::string& getAppUpdateUrl() const { return appUrl_; }
    const std::vector<kite::RefPtr<QX_PatchDetail>>& getPatches() const { return patches_; }
    bool hasPatches() const { return !patches_.empty(); }
    QX_ResourcesPackageUpdate* getDownload() const { return download_.get(); }

    static constexpr float kWaitSeconds = 15.0f;
    static constexpr float kUpdatePackDelay = 0.2f;
    static constexpr int kConnectTimeout = 3;

private:
    void endWithoutPatch(const char* line);

    kite::WeakInterface<QX_UpdateDelagete> delegate_;  // retained for each call into it
    std::string content_;
    std::string appUrl_;
    std::vector<kite::RefPtr<QX_PatchDetail>> patches_;
    kite::RefPtr<QX_PatchDetail> current_;  // the patch being downloaded
    std::unique_ptr<QX_ResourcesPackageUpdate> download_;
};
