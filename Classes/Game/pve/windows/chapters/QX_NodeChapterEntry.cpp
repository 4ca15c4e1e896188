/*
 * Draws one chapter's entry from its data source and hands a touch back to that source. init loads
 * the layout, greys the name and redraws; onResetWnd reads the chapter and the player's progress
 * and from them drives setChapterIcon, setStar and activate, which also keep what they set for the
 * read-back getters. Without a source or its chapter data a redraw changes nothing, so an entry
 * can be built before its source is known.
 */
#include "QX_NodeChapterEntry.h"

#include "NSGameHelperNodes.h"
#include "QX_AbsolvedInterface.h"
#include "QX_ChapterData.h"
#include "QX_ChapterInterface.h"
#include "QX_TutorialMgr.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/SpriteMenuItem.h"

const kite::LayoutDeclaration& QX_NodeChapterEntry::declaration() {
    typedef QX_NodeChapterEntry L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("MenuIcon", &L::MenuIcon)
                                                 .on("onChapterClicked")
                                                 .member("ttf_chaptername", &L::ttf_chaptername)
                                                 .member("sp_star1", &L::sp_star1)
                                                 .member("sp_star2", &L::sp_star2)
                                                 .member("sp_star3", &L::sp_star3)
                                                 .menuHandler("onChapterClicked", &L::onChapterClicked)
                                                 .timeline(kTimeline, 1.0f, kTimeline)
                                                 .build();
    return d;
}

// A source that is not a chapter interface, null included, is refused with false before anything
// is stored.
bool QX_NodeChapterEntry::setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) {
    if (dynamic_cast<QX_ChapterInterface*>(dataSource) == nullptr) return false;
    storeDataSource(dataSource);
    return true;
}

QX_ChapterInterface* QX_NodeChapterEntry::chapter() const { return dynamic_cast<QX_ChapterInterface*>(getDataSource()); }

bool QX_NodeChapterEntry::init() {
    if (!NSGameFunction::CCFunctionWnd::init()) return false;
    if (NSGameHelper::addLayoutWithTimelines(this, kLayout, timelines_) == nullptr) return false;
    // Greyed before the redraw: a locked chapter leaves onResetWnd before it reaches activate, so
    // its first draw relies on this colour.
    activate(false);
    onResetWnd();
    return true;
}

void QX_NodeChapterEntry::onResetWnd() {
    QX_ChapterInterface* source = chapter();
    if (source == nullptr) return;
    QX_ChapterData* data = source->getChapterData();
    QX_ChapterProgress* progress = source->getChapterProgress();
    if (data == nullptr) return;
    NSGameHelper::setText(ttf_chaptername, data->getName());
    // With progress at chapter 3, chapters 1 to 3 are open, 4 is locked and 3 alone is activated
    // below; without a progress record every chapter counts as locked.
    const bool locked = progress == nullptr || source->getChapterId() > progress->getChapterId();
    if (locked) {
        setChapterIcon(data->getDisableIcon());
        setStar(0);
        return;
    }
    setChapterIcon(data->getActovateIcon());
    QX_AbsolvedInterface* chapters = QX_AbsolvedInterface::current();
    setStar(chapters ? chapters->getPageEntryStar(source->getType(), source->getChapterId()) : 1);
    activate(source->getChapterId() == progress->getChapterId());
}

void QX_NodeChapterEntry::setChapterIcon(const char* frameName) {
    kite::SpriteFrame* frame =
        frameName == nullptr ? nullptr : kite::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    // An unknown frame keeps the old picture and the old iconFrame_, which therefore names the
    // last frame found, not the last one asked for.
    if (frame == nullptr) return;
    iconFrame_ = frameName;
    if (MenuIcon == nullptr) return;
    MenuIcon->setNormalSpriteFrame(frame);
    MenuIcon->setSelectedSpriteFrame(frame);
    MenuIcon->setDisabledSpriteFrame(frame);
}

void QX_NodeChapterEntry::setStar(int n) {
    // Clamped to the three sprites: 5 shows three stars, -1 none, and 2 shows sp_star1 and
    // sp_star2.
    stars_ = n < 0 ? 0 : (n > 3 ? 3 : n);
    kite::Sprite* stars[] = {sp_star1, sp_star2, sp_star3};
    for (int i = 0; i < 3; ++i)
        NSGameHelper::setShown(stars[i], i < stars_);
}

void QX_NodeChapterEntry::activate(bool on) {
    active_ = on;
    if (ttf_chaptername)
        ttf_chaptername->setColor(on ? kite::Color3B(61, 234, 255) : kite::Color3B(186, 186, 186));
    if (on && timelines_) timelines_->runSequence(kTimeline);
}

void QX_NodeChapterEntry::onChapterClicked(kite::Object*) {
    if (QX_TutorialMgr::getInstance()->getHasTutorialDilog()) QX_TutorialMgr::getInstance()->trigpetComplete();
    if (QX_ChapterInterface* source = chapter()) {
        // Keeps the source alive until onEntryClicked returns, even if that call makes the entry
        // let go of it. The lock is not tested here; a locked chapter's touch is passed on too.
        kite::RefPtr<QX_ChapterInterface> hold(source);
        source->onEntryClicked(this);
    }
}
