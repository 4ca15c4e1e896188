/*
 * Shows a pet at its present quality beside the same pet one quality lower, and asks the server
 * for that step down. A successful reply parks the returned cards in cards_, clears canClose_ and
 * runs the timeline; its end hands the cards to a reward popup, unlocks the window and redraws it.
 * While canClose_ is false neither a commit nor the close button works. If the window leaves the
 * screen with cards still parked, onExit passes them to the current function window instead.
 */
#include "QX_LayerPetRestore.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "CCFunctionInterface.h"
#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_LayerRewardMore.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NodePetView.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetRestoreReply.h"
#include "QX_PetTemplate.h"
#include "SocketResponse.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"

namespace {

const kite::Color3B kRed(255, 0, 0);

// The caller splits the quality into a name form and a plus: quality 13 arrives as the name of
// form 2 with plus 3 and reads "name+3". Text beyond 255 bytes is cut.
void setName(kite::TtfLabel* label, const char* name, int plus, unsigned char star) {
    if (label == nullptr) return;
    char text[256];
    std::snprintf(text, sizeof(text), "%s+%d", name, plus);
    label->setString(text);
    NSGameHelper::setColorByStar(label, star);
}

}  // namespace

// Built once, on the first call, and then shared by every window of this type.
const kite::LayoutDeclaration& QX_LayerPetRestore::declaration() {
    typedef QX_LayerPetRestore W;
    static const kite::LayoutDeclaration decl = declareStars(kite::LayoutDeclaration::Builder<W>())
                                                    .member("m_pPetCard", &W::m_pPetCard)
                                                    .member("m_pPetNameSrc", &W::m_pPetNameSrc)
                                                    .member("m_pTextLevelSrc", &W::m_pTextLevelSrc)
                                                    .member("m_pTextAttackSrc", &W::m_pTextAttackSrc)
                                                    .member("m_pTextLifeSrc", &W::m_pTextLifeSrc)
                                                    .member("m_pPetNameDes", &W::m_pPetNameDes)
                                                    .member("m_pTextLevelDes", &W::m_pTextLevelDes)
                                                    .member("m_pTextAttackDes", &W::m_pTextAttackDes)
                                                    .member("m_pTextLifeDes", &W::m_pTextLifeDes)
                                                    .member("m_pNodeCommit", &W::m_pNodeCommit)
                                                    .member("m_pButtonCommit", &W::m_pButtonCommit)
                                                    .on("onCommitClicked")
                                                    .member("m_pTextCostName", &W::m_pTextCostName)
                                                    .member("m_pReward", &W::m_pReward)
                                                    .controlHandler("onCommitClicked", &W::onCommitClicked)
                                                    .menuHandler("onCloseClick", &W::onCloseClick)
                                                    .timeline(kRestoreTimeline, 0.5f)
                                                    .build();
    return decl;
}

// cards_ starts as an empty array, never null, so that count() needs no check; whoever takes the
// cards out puts a new empty array in their place.
QX_LayerPetRestore::QX_LayerPetRestore() : cards_(kite::ObjectArray::create()) {}

// The id is set last because setUid draws at once, into members that the layout has to fill first.
QX_LayerPetRestore* QX_LayerPetRestore::create(unsigned long long petId) {
    QX_LayerPetRestore* w = kite::createAutoreleased<QX_LayerPetRestore>();
    if (w != nullptr) w->setUid(petId);
    return w;
}

bool QX_LayerPetRestore::init() { return initGrowth(kLayoutFile, replies_); }

// Compares the text of the name, which must not be null. The result is null for an unknown name
// and also for a label the layout did not supply.
kite::TtfLabel* QX_LayerPetRestore::label(const char* member) const {
    const std::pair<const char*, kite::TtfLabel*> labels[] = {
        {"m_pPetNameSrc", m_pPetNameSrc},     {"m_pTextLevelSrc", m_pTextLevelSrc}, {"m_pTextAttackSrc", m_pTextAttackSrc},
        {"m_pTextLifeSrc", m_pTextLifeSrc},   {"m_pPetNameDes", m_pPetNameDes},     {"m_pTextLevelDes", m_pTextLevelDes},
        {"m_pTextAttackDes", m_pTextAttackDes}, {"m_pTextLifeDes", m_pTextLifeDes}, {"m_pTextCostName", m_pTextCostName}};
    for (const auto& l : labels)
        if (std::strcmp(l.first, member) == 0) return l.second;
    return nullptr;
}

void QX_LayerPetRestore::setUid(unsigned long long id) {
    petId_ = id;
    onResetWnd();
}

// Draws one of three states: no pet or template (warning, no commit, no stars), quality above 0
// (now against one lower, commit shown), or quality 0 (both sides equal, commit hidden). It runs
// again after each restore, so it must bear repeated calls.
void QX_LayerPetRestore::onResetWnd() {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    // Existence is asked before the data is fetched, and id 0 stands for no pet.
    QX_PetData* pet = petId_ != 0 && mgr->isPetExist(petId_) ? mgr->getPetDataByUID(petId_) : nullptr;
    QX_PetTemplate* tmpl = pet != nullptr && mgr->hasPetTemplate(pet->getPetTypeID()) ? mgr->getPetTemplateByID(pet->getPetTypeID()) : nullptr;
    if (pet == nullptr || tmpl == nullptr) {
        if (m_pTextCostName != nullptr) {
            m_pTextCostName->setString("当前你不拥有该精灵");
            m_pTextCostName->setColor(kRed);
        }
        NSGameHelper::setShown(m_pNodeCommit, false);
        setStars(0);
        return;
    }
    // Each redraw adds a new view and a new card; without the removal they would pile up on the
    // old ones.
    if (m_pReward != nullptr) m_pReward->removeAllChildren();
    if (m_pPetCard != nullptr) m_pPetCard->removeAllChildren();
    const int q = pet->getPetQuallity();
    const unsigned short level = pet->getPetLevel();
    const unsigned char starCount = tmpl->getPetStar();
    const unsigned int attack = tmpl->getPetAttack();
    const unsigned int hp = tmpl->getPetHpMax();
    NSGameHelper::setFormattedText(m_pTextLevelSrc, "等级:%d", level);
    NSGameHelper::setFormattedText(m_pTextLevelDes, "等级:%d", level);
    if (q > 0) {
        // Only valid inside this branch: at quality 0 the subtraction would wrap to 65535.
        const unsigned short down = static_cast<unsigned short>(q - 1);
        NSGameHelper::setFormattedText(m_pTextAttackSrc, "攻击:%u", QX_PetMgr::calPetAttack(attack, level, static_cast<unsigned short>(q)));
        NSGameHelper::setFormattedText(m_pTextAttackDes, "攻击:%u", QX_PetMgr::calPetAttack(attack, level, down));
        NSGameHelper::setFormattedText(m_pTextLifeSrc, "生命:%u", QX_PetMgr::calPetHP(hp, level, static_cast<unsigned short>(q)));
        NSGameHelper::setFormattedText(m_pTextLifeDes, "生命:%u", QX_PetMgr::calPetHP(hp, level, down));
        // Ten qualities share a form. Quality 10 shows the name of form 2 with +0, and its lower
        // side, 9, shows form 1 with +9, so a restore across a ten also changes the name.
        setName(m_pPetNameSrc, tmpl->getPetName(q / 10 + 1), q % 10, starCount);
        setName(m_pPetNameDes, tmpl->getPetName(down / 10 + 1), down % 10, starCount);
        if (m_pReward != nullptr)
            if (QX_NodePetView* view = QX_NodePetView::create(pet->getPetTypeID(), 1, 0)) m_pReward->addChild(view);
        NSGameHelper::setShown(m_pNodeCommit, true);
    } else {
        if (m_pTextCostName != nullptr) {
            m_pTextCostName->setString("已经退化到最小品阶，无法继续退化");
            m_pTextCostName->setColor(kRed);
        }
        const long long a = QX_PetMgr::calPetAttack(attack, level, 0);
        const long long h = QX_PetMgr::calPetHP(hp, level, 0);
        NSGameHelper::setFormattedText(m_pTextAttackSrc, "攻击:%lld", a);
        NSGameHelper::setFormattedText(m_pTextAttackDes, "攻击:%lld", a);
        NSGameHelper::setFormattedText(m_pTextLifeSrc, "生命:%lld", h);
        NSGameHelper::setFormattedText(m_pTextLifeDes, "生命:%lld", h);
        setName(m_pPetNameSrc, tmpl->getPetName(), 0, starCount);
        setName(m_pPetNameDes, tmpl->getPetName(), 0, starCount);
        NSGameHelper::setShown(m_pNodeCommit, false);
    }
    setStars(starCount);
    if (m_pPetCard != nullptr) {
        kite::Sprite* card = kite::Sprite::create();
        if (card != nullptr) {
            NSGameHelper::setMonsterCardDetailByTid(pet->getPetTypeID(), static_cast<unsigned short>(q), card, nullptr, nullptr, nullptr);
            m_pPetCard->addChild(card);
        }
    }
}

bool QX_LayerPetRestore::sendpet_down_rank(unsigned long long id) { return QX_PetMgr::sendpet_restore(id); }

void QX_LayerPetRestore::onCommitClicked(kite::Object*, unsigned int) {
    if (petId_ == 0 || !canClose_) return;  // the cards of a running restore are not shown yet
    // The wait message goes up before the request is sent; onMsgRecv takes it down.
    QX_Message::sharedQX_Message()->showMessage("", kCommitWaitSeconds);
    sendpet_down_rank(petId_);
}

void QX_LayerPetRestore::onCloseClick(kite::Object*) {
    if (canClose_) popWindow(false);
}

// The messages are removed before the reply is looked at: the wait message goes even when the
// response is not the expected one, and a failure text shown later by recvpet_down_rank stays up.
void QX_LayerPetRestore::onMsgRecv(kite::Object*, SocketResponse* response) {
    QX_Message::sharedQX_Message()->removeALLMessage();
    if (QX_MsgBuffer* b = replyOf(response, QX_PetMgr::kPetRestore.replyId)) recvpet_down_rank(b);
}

void QX_LayerPetRestore::recvpet_down_rank(QX_MsgBuffer* b) {
    unsigned char code = 0;
    // The cards are read into a local array, so a refused or unreadable reply leaves cards_ as it
    // was.
    kite::RefPtr<kite::ObjectArray> cards(kite::ObjectArray::create());
    if (!QX_PetRestoreReply::read(b, &code, cards.get())) {
        QX_LOG("QX_LayerPetRestore: the restore reply has no code");
        return;
    }
    if (code != 0) {
        if (const char* text = QX_PetRestoreReply::failureText(code)) QX_Message::sharedQX_Message()->showMessage(text);
        return;
    }
    cards_ = cards;
    // Must come before the timeline starts. onAnimationFinished may be called directly below and
    // sets canClose_ back to true; clearing it afterwards would leave the window locked.
    canClose_ = false;
    if (timelines_) {
        timelines_->setCompletionCallback(this, KITE_CALL(QX_LayerPetRestore::onAnimationFinished));
        // When the sequence does not start no completion will come, so the end is run by hand;
        // otherwise the cards would stay unshown and the window locked.
        if (!timelines_->runSequence(kRestoreTimeline)) onAnimationFinished();
    } else {
        onAnimationFinished();
    }
}

void QX_LayerPetRestore::onAnimationFinished() {
    if (cards_->count() > 0) {
        if (QX_LayerRewardMore* popup = QX_LayerRewardMore::create(cards_.get())) {
            popup->setShowRoleInfoPanel(false);
            pushWindow(popup, false);
        }
        // A new array replaces the old one, which was given to the popup and is therefore not
        // emptied. With cards_ empty, onExit will not show the same cards again.
        cards_ = kite::ObjectArray::create();
    }
    if (timelines_) timelines_->clearCompletionCallback();
    canClose_ = true;
    // The redraw waits until here, so the reply itself leaves the old values on screen while the
    // timeline plays.
    onResetWnd();
}

void QX_LayerPetRestore::onExit() {
    QX_ResWindow::onExit();
    // The timeline must not call back into a window that has left the screen.
    if (timelines_) timelines_->clearCompletionCallback();
    if (cards_->count() == 0) return;
    // The local reference keeps the cards alive while cards_ is emptied; a further onExit then
    // finds nothing to hand over.
    kite::RefPtr<kite::ObjectArray> cards = cards_;
    cards_ = kite::ObjectArray::create();
    QX_ResWindow* feature = NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd();
    // The popup needs a host that stays, so this window, which is just leaving, does not qualify.
    if (feature == nullptr || feature == this) {
        QX_LOG("QX_LayerPetRestore: no feature window for the cards given back; dropped");
        return;
    }
    if (QX_LayerRewardMore* popup = QX_LayerRewardMore::create(cards.get())) feature->pushWindow(popup, false);
}
