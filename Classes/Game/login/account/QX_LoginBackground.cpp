/*
 * Draws the login backdrop and steers the way from the update check to the first login page. init
 * runs build, which ends in onFinishedInitialize: without updates the login page opens at once,
 * otherwise the update screen appears and a short countdown leads to sendMainVersionCheck. The
 * object is also the update system's delegate from construction on, so progress, errors and
 * results arrive through its callbacks. canUpdate_ and error_ together decide what a tap on the
 * update screen means. Both onSuccess and onNoPatchUpdate finish in afterUpdate, which destroys
 * the update system, so later uses ask isAlive first.
 */
#include "QX_LoginBackground.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "NSDebugSpace.h"
#include "NSGameHelperNodes.h"
#include "OCandCppHelper.h"
#include "QX_AccountProtocol.h"
#include "QX_AccountReplies.h"
#include "QX_LayerFirstLogin.h"
#include "QX_LayerResourceUpdate.h"
#include "QX_Log.h"
#include "QX_ResourcesPackageUpdate.h"
#include "QX_UpdateSystem.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TextureCache.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/services/FileSystem.h"
#include "kite/services/HttpClient.h"

namespace {

const char kBackdrop[] = "bg.jpg";
const char kLogo[] = "logo.png";
const float kLabelFontSize = 15.0f;

// Joined without a separator, so writablePath() has to end in one.
std::string noticePath() { return kite::FileSystem::getInstance()->writablePath() + QX_LoginBackground::kNoticeFile; }

}  // namespace


kite::Scene* QX_LoginBackground::scene() {
    kite::Scene* s = kite::Scene::create();
    if (s == nullptr) return nullptr;
    if (QX_LoginBackground* background = create()) s->addChild(background);
    setTestScene(s, "QX_LoginBackground");
    return s;
}

QX_LoginBackground::QX_LoginBackground() { QX_UpdateSystem::getInstance()->setDelegate(this); }

QX_LoginBackground::~QX_LoginBackground() {
    // afterUpdate may have destroyed the update system long before this object goes.
    if (QX_UpdateSystem::isAlive()) QX_UpdateSystem::getInstance()->clearDelegate(this);
}

const kite::LayoutDeclaration& QX_LoginBackground::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_LoginBackground>()
                                                    .member("m_pTTFDes", &QX_LoginBackground::m_pTTFDes)
                                                    .member("m_pLabelVersion", &QX_LoginBackground::m_pLabelVersion)
                                                    .member("m_pNodeNotice", &QX_LoginBackground::m_pNodeNotice)
                                                    .member("m_pNodeLoadingNotice",
                                                            &QX_LoginBackground::m_pNodeLoadingNotice)
                                                    .build();
    return decl;
}

bool QX_LoginBackground::init(bool canUpdate) {
    // Stored before build, because onFinishedInitialize reads it at the end of that call.
    canUpdate_ = canUpdate;
    if (!QX_ResWindow::init()) return false;
    build();
    return true;
}

// Runs from init and again from onSuccess. It only adds children, so the old ones have to be
// removed before a second run or they would appear twice.
void QX_LoginBackground::build() {
    const kite::Size win = kite::Director::getInstance()->winSize();
    if (kite::Sprite* backdrop = kite::Sprite::create(kBackdrop)) {
        backdrop->setPosition(win.width / 2, win.height / 2);
        addChild(backdrop);
    }
    if (kite::Sprite* logo = kite::Sprite::create(kLogo)) {
        // Measured down from the top edge: a logo 100 high in a window 640 high gets y = 640 - 120
        // = 520.
        logo->setPosition(win.width / 2, win.height - 1.2f * logo->contentSize().height);
        addChild(logo);
    }
    versionLabel_ = kite::TtfLabel::create(OCandCppHelper::getChannelAndVer().c_str(), "Helvetica", kLabelFontSize);
    if (versionLabel_ != nullptr) {
        // The anchor is the label's top left corner, which the position below puts in the window's
        // top left corner.
        versionLabel_->setAnchor(kite::Point(0, 1));
        versionLabel_->setHorizontalAlignment(kite::TextHAlign::Left);
        versionLabel_->setPosition(0, win.height);
        addChild(versionLabel_, kVersionLabelZ);
    }
    NSGameHelper::setShown(m_pNodeNotice, false);
    onFinishedInitialize();
}

void QX_LoginBackground::onFinishedInitialize() {
    if (!canUpdate_) {
        openFirstLogin();
        return;
    }
    // The check runs on the frame after the one that first shows the screen.
    checkCountdown_ = 1;
    // Scheduled before the update screen is made, so the login page is still reached when that
    // screen cannot be built.
    schedule(KITE_TICK(QX_LoginBackground::checkTick));
    if (!updateScreen_) {
        updateScreen_ = QX_LayerResourceUpdate::create();
        if (!updateScreen_) {
            QX_LOG("QX_LoginBackground: the update screen cannot be built");
            return;
        }
    }
    // The screen may exist without a parent, since sendMainVersionCheck detaches it but keeps the
    // reference. Adding it only when detached avoids a second parent.
    if (updateScreen_->parent() == nullptr) addChild(updateScreen_.get());
    updateScreen_->setClickCallback(this, KITE_CALL(QX_LoginBackground::onUpdateComplated));
    updateScreen_->visibleProgress(false);
}

void QX_LoginBackground::openFirstLogin() {
    // Several paths end here, among them the check, a rebuild and the no-patch result. The test
    // keeps a second one from stacking another page.
    if (dynamic_cast<QX_LayerFirstLogin*>(getSubLayer()) != nullptr) return;  // already open
    QX_LayerFirstLogin* page = QX_LayerFirstLogin::create();
    if (page == nullptr) {
        QX_LOG("QX_LoginBackground: the first login page cannot be built");
        return;
    }
    pushWindow(page, false);
}

void QX_LoginBackground::checkTick(float) {
    // With the countdown at 1, the first tick lowers it to 0 and returns; the second finds 0 and
    // goes on. Unscheduling before the check makes it run once per schedule.
    if (checkCountdown_-- > 0) return;
    unschedule(KITE_TICK(QX_LoginBackground::checkTick));
    sendMainVersionCheck();
}

void QX_LoginBackground::cancelPendingCheck() { unschedule(KITE_TICK(QX_LoginBackground::checkTick)); }

void QX_LoginBackground::sendMainVersionCheck() {
    // Only detached, not released: updateScreen_ still holds it, so a late onProgress or onError
    // writes to a live object.
    if (updateScreen_ && updateScreen_->parent() != nullptr) updateScreen_->removeFromParent(true);
    openFirstLogin();
}

// ---- Update delegate

void QX_LoginBackground::onProgress(int percent) {
    if (!updateScreen_) return;
    updateScreen_->setUpdateDetail("更新中...");
    updateScreen_->setUpdatePercent(percent);
}

void QX_LoginBackground::onError(int errorCode) {
    // Set for every code, including kErrorNoNewVersion, which leaves the detail text as it was.
    error_ = true;
    const char* text = nullptr;
    switch (errorCode) {
        case kErrorCreateFile: text = "无法创建下载文件，请重新安装游戏"; break;
        case kErrorNetwork:
            text = "网络超时，点击任意位置重试";
            // Allows the retry the message offers: onUpdateComplated takes that path only when
            // both error_ and canUpdate_ are true.
            canUpdate_ = true;
            break;
        case kErrorNoNewVersion: break;
        default: text = "解压资源失败"; break;
    }
    if (text != nullptr && updateScreen_) updateScreen_->setUpdateDetail(text);
}

// Serves both as the update system's callback and as the tap handler of the update screen. With an
// error pending and updates allowed the call is a retry; otherwise it just hides the progress.
void QX_LoginBackground::onUpdateComplated() {
    if (error_ && canUpdate_) {
        // Both flags are cleared before acting, so a further tap is not taken for another retry
        // unless a new error sets them again.
        error_ = false;
        canUpdate_ = false;
        // The retry after a network error: the patch that failed is at the
        // head of the update system's list again, so the touch offers that
        // patch; a check that failed without a patch left ends with the
        // success steps (the background rebuilt, the first login page).
        if (QX_UpdateSystem::isAlive() && QX_UpdateSystem::getInstance()->hasPatches()) {
            QX_UpdateSystem::getInstance()->ready4Patch();
            return;
        }
        onSuccess();
        return;
    }
    if (updateScreen_) updateScreen_->visibleProgress(false);
}

// Rebuilds the screen from nothing. The pending check is stopped first, as it would otherwise fire
// on the rebuilt screen.
void QX_LoginBackground::onSuccess() {
    cancelPendingCheck();
    removeAllChildren(true);
    setSubLayer(nullptr);
    // A plain pointer to a child that was just removed; it has to be cleared before build sets it
    // anew.
    versionLabel_ = nullptr;
    updateScreen_.reset();
    // With this false, the build below goes straight to the first login page instead of starting
    // another check.
    canUpdate_ = false;
    // The caches are purged after the children and the update screen are let go, when their images
    // are no longer in use, and before build loads the backdrop and logo again.
    kite::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    kite::TextureCache::getInstance()->removeUnusedTextures();
    build();
    afterUpdate();
}

void QX_LoginBackground::onNoPatchUpdate() {
    // Here the screen is only hidden; the backdrop and the other children stay as they are.
    NSGameHelper::setShown(updateScreen_, false);
    openFirstLogin();
    // A patch folder older than the installed package is of no use any more.
    if (QX_ResourcesPackageUpdate::sameVersion()) QX_ResourcesPackageUpdate::reset();
    afterUpdate();
}

void QX_LoginBackground::afterUpdate() {
    // The text is copied out before destroyInstance, because the update system that supplies it is
    // gone afterwards.
    const std::string notice = QX_UpdateSystem::isAlive() ? QX_UpdateSystem::getInstance()->getContent() : "";
    setLoadingNotice(notice);
    QX_UpdateSystem::destroyInstance();
}

// ---- Loading notice

void QX_LoginBackground::showLoadingNotice() {
    if (m_pNodeNotice != nullptr) request_notice();
}

void QX_LoginBackground::setLoadingNotice(const std::string& text) {
    // An empty text changes nothing and does not hide a notice already shown; hiding is left to
    // onLoadingNoticeReply.
    if (text.empty()) return;
    NSGameHelper::setShown(m_pNodeNotice, true);
    NSGameHelper::setText(m_pTTFDes, text);
}

void QX_LoginBackground::request_notice() {
    QX_AccountProtocol::send(QX_AccountProtocol::loadingNotice(), this,
                             KITE_HTTP_CALL(QX_LoginBackground::onHttpLoadingNotice));
}

void QX_LoginBackground::onHttpLoadingNotice(kite::HttpClient*, kite::HttpResponse* response) {
    if (response != nullptr) onLoadingNoticeReply(response->status(), response->body());
}

void QX_LoginBackground::onLoadingNoticeReply(long status, const std::string& body) {
    // The reply is read whatever the status, but only a 200 changes the screen: with text the
    // notice is shown, without text its node is hidden. Any other status leaves the node as it is.
    const QX_NoticeReply reply = QX_AccountReplies::readLoadingNotice(status, body);
    if (status != 200) return;
    if (!reply.text.empty()) {
        setLoadingNotice(reply.text);
    } else if (m_pNodeNotice != nullptr) {
        m_pNodeNotice->setVisible(false);
    }
}

// ---- The cached notice file

bool QX_LoginBackground::save_notice(const std::string& text, int number) {
    // An empty text gives just the 4 bytes of the number, which is below the 5 that read_notice
    // asks for.
    std::vector<unsigned char> bytes(sizeof(int32_t) + text.size());
    const int32_t value = static_cast<int32_t>(number);
    std::memcpy(bytes.data(), &value, sizeof(value));
    if (!text.empty()) std::memcpy(bytes.data() + sizeof(value), text.data(), text.size());
    if (!kite::FileSystem::writeFile(noticePath(), bytes.data(), bytes.size())) {
        QX_LOG("QX_LoginBackground: the notice file cannot be written");
        return false;
    }
    return true;
}

bool QX_LoginBackground::read_notice(std::string* text, int* number) {
    std::vector<unsigned char> bytes;
    if (!kite::FileSystem::readFile(noticePath(), bytes)) return false;
    // The test comes before any output is written and also keeps the size subtraction below from
    // wrapping around.
    if (bytes.size() < sizeof(int32_t) + 1) {
        QX_LOG("QX_LoginBackground: the notice file is too short (%u bytes)", static_cast<unsigned>(bytes.size()));
        return false;
    }
    int32_t value = 0;
    // Copied bytewise, since the buffer is not typed as int32_t. Either output pointer may be null
    // when the caller wants only the other value.
    std::memcpy(&value, bytes.data(), sizeof(value));
    if (number != nullptr) *number = value;
    if (text != nullptr) text->assign(reinterpret_cast<const char*>(bytes.data()) + sizeof(value), bytes.size() - sizeof(value));
    return true;
}

// ---- The scene maker

kite::Scene* QX_SceneLoginBackground::scene() { return scene(true); }

kite::Scene* QX_SceneLoginBackground::scene(bool canUpdate) {
    kite::Scene* s = kite::Scene::create();
    if (s == nullptr) return nullptr;
    // The background has finished init before it joins the scene, so with canUpdate false it has
    // already tried to open the login page by then. If it cannot be created, the scene is returned
    // empty.
    if (QX_LoginBackground* background = QX_LoginBackground::create(canUpdate)) s->addChild(background);
    setTestScene(s, "QX_SceneLoginBackground");
    return s;
}
