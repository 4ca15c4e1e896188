/*
 * Trades gems for coins and plays the outcome. A click asks the player record for the trade; its
 * reply reaches onTradeResult, which passes a won coin trade to recvfight_request for the fight or
 * the toast. The skip setting lives in the settings store and is read again when the reply comes,
 * so switching it while a trade is out still affects that trade. The tutorial's modal state under
 * kModalKey is opened by the click and has to be closed on every way out.
 */
#include "QX_LayerEventChangeCoin.h"

#include <cstdio>

#include "CCFunctionInterface.h"
#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NetStructFight.h"
#include "QX_RoleData.h"
#include "QX_SceneGame.h"
#include "QX_TutorialMgr.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/services/SettingsStore.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/SpriteMenuItem.h"
#include "recvfight.h"

const kite::LayoutDeclaration& QX_LayerEventChangeCoin::declaration() {
    typedef QX_LayerEventChangeCoin L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pNodeChange", &L::m_pNodeChange)
                                                 .member("m_pCanGetMoney", &L::m_pCanGetMoney)
                                                 .member("m_pLeftTime", &L::m_pLeftTime)
                                                 .member("m_pNeedGold", &L::m_pNeedGold)
                                                 .member("m_pNodeTimeOver", &L::m_pNodeTimeOver)
                                                 .member("m_pParticle", &L::m_pParticle)
                                                 .member("m_pChangeBtn", &L::m_pChangeBtn)
                                                 .on("onChangeClick")
                                                 .member("m_pMenuSkip", &L::m_pMenuSkip)
                                                 .on("onAotuFishingClicked")
                                                 .controlHandler("onChangeClick", &L::onChangeClick)
                                                 .menuHandler("onClosedClicked", &L::onClosedClicked)
                                                 .menuHandler("onAotuFishingClicked", &L::onAotuFishingClicked)
                                                 .build();
    return d;
}

QX_LayerEventChangeCoin::QX_LayerEventChangeCoin() {
    setShowRoleInfoPanel(true);
    QX_RoleData::getInstance();  // the player record reads the trade reply first
    replies_.start();
}

QX_LayerEventChangeCoin::~QX_LayerEventChangeCoin() {
    // Goes through existing() with a null test, since there may be no tutorial manager left to
    // tell when the window goes.
    if (QX_TutorialMgr* tutorial = QX_TutorialMgr::existing()) tutorial->SetModelDilogState(kModalKey, false);
}

bool QX_LayerEventChangeCoin::init() {
    if (!QX_FunctionMainWnd::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    if (kite::Node* blocker = NSGameHelper::createDisableTouchLayer()) addChild(blocker);
    addChild(root);
    // Needs the switch that loadResource binds; before that m_pMenuSkip is null and the call would
    // do nothing.
    applySkipLook();
    onResetWnd();
    return true;
}

void QX_LayerEventChangeCoin::onResetWnd() {
    QX_RoleData* role = QX_RoleData::getInstance();
    const int limit = role->getNowBuyLimit(kBuyTimes_Coin);
    // The cast keeps the subtraction signed, so a count above the limit gives a negative number
    // that the test below still takes as none left. With a limit of 5 and 3 trades made, the label
    // reads "2/5".
    const int left = limit - static_cast<int>(role->getCoinBuyTimes());
    NSGameHelper::setFormattedText(m_pCanGetMoney, "%d", static_cast<int>(role->getBuyConinValue()));
    NSGameHelper::setFormattedText(m_pLeftTime, "%d/%d", left, limit);
    // The price is fixed text, while the other figures come from the player record.
    NSGameHelper::setText(m_pNeedGold, "1000");
    NSGameHelper::setShown(m_pNodeTimeOver, left < 1);
}

void QX_LayerEventChangeCoin::applySkipLook() {
    if (m_pMenuSkip == nullptr) return;
    const bool skip = kite::SettingsStore::getInstance()->boolForKey(kSkipKey, false);
    // The switch keeps its two looks in its selected and disabled images. The matching one's frame
    // is copied onto the normal image: selected when fights are skipped, disabled when they are
    // played.
    auto* image = dynamic_cast<kite::Sprite*>(skip ? m_pMenuSkip->selectedImage() : m_pMenuSkip->disabledImage());
    if (image != nullptr && image->displayFrame() != nullptr) m_pMenuSkip->setNormalSpriteFrame(image->displayFrame());
}

void QX_LayerEventChangeCoin::onAotuFishingClicked(kite::Object*) {
    kite::SettingsStore* settings = kite::SettingsStore::getInstance();
    // Both this read and the one in applySkipLook default to false, so a player who never touched
    // the switch sees fights and the first tap turns skipping on.
    settings->setBoolForKey(kSkipKey, !settings->boolForKey(kSkipKey, false));
    applySkipLook();
}

void QX_LayerEventChangeCoin::onClosedClicked(kite::Object*) { NSGameFunction::CCFunctionInterface::goFunctionHome(); }

void QX_LayerEventChangeCoin::onChangeClick(kite::Object*, unsigned int) {
    QX_TutorialMgr* tutorial = QX_TutorialMgr::getInstance();
    // Opened before the request, so that a refusal below can close it at once; otherwise the trade
    // reply does.
    tutorial->SetModelDilogState(kModalKey, true);
    if (tutorial->getHasTutorialDilog()) tutorial->trigpetComplete();
    // Refused without a request, no reply will close the dialog state.
    if (!QX_RoleData::getInstance()->goBuyCoin(m_pChangeBtn)) tutorial->SetModelDilogState(kModalKey, false);
}

// The buffer stands past the message id here, as onTradeResult starts straight with the result
// byte. 10129 refreshes just the coins per trade, 10102 all figures.
void QX_LayerEventChangeCoin::onMsgDeliver(int messageId, QX_MsgBuffer* buffer) {
    if (messageId == 10106) {
        onTradeResult(buffer);
    } else if (messageId == 10129) {
        NSGameHelper::setFormattedText(m_pCanGetMoney, "%d",
                                       static_cast<int>(QX_RoleData::getInstance()->getBuyConinValue()));
    } else if (messageId == 10102) {
        onResetWnd();
    }
}

void QX_LayerEventChangeCoin::onTradeResult(QX_MsgBuffer* buffer) {
    // The modal state and the button are released before anything is read, so a failed or short
    // reply does not leave the window locked.
    QX_TutorialMgr::getInstance()->SetModelDilogState(kModalKey, false);
    NSGameHelper::setEnabled(m_pChangeBtn, true);
    unsigned char result = 0, kind = 0;
    if (buffer != nullptr && buffer->readU8(&result) && buffer->readU8(&kind) && result == 1) {
        QX_Message::sharedQX_Message()->removeALLMessage();
        unsigned short first = 0, second = 0;
        // The two 16-bit values are read only to reach the outcome block. The kind is tested
        // first, so for other purchases nothing more is taken from the buffer.
        if (kind == kCoinKind && buffer->readU16(&first) && buffer->readU16(&second)) recvfight_request(buffer);
    }
    dirty();
}

void QX_LayerEventChangeCoin::recvfight_request(QX_MsgBuffer* buffer) {
    unsigned int a = 0, b = 0;
    unsigned short hasFight = 0;
    if (buffer == nullptr || !buffer->readU32(&a) || !buffer->readU32(&b) || !buffer->readU16(&hasFight)) {
        QX_LOG("QX_LayerEventChangeCoin: the trade's outcome is cut");
        return;
    }
    // When a fight follows but is skipped, its data stays unread in the buffer and the toast below
    // is shown instead.
    if (hasFight != 0 && !kite::SettingsStore::getInstance()->boolForKey(kSkipKey, false)) {
        QX_NetStructFight reader;
        // The local reference holds the fight while it is set up and handed to the scene. If none
        // can be read, the method ends without scene or toast.
        kite::RefPtr<recvfight> fight(reader.recvfight_request(buffer));
        if (!fight) return;
        fight->setFightType(kFightType);
        fight->setReplayCallback(this, static_cast<kite::CallHandler>(&QX_LayerEventChangeCoin::replayFight));
        if (kite::Scene* scene = QX_SceneGame::sceneChangeCoin(fight.get(), static_cast<int>(a), static_cast<int>(b),
                                                               kBackground))
            kite::Director::getInstance()->pushScene(scene);
        return;
    }
    char text[96];
    // The sum is made in 64 bits: 3,000,000,000 + 2,000,000,000 would wrap in 32 bits but prints
    // as 5,000,000,000.
    std::snprintf(text, sizeof text, "招财成功, 获得了金币%llu。",
                  static_cast<unsigned long long>(a) + static_cast<unsigned long long>(b));
    QX_Message::sharedQX_Message()->showMessage(text);
    NSGameHelper::setShown(m_pParticle, true);
}
