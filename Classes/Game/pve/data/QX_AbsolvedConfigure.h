// Folder pve/data: the PvE modes' configuration and reply records.
//
// The chapter configuration of the chapter battles: the pages of the three
// difficulties (1 normal, 2 hard, 3 god), read once from
// "config/chapter/chapter_group1.xml" to "chapter_group3.xml" when the
// singleton is built; the stage lists of chapters, each read from its stage
// file the first time it is asked for and then kept; and the cache of chapter
// interfaces, at most one per (type, page, chapter), kept until the singleton
// ends (the feature registry ends it with itself). The chapter windows make
// that cache (newInterfaceCache, asked on first use); without it no interface
// is found or made.
//
// A missing or unreadable group file leaves its difficulty without pages, and
// a type outside 1..3 fails every query. A stage file that cannot be opened
// gives no list and caches nothing, so a later call reads it once it exists.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "QX_ChapterDungeonData.h"
#include "QX_ChapterInterfaceCache.h"
#include "QX_ChapterPageList.h"
#include "QX_Hook.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_AbsolvedConfigure : public kite::Object, public kite::Singleton<QX_AbsolvedConfigure> {
public:
    static constexpr int kTypes = 3;
    static constexpr const char* kGroupFiles[kTypes] = {"config/chapter/chapter_group1.xml",
                                                        "config/chapter/chapter_group2.xml",
                                                        "config/chapter/chapter_group3.xml"};

    // True while the singleton exists.
    static bool isAlive() { return existing() != nullptr; }

    // A new autoreleased, empty cache of chapter interfaces, or null; the chapter windows install it.
    static QX_Hook<QX_ChapterInterfaceCache*()> newInterfaceCache;

    // Reads the three group files in type order; always true.
    bool init();
    // Opens the file; when it has a "ChapterPages" element, the slot's list is
    // replaced by one built from the first. Whether a list was built.
    bool readPageList(const char* path, int type);

    // The pages of a type (null outside 1..3 or without a group file).
    QX_ChapterPageList* getPageList(int type) const;
    bool queryChapterPage(int type, int pageId, QX_ChapterPage** out) const;
    static bool queryChapterPageById(const QX_ChapterPageList* list, int pageId, QX_ChapterPage** out);
    bool queryChapterData(int type, int pageId, int chapterId, QX_ChapterData** out) const;
    // Difficulties 1, 2, 3 in that order, the first hit.
    bool queryChapterDataByID(int chapterId, QX_ChapterData** out) const;
    QX_ChapterData* getChapterDataById(int chapterId, int type) const;
    bool queryPageByTypeAndChapterId(int type, int chapterId, QX_ChapterPage** out) const;
    bool chapterExist(int type, int chapterId) const;
    bool chapterInPage(int type, int pageId, int chapterId) const;

    // The cached stage list, read on a miss (none when the file cannot be opened).
    QX_ChapterDungeonData* getChapterDungeonsID(unsigned short chapterId);
    QX_ChapterDungeonData* createChapterDungeonsByID(unsigned short chapterId);
    QX_DungeonData* getChapterDungeonDataById(unsigned short chapterId, unsigned short dungeonId);

    // The cached interface whose type, page id and chapter id all match;
    // created and cached on a miss.
    bool queryChapterInterface(int type, int pageId, int chapterId, QX_ChapterInterface** out);
    // A new interface (the caller holds it) for the chapter on the page that
    // holds it in that type; the page id given is not used. Null when no page
    // of the type holds the chapter.
    QX_ChapterInterface* createChapterInterface(int type, int pageId, int chapterId);
    // The interface's entry click (no sender); true whenever an interface exists.
    bool goChapter(int type, int pageId, int chapterId);

    size_t cachedStageLists() const { return stageLists_.size(); }
    size_t cachedInterfaces() const { return interfaces_ ? interfaces_->size() : 0; }

private:
    friend class kite::Singleton<QX_AbsolvedConfigure>;
    QX_AbsolvedConfigure();
    ~QX_AbsolvedConfigure() override;
    // The cache of chapter interfaces, made on first use (null while it cannot be made).
    QX_ChapterInterfaceCache* interfaces();

    std::array<kite::RefPtr<QX_ChapterPageList>, kTypes> pages_;
    std::vector<kite::RefPtr<QX_ChapterDungeonData>> stageLists_;
    kite::RefPtr<QX_ChapterInterfaceCache> interfaces_;
};
