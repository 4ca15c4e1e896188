#include "QX_UpdateSystem.h"

#include <json/json.h>

#include "NSGameHelper.h"
#include "OCandCppHelper.h"
#include "QX_AccountProtocol.h"
#include "QX_AccountReplies.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_ResourcesPackageUpdate.h"
#include "QX_UpdateDelagete.h"
#include "kite/actions/CallAction.h"
#include "kite/actions/DelayAction.h"
#include "kite/actions/SequenceAction.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/services/HttpResponse.h"

namespace {

const char kUpdateTitle[] = "更新";
const char kUpdateButton[] = "更新";
const char kCancelButton[] = "取消";
const char kOptionalAppText[] =
    "训练师, 当前游戏有新版本,是否进行更新. 如果更新后登录存在问题, 请卸载游戏, 重新下载并安装.";
const char kRequiredAppText[] =
    "训练师, 当前游戏需要更新后才能进入游戏. 请点击更新切换到应用商店进行更新. 如果更新后登录存在问题, "
    "请卸载游戏, 重新下载并安装.";
const char kPatchTitle[] = "提示";
const char kNoPatchButton[] = "不更新";

}  // namespace

QX_UpdateSystem::QX_UpdateSystem() = default;

// The download manager goes first: its worker is stopped before anything else.
QX_UpdateSystem::~QX_UpdateSystem() { download_.reset(); }

void QX_UpdateSystem::setDelegate(QX_UpdateDelagete* delegate) {
    if (delegate != nullptr && dynamic_cast<kite::Object*>(delegate) == nullptr) {
        QX_LOG("QX_UpdateSystem::setDelegate: the delegate is not an engine object; not kept");
        delegate = nullptr;
    }
    delegate_ = delegate;
}

QX_UpdateDelagete* QX_UpdateSystem::getDelegate() const { return delegate_.get(); }

// From the delegate's destructor the handle already reads null: a dead one is forgotten too.
void QX_UpdateSystem::clearDelegate(QX_UpdateDelagete* delegate) {
    QX_UpdateDelagete* now = delegate_.get();
    if (now == nullptr || now == delegate) delegate_.reset();
}

// ---- Request 8 and its reply

bool QX_UpdateSystem::sendupdate_check() {
    std::string version;
    QX_ResourcesPackageUpdate::getLocalVersion(version);
    QX_AccountProtocol::send(QX_AccountProtocol::updateInfo(version, NSGameHelper::getSrcType()), this,
                             KITE_HTTP_CALL(QX_UpdateSystem::recvupdate_check));
    return true;
}

void QX_UpdateSystem::recvupdate_check(kite::HttpClient*, kite::HttpResponse* response) {
    if (response == nullptr) return;
    handleUpdateCheck(response->status(), response->body());
}

bool QX_UpdateSystem::needsUpdate(const std::string& local, const std::string& server) {
    size_t p = 0;
    for (char c : local) {
        if (p >= server.size() || c == '.') continue;
        const unsigned char l = static_cast<unsigned char>(c);
        const unsigned char s = static_cast<unsigned char>(server[p]);
        if (l < s) return true;
        if (l > s) return false;
        ++p;
    }
    return false;
}

void QX_UpdateSystem::handleUpdateCheck(long status, const std::string& body) {
    if (status != 200) {
        onCancelClick();
        return;
    }
    const QX_UpdateReply reply = QX_AccountReplies::readUpdate(status, body);
    content_ = reply.content;
    if (reply.type == 1 || reply.type == 2) {
        appUrl_ = reply.url;
        QX_LOG("server version:%s", reply.version.c_str());
        if (needsUpdate(OCandCppHelper::getVervion(), reply.version)) {
            QX_Message* message = QX_Message::sharedQX_Message();
            if (reply.type == 2) {
                message->showMessage(kUpdateTitle, kOptionalAppText, kUpdateButton, kCancelButton, this,
                                     KITE_OBJECT_CALL(QX_UpdateSystem::onUpdateClick),
                                     KITE_OBJECT_CALL(QX_UpdateSystem::onCancelClick));
            } else {
                message->showMessage(kUpdateTitle, kRequiredAppText, kUpdateButton, this,
                                     KITE_OBJECT_CALL(QX_UpdateSystem::goUpdatePack));
            }
            return;
        }
    }
    if (reply.resourceResult == 2) {
        endWithoutPatch("没有可用资源更新");
    } else if (reply.resourceResult == 1) {
        resolvUrlPatch(reply.urllist);
        if (hasPatches()) ready4Patch();
        else endWithoutPatch("更新资源不可用");
    } else {
        QX_Message::sharedQX_Message()->removeALLMessage();
        onCancelClick();
    }
}

void QX_UpdateSystem::endWithoutPatch(const char* line) {
    if (auto d = delegate_.call()) {
        QX_LOG("%s", line);
        d->onNoPatchUpdate();
    } else {
        QX_Message::sharedQX_Message()->removeALLMessage();
        onCancelClick();
    }
}

// ---- The patch-list reply

void QX_UpdateSystem::recvrequest_patch(kite::HttpClient*, kite::HttpResponse* response) {
    if (response == nullptr) return;
    handleRequestPatch(response->status(), response->body());
}

void QX_UpdateSystem::handleRequestPatch(long status, const std::string& body) {
    QX_Message* message = QX_Message::sharedQX_Message();
    message->showMessage("", kWaitSeconds);
    // The waiting layer comes down before anything is handed on.
    message->removeALLMessage();
    if (status != 200) {
        QX_LOG("资源服务器链接失败");
        if (auto d = delegate_.call()) d->onNoPatchUpdate();
        return;
    }
    Json::Value root;
    QX_AccountReplies::parseObject(body, root);
    int result = 0;
    if (!QX_AccountReplies::readInt(root, "result", result)) result = 0;
    if (result == 2) {
        QX_LOG("没有可用资源更新");
        if (auto d = delegate_.call()) d->onNoPatchUpdate();
    } else if (result == 1) {
        resolvUrlPatch(QX_AccountReplies::readText(root, "urllist"));
        if (hasPatches()) ready4Patch();
        else endWithoutPatch("更新资源不可用");
    } else {
        // Neither "no patch" nor a list: the check failed. The delegate shows
        // it as a lost connection, which a touch retries.
        QX_LOG("QX_UpdateSystem: the patch list reply is unreadable or its result is not 1 or 2; the check failed");
        if (auto d = delegate_.call()) d->onError(QX_UpdateDelagete::kErrorNetwork);
    }
}

// ---- Patches

void QX_UpdateSystem::resolvUrlPatch(const std::string& text) {
    patches_.clear();
    if (text.empty()) return;
    for (const QX_PatchRecord& record : QX_AccountReplies::parseUrlList(text)) {
        QX_PatchDetail* patch = QX_PatchDetail::create();
        if (patch == nullptr) continue;
        patch->setVersion(record.version);
        patch->setType(record.type);
        patch->setSize(record.size);
        patch->setUpdateUrl(record.url);
        patches_.push_back(kite::RefPtr<QX_PatchDetail>(patch));
    }
}

void QX_UpdateSystem::ready4Patch() {
    if (patches_.empty()) {
        if (auto d = delegate_.call()) d->onSuccess();
        return;
    }
    QX_PatchDetail* patch = patches_.front().get();
    QX_Message* message = QX_Message::sharedQX_Message();
    if (patch->getType() == 0) {
        const std::string text = "当前需要更新" + patch->getSize() + "资源才能继续进行游戏，是否更新?";
        message->showMessage(kPatchTitle, text.c_str(), kUpdateButton, this,
                             KITE_OBJECT_CALL(QX_UpdateSystem::onUpdateResClicked));
    } else if (patch->getType() == 1) {
        const std::string text = "当前有可用资源更新，大小：" + patch->getSize() + "，是否更新?";
        message->showMessage(kPatchTitle, text.c_str(), kUpdateButton, kNoPatchButton, this,
                             KITE_OBJECT_CALL(QX_UpdateSystem::onUpdateResClicked),
                             KITE_OBJECT_CALL(QX_UpdateSystem::onCancelResClicked));
    }
}

void QX_UpdateSystem::updateResource() {
    if (patches_.empty()) return;
    download_.reset();
    kite::RefPtr<QX_PatchDetail> patch = patches_.front();
    download_.reset(new QX_ResourcesPackageUpdate());
    download_->init();
    download_->setPackageUrl(patch->getUpdateUrl());
    download_->setTargetVersion(patch->getVersion());
    download_->setConnectTimeout(kConnectTimeout);
    download_->setDelegate(this);
    patches_.erase(patches_.begin());
    current_ = patch;
    download_->goUpdate();
}

void QX_UpdateSystem::goUpdatePatch() {
    QX_Message::sharedQX_Message()->showMessage("", kWaitSeconds);
    request_res_patch();
}

// ---- The download manager's notifications

void QX_UpdateSystem::onError(int errorCode) {
    // The patch was not installed: it goes back to the head of the list, so a
    // retry offers it again and nothing later is installed before it.
    if (current_) {
        patches_.insert(patches_.begin(), current_);
        current_.reset();
    }
    if (auto d = delegate_.call()) d->onError(errorCode);
}

void QX_UpdateSystem::onProgress(int percent) {
    if (auto d = delegate_.call()) d->onProgress(percent);
}

void QX_UpdateSystem::onSuccess() {
    current_.reset();
    if (download_) download_->storeVersionFile();
    if (!patches_.empty()) {
        ready4Patch();
    } else if (auto d = delegate_.call()) {
        d->onSuccess();
    }
}

// ---- Buttons

void QX_UpdateSystem::onUpdateClick(kite::Object*) {
    if (appUrl_.empty()) return;
    OCandCppHelper::goUpdate(appUrl_);
    if (auto d = delegate_.call()) d->onUpdateComplated();
}

void QX_UpdateSystem::goUpdatePack(kite::Object*) {
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (scene == nullptr) {
        QX_LOG("QX_UpdateSystem: no running scene: the store is not opened");
        return;
    }
    kite::WeakRef<kite::Object> self(this);
    scene->runAction(kite::SequenceAction::create(
        {kite::DelayAction::create(kUpdatePackDelay), kite::CallAction::create([self] {
             if (QX_UpdateSystem* system = dynamic_cast<QX_UpdateSystem*>(self.get())) system->onUpdateClick();
         })}));
}

void QX_UpdateSystem::onCancelClick(kite::Object*) {
    if (auto d = delegate_.call()) d->onUpdateComplated();
}

void QX_UpdateSystem::onCancelResClicked(kite::Object*) {
    if (auto d = delegate_.call()) d->onNoPatchUpdate();
}

void QX_UpdateSystem::onUpdateResClicked(kite::Object*) { updateResource(); }
