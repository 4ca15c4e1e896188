/*
 * Builds a short-lived node that shows a damage number and a name, then removes itself. init loads
 * the layout, lines up one picture per character and starts either the layout's timeline or a
 * timed action. Both lead to onTimelineEnd, so the node leaves the scene either way.
 */
#include "QX_NodeRocketTeamDamage.h"

#include <cstdio>

#include "NSGameHelperNodes.h"
#include "QX_Log.h"
#include "kite/actions/CallAction.h"
#include "kite/actions/DelayAction.h"
#include "kite/actions/SequenceAction.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_NodeRocketTeamDamage::declaration() {
    typedef QX_NodeRocketTeamDamage C;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<C>()
                                                    .member("m_pAttackName", &C::m_pAttackName)
                                                    .member("m_pNumber", &C::m_pNumber)
                                                    .build();
    return decl;
}

bool QX_NodeRocketTeamDamage::init(unsigned long long damage, const char* name) {
    if (!kite::Node::init()) return false;
    NSGameHelper::addLayoutWithTimelines(this, kLayoutFile, timelines_);
    kite::SpriteFrameCache* frames = kite::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(kSheet);
    // The longest text is a minus, 20 digits and the end mark, 22 bytes in all.
    char text[32];
    std::snprintf(text, sizeof text, "-%llu", damage);  // unsigned: a damage past 2^63 stays positive
    kite::Node* digits = kite::Node::create();
    float x = 0, advance = 0;
    // Shared by all instances, so the first missing picture silences this log for the rest of the
    // run.
    static bool missingLogged = false;
    for (const char* c = text; *c != '\0'; ++c) {
        const std::string frameName = std::string("m") + (*c == '-' ? 'm' : *c) + ".png";
        kite::SpriteFrame* frame = frames->spriteFrameByName(frameName);
        if (frame == nullptr) {
            if (!missingLogged) QX_LOG("QX_NodeRocketTeamDamage: no frame %s in %s", frameName.c_str(), kSheet);
            missingLogged = true;
            // A skipped character leaves x and advance alone, so the next picture closes the gap.
            continue;
        }
        kite::Sprite* digit = kite::Sprite::createWithSpriteFrame(frame);
        if (digit == nullptr) continue;
        // The step is the previous picture's advance: three pictures 20 wide lie at x = 0, 14 and
        // 28, and the whole row is then shifted left by (28 + 14) / 2 = 21.
        x += advance;
        digit->setPosition(x, 0);
        digits->addChild(digit);
        advance = digit->contentSize().width * kAdvance;
    }
    digits->setPositionX(-(x + advance) * 0.5f);
    if (m_pNumber != nullptr) {
        m_pNumber->addChild(digits);
        digits_ = digits;
    }
    NSGameHelper::setText(m_pAttackName, name != nullptr && *name != '\0' ? name : " ");
    if (timelines_ && timelines_->hasSequence(kTimeline)) {
        timelines_->setCompletionCallback(this, KITE_CALL(QX_NodeRocketTeamDamage::onTimelineEnd));
        timelines_->runSequence(kTimeline);
    } else {
        runAction(kite::SequenceAction::create({kite::DelayAction::create(kShownSeconds),
                                                kite::CallAction::create(this, KITE_CALL(QX_NodeRocketTeamDamage::onTimelineEnd))}));
    }
    return true;
}

void QX_NodeRocketTeamDamage::onTimelineEnd() {
    if (timelines_) timelines_->clearCompletionCallback();
    // Removal may release the last reference to this node, so it comes after the last use of a
    // member.
    removeFromParent(true);
}
