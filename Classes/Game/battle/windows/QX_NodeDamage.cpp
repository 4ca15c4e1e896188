/*
 * Shows one hit-point change as a row of character sprites inside an animated layout. init reads
 * the layout, starts the "crit" sequence for a critical change, then turns the names from
 * frameNamesOf into sprites under one holder. The end of the layout's timeline comes back to
 * onTimelineEnd, which takes the node off its parent.
 */
#include "QX_NodeDamage.h"

#include <string>

#include "QX_SceneGame.h"
#include "kite/layout/LayoutReader.h"
#include "kite/layout/TimelineManager.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrameCache.h"

const kite::LayoutDeclaration& QX_NodeDamage::declaration() {
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<QX_NodeDamage>()
                                                 .member("number", &QX_NodeDamage::number)
                                                 .timeline("Default Timeline", 0.4f, "", true)
                                                 .timeline("crit", 0.4f)
                                                 .build();
    return d;
}

std::vector<std::string> QX_NodeDamage::frameNamesOf(long long change, bool critical) {
    // Zero counts as a loss: it gets no sign and yields "m0.png", or "c0.png" when critical. A
    // change of 25 gives pp, p2, p5; a critical -30 gives cm, c3, c0. A gain ignores the critical
    // flag here.
    const std::string text = change < 1 ? std::to_string(change) : "+" + std::to_string(change);
    const char first = change >= 1 ? 'p' : (critical ? 'c' : 'm');
    std::vector<std::string> out;
    out.reserve(text.size());
    for (char c : text) {
        const char second = c == '-' ? 'm' : (c == '+' ? 'p' : c);
        out.push_back(std::string{first, second} + ".png");
    }
    return out;
}

bool QX_NodeDamage::init(long long change, bool critical) {
    if (!kite::Node::init()) return false;
    kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
    if (kite::Node* root = reader ? reader->readNodeGraphFromFile(kLayoutFile, this) : nullptr) {
        addChild(root);
        timelines_ = reader->timelineManager();
        if (timelines_) {
            timelines_->setRootNode(root);
            timelines_->setCompletionCallback(this, KITE_CALL(QX_NodeDamage::onTimelineEnd));
            if (critical) timelines_->runSequence("crit");
        }
    }
    kite::SpriteFrameCache* cache = kite::SpriteFrameCache::getInstance();
    // Shared by all damage nodes, so the sheet is read once in a run; a failed read is not
    // repeated.
    static bool sheetTried = false;
    if (!sheetTried) {
        sheetTried = true;
        cache->addSpriteFramesWithFile(kFrames);
    }
    frames_ = frameNamesOf(change, critical);
    holder_ = kite::Node::create();
    float x = 0;
    for (const std::string& name : frames_) {
        kite::Sprite* s = kite::Sprite::create();
        QX_SceneGame::showFrameOrLog(s, name.c_str());
        s->setPosition(x, 0);
        holder_->addChild(s);
        x += kAdvance * s->contentSize().width;
    }
    // x is now the sum of the advances: three sprites 20 wide sit at 0, 14 and 28, x ends at 42
    // and the holder moves to -21.
    holder_->setPosition(-x / 2, 0);
    // Without a readable layout number stays null, and the digits hang on this node itself.
    if (number) number->addChild(holder_);
    else addChild(holder_);
    return true;
}

void QX_NodeDamage::onTimelineEnd() { removeFromParent(); }
