/*
 * Shows one page of chapter entries for one difficulty and moves between pages and difficulties.
 * Opening, the tabs and the arrows all go through setData, which records type and page here and in
 * the data source, loads the page's sprites, collects the chapter interfaces, fills the slots and
 * then refreshes background and arrows. Filling the slots also writes chapterCount_, which tells
 * the refresh how many slots to visit. The data source has to be stored before init, which fails
 * without one.
 */
#include "QX_LayerAbsolvedPage.h"

#include <cstdio>
#include <string>

#include "NSGameHelperNodes.h"
#include "QX_AbsolvedConfigure.h"
#include "QX_AbsolvedInterface.h"
#include "QX_ChapterData.h"
#include "QX_ChapterPage.h"
#include "QX_ChapterPageList.h"
#include "QX_Message.h"
#include "QX_NodeChapterEntry.h"
#include "QX_RoleData.h"
#include "QX_RoleSoundSystem.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TextureCache.h"
#include "kite/services/SettingsStore.h"
#include "kite/ui/ControlButton.h"

const kite::LayoutDeclaration& QX_LayerAbsolvedPage::declaration() {
    typedef QX_LayerAbsolvedPage L;
    static const kite::LayoutDeclaration d = [] {
        kite::LayoutDeclaration::Builder<L> b;
        b.member("sprite_bg", &L::sprite_bg)
            .member("btn_left", &L::btn_left)
            .on("onTurnleftClicked")
            .member("btn_right", &L::btn_right)
            .on("onTurnRightClicked")
            .member("node_chapter_node", &L::node_chapter_node)
            .size(640, 800)
            .member("m_pNodeNormalEffect", &L::m_pNodeNormalEffect)
            .member("m_pNodeHardEffect", &L::m_pNodeHardEffect)
            .member("node_1", &L::slot1_)
            .member("node_2", &L::slot2_)
            .member("node_3", &L::slot3_)
            .member("node_4", &L::slot4_)
            .member("node_5", &L::slot5_)
            .member("node_6", &L::slot6_)
            .member("node_7", &L::slot7_)
            .member("node_8", &L::slot8_)
            .member("node_9", &L::slot9_)
            .member("node_10", &L::slot10_)
            .menuHandler("onNormalClicked", &L::onNormalClicked)
            .menuHandler("onHardClicked", &L::onHardClicked)
            .menuHandler("onGodClicked", &L::onGodClicked)
            .controlHandler("onTurnleftClicked", &L::onTurnleftClicked)
            .controlHandler("onTurnRightClicked", &L::onTurnRightClicked);
        return b.build();
    }();
    return d;
}

QX_LayerAbsolvedPage::QX_LayerAbsolvedPage() { setShowRoleInfoPanel(false); }

QX_LayerAbsolvedPage::~QX_LayerAbsolvedPage() {
    // The source can be missing here, since the destructor also runs for a window whose init
    // failed.
    if (QX_AbsolvedInterface* source = chapters()) source->resetCurrentPageId();
    removeCurrentPageResource();
}

bool QX_LayerAbsolvedPage::setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) {
    if (dynamic_cast<QX_AbsolvedInterface*>(dataSource) == nullptr) return false;
    storeDataSource(dataSource);
    return true;
}

QX_AbsolvedInterface* QX_LayerAbsolvedPage::chapters() const {
    return dynamic_cast<QX_AbsolvedInterface*>(getDataSource());
}

kite::Node* QX_LayerAbsolvedPage::getSlot(int number) const {
    // Slot numbers start at 1: number 1 gives slot1_, 10 gives slot10_, and 0 or 11 gives null.
    // The members stay null until the layout has been loaded, so callers check the result.
    kite::Node* const slots[kSlots] = {slot1_, slot2_, slot3_, slot4_, slot5_, slot6_, slot7_, slot8_, slot9_, slot10_};
    return number >= 1 && number <= kSlots ? slots[number - 1] : nullptr;
}

// Progress names a chapter, not a page, so the configuration is asked which page holds that
// chapter. No source, no progress and no such page all come back as 0.
int QX_LayerAbsolvedPage::progressPage(int type) const {
    QX_AbsolvedInterface* source = chapters();
    QX_ChapterProgress* progress = source ? source->getChapterProgressByType(type) : nullptr;
    QX_ChapterPage* page = nullptr;
    if (progress == nullptr ||
        !QX_AbsolvedConfigure::getInstance()->queryPageByTypeAndChapterId(type, progress->getChapterId(), &page) ||
        page == nullptr)
        return 0;
    return page->getPageId();
}

bool QX_LayerAbsolvedPage::init() {
    if (!QX_LayerFlipFunctionWnd::init()) return false;
    QX_AbsolvedInterface* source = chapters();
    if (source == nullptr) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    setDelta(kDelta);
    const int type = source->getCurrentType();
    const int page = progressPage(type);
    // Opens on the page the player has reached; only when that is unknown does the page remembered
    // by the source count.
    setData(type, page != 0 ? page : source->getCurrentPage());
    // QX_LayerChapterWnd reads this value when it opens and queues level-up tips if the role's
    // level differs, so storing it here sets the level to compare with.
    kite::SettingsStore::getInstance()->setIntegerForKey("PreLevel", QX_RoleData::getInstance()->getLevel());
    return true;
}

void QX_LayerAbsolvedPage::onEnter() {
    QX_LayerFlipFunctionWnd::onEnter();
    QX_RoleSoundSystem::getInstance()->playRoleSound(kEnterSound);
}

bool QX_LayerAbsolvedPage::setData(int type, int pageId) {
    if (type != 1 && type != 2) return false;
    QX_AbsolvedInterface* source = chapters();
    type_ = type;
    pageId_ = pageId;
    NSGameHelper::setShown(m_pNodeNormalEffect, type == 1);
    NSGameHelper::setShown(m_pNodeHardEffect, type == 2);
    if (source) {
        // The source keeps its own copy of page and type, and init reads them back the next time
        // the window is built.
        source->setCurrentPage(pageId);
        source->setCurrentType(type);
    }
    QX_ChapterPage* page = nullptr;
    // Loaded ahead of the entries and the background that are set up below.
    if (QX_AbsolvedConfigure::getInstance()->queryChapterPage(type, pageId, &page) && page)
        page->loadResource2SpriteCache();
    initChapterInterface();
    resetChapters();
    onResetWnd();
    // The cleanup comes after the new entries and background are in place, so that the frames they
    // use count as used.
    kite::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    kite::TextureCache::getInstance()->removeAllTextures();
    return true;
}

void QX_LayerAbsolvedPage::initChapterInterface() {
    // Cleared before the lookup, so an unknown page leaves an empty list and not the chapters of
    // the page before.
    interfaces_.clear();
    QX_ChapterPage* page = nullptr;
    if (!QX_AbsolvedConfigure::getInstance()->queryChapterPage(type_, pageId_, &page) || page == nullptr) return;
    for (const auto& chapter : page->getChapters()) {
        QX_ChapterInterface* found = nullptr;
        if (QX_AbsolvedConfigure::getInstance()->queryChapterInterface(type_, pageId_, chapter->getChapterId(), &found) &&
            found)
            interfaces_.emplace_back(found);
    }
}

void QX_LayerAbsolvedPage::resetChapters() {
    const kite::Size area = node_chapter_node ? node_chapter_node->contentSize() : kite::Size();
    // Counts slots filled, not chapters visited: a chapter without data or without an entry dialog
    // is passed over and leaves no gap.
    int k = 0;
    for (const auto& chapter : interfaces_) {
        if (k >= kSlots) break;  // ten chapters a page at most
        QX_ChapterData* data = chapter->getChapterData();
        if (data == nullptr) continue;
        kite::RefPtr<NSGameFunction::CCFunctionWnd> entry(chapter->createEntryDialog());
        if (!entry) continue;
        // Locations are percentages of the chapter area: with an area of 640 by 800, a location of
        // (50, 25) lands at (320, 200).
        const kite::Point at(area.width * data->getLocation().x / 100.0f, area.height * data->getLocation().y / 100.0f);
        const auto& anchors = tutorialMembers();
        // The first two tutorial anchors move along with the first two entries; a shorter anchor
        // list is allowed.
        if (k < 2 && static_cast<size_t>(k) < anchors.size()) anchors[static_cast<size_t>(k)]->setPosition(at);
        kite::Node* slot = getSlot(k + 1);
        if (slot) {
            slot->setPosition(at);
            // Emptied first, so that a slot holds a single entry and onResetWnd finds the right
            // one by its tag.
            slot->removeAllChildren();
            slot->addChild(entry.get(), 0, kEntryTag);
            slot->setVisible(true);
        }
        ++k;
    }
    chapterCount_ = k;
    // With six chapters, slots 7 to 10 are hidden. Entries left in them from an earlier page stay
    // there until the slot is filled again, and onResetWnd passes them by because it stops at
    // chapterCount_.
    for (int n = k + 1; n <= kSlots; ++n)
        NSGameHelper::setShown(getSlot(n), false);
}

void QX_LayerAbsolvedPage::onResetWnd() {
    QX_ChapterPage* page = nullptr;
    if (QX_AbsolvedConfigure::getInstance()->queryChapterPage(type_, pageId_, &page) && page) {
        page->loadResource2SpriteCache();
        if (sprite_bg) {
            // A background name without a frame leaves the picture as it was.
            if (kite::SpriteFrame* frame = kite::SpriteFrameCache::getInstance()->spriteFrameByName(page->getBackground()))
                sprite_bg->setDisplayFrame(frame);
        }
    }
    for (int n = 1; n <= chapterCount_; ++n) {
        kite::Node* slot = getSlot(n);
        auto* entry = slot ? dynamic_cast<QX_NodeChapterEntry*>(slot->childByTag(kEntryTag)) : nullptr;
        if (entry) entry->onResetWnd();
    }
    NSGameHelper::setShown(btn_left, pageExist(pageId_ - 1));
    if (btn_right) {
        // Progress limits only whether this arrow is visible. onTurnRightClicked checks just that
        // the page exists, so goChapter can step forward while the arrow is hidden.
        const int reached = progressPage(type_);
        btn_right->setVisible(reached != 0 && reached > pageId_);
    }
}

bool QX_LayerAbsolvedPage::pageExist(int pageId) const {
    QX_ChapterPage* page = nullptr;
    return QX_AbsolvedConfigure::getInstance()->queryChapterPage(type_, pageId, &page) && page != nullptr;
}

bool QX_LayerAbsolvedPage::queryChapterInterfaceByChapterId(int chapterId, QX_ChapterInterface** out) const {
    for (const auto& chapter : interfaces_) {
        if (chapter->getChapterId() != chapterId) continue;
        if (out) *out = chapter.get();
        return true;
    }
    return false;
}

bool QX_LayerAbsolvedPage::containChapter(int chapterId) const {
    return queryChapterInterfaceByChapterId(chapterId, nullptr);
}

// Looks on the shown page, then turns one page to the right and looks once more. A chapter further
// on, or on an earlier page, is not found; the message appears and the window stays on the page it
// turned to.
void QX_LayerAbsolvedPage::goChapter(int chapterId) {
    QX_ChapterInterface* found = nullptr;
    if (!queryChapterInterfaceByChapterId(chapterId, &found)) {
        onTurnRightClicked(nullptr, 0);
        queryChapterInterfaceByChapterId(chapterId, &found);
    }
    if (found == nullptr) {
        QX_Message::getInstance()->showMessage(kAllPassedText);
        return;
    }
    // The handler may close this window and with it the list, so the chapter is held until the
    // call returns.
    kite::RefPtr<QX_ChapterInterface> hold(found);
    found->onEntryClicked(this);
}

void QX_LayerAbsolvedPage::removeCurrentPageResource() {
    // The destructor calls this too, possibly after the configuration is gone, so its life is
    // checked before the instance is asked for.
    if (!QX_AbsolvedConfigure::isAlive()) return;
    QX_ChapterPage* page = nullptr;
    if (QX_AbsolvedConfigure::getInstance()->queryChapterPage(type_, pageId_, &page) && page)
        page->removeResourceFromSpriteCache();
}

int QX_LayerAbsolvedPage::calcChapterStarById(int chapterId) const {
    QX_AbsolvedInterface* source = chapters();
    // There is no grading in between: a perfect chapter gives 3, anything else 0.
    return source && source->isDungeonPerfect(static_cast<unsigned short>(chapterId)) ? 3 : 0;
}

void QX_LayerAbsolvedPage::selectChapterDiffcuty(int type) {
    QX_AbsolvedInterface* source = chapters();
    // A type without progress is refused before the shown page is touched.
    if (source == nullptr || source->getChapterProgressByType(type) == nullptr) return;
    // Has to run before setData, because it finds the page to release by the type_ and pageId_
    // that setData overwrites.
    removeCurrentPageResource();
    setData(type, progressPage(type));
}

void QX_LayerAbsolvedPage::onNormalClicked(kite::Object*) {
    if (type_ != 1) selectChapterDiffcuty(1);
}

void QX_LayerAbsolvedPage::onHardClicked(kite::Object*) {
    if (type_ == 2) return;
    if (QX_RoleData::getInstance()->getLevel() >= kHardLevel)
        selectChapterDiffcuty(2);
    else
        QX_Message::getInstance()->showMessage(kHardLockedText);
}

void QX_LayerAbsolvedPage::onGodClicked(kite::Object*) {
    if (type_ != 3) selectChapterDiffcuty(3);
}

void QX_LayerAbsolvedPage::onTurnleftClicked(kite::Object*, unsigned int) {
    if (pageExist(pageId_ - 1)) setData(type_, pageId_ - 1);
}

void QX_LayerAbsolvedPage::onTurnRightClicked(kite::Object*, unsigned int) {
    if (pageExist(pageId_ + 1)) setData(type_, pageId_ + 1);
}

void QX_LayerAbsolvedPage::onFlipLeft() {
    // A drag obeys the arrow: when the arrow is hidden the drag does nothing, which also keeps a
    // drag to the right from passing the player's progress.
    if (btn_left && btn_left->isVisible()) onTurnleftClicked(nullptr, 0);
}

void QX_LayerAbsolvedPage::onFlipRight() {
    if (btn_right && btn_right->isVisible()) onTurnRightClicked(nullptr, 0);
}
