/*
 * Plays a banner with a pet's card and a skill name, then reports back once. The caller fills it
 * with setCardTid and setCallBack, adds it to a parent and calls play. Both a finished timeline
 * and a missing one end in onTimelineEnd, which removes the banner before it calls the target.
 */
#include "QX_NodeSkillsRead.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "kite/layout/LayoutReader.h"
#include "kite/layout/TimelineManager.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_NodeSkillsRead::declaration() {
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<QX_NodeSkillsRead>()
                                                 .member("m_pSpriteCard1", &QX_NodeSkillsRead::m_pSpriteCard1)
                                                 .member("m_pTTFName1", &QX_NodeSkillsRead::m_pTTFName1)
                                                 .member("m_pTTFName2", &QX_NodeSkillsRead::m_pTTFName2)
                                                 .timeline(kTimeline, 0.5f)
                                                 .build();
    return d;
}

bool QX_NodeSkillsRead::init() {
    if (!QX_ResWindow::init()) return false;
    kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
    kite::Node* root = reader ? reader->readNodeGraphFromFile(kLayoutFile, this) : nullptr;
    if (root != nullptr) {
        addChild(root);
        timelines_ = reader->timelineManager();
        if (timelines_) timelines_->setRootNode(root);
    }
    return true;
}

void QX_NodeSkillsRead::setCardTid(unsigned short typeId, int rank, const char* skillName) {
    // An unknown pet type leaves the card as it was; the skill name is still set.
    if (QX_PetTemplate* pet = QX_PetMgr::getInstance()->getPetTemplateByID(typeId)) {
        cardFile_ = pet->getPetCard(rank / 10 + 1);
        if (m_pSpriteCard1) NSGameHelper::setSpriteFrame(m_pSpriteCard1, cardFile_.c_str());
    }
    NSGameHelper::setText(m_pTTFName1, skillName);
    NSGameHelper::setText(m_pTTFName2, skillName);
}

void QX_NodeSkillsRead::setCallBack(kite::Object* target, kite::CallHandler selector) {
    target_ = target;
    selector_ = selector;
}

void QX_NodeSkillsRead::play() {
    if (timelines_ && timelines_->hasSequence(kTimeline)) {
        // Set on each play, because onTimelineEnd and onExit clear it.
        timelines_->setCompletionCallback(this, KITE_CALL(QX_NodeSkillsRead::onTimelineEnd));
        timelines_->runSequence(kTimeline);
    } else {
        onTimelineEnd();  // nothing to play: the banner ends at once
    }
}

void QX_NodeSkillsRead::onTimelineEnd() {
    kite::RefPtr<QX_NodeSkillsRead> hold(this);  // play() calls this directly when there is nothing to play
    if (timelines_) timelines_->clearCompletionCallback();
    // The target is held strongly from here, so removing the banner cannot free it before the call
    // below.
    kite::RefPtr<kite::Object> target(target_.get());
    const kite::CallHandler selector = selector_;
    // Cleared before anything else runs, so one setCallBack leads to at most one call, even if
    // this method is entered again.
    selector_ = nullptr;
    removeFromParent();
    if (target && selector) (target.get()->*selector)();
}

void QX_NodeSkillsRead::onExit() {
    QX_ResWindow::onExit();
    // A banner taken away early must not get a timeline end later; its target is then not called.
    if (timelines_) timelines_->clearCompletionCallback();
}
