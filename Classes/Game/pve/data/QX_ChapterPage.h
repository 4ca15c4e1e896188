// One page of a difficulty ("Page"): its background, the field background of
// its chapters' fights, the sprite sheet of its frames and its chapters in
// file order (the order of the chapter entries on the page).
#pragma once

#include <string>
#include <vector>

#include "QX_ChapterData.h"
#include "QX_ClientData.h"

class QX_ChapterPage : public QX_ClientData {
public:
    bool init(QX_XmlNode* node) override;
    virtual int getPageId() const { return pageId_; }
    virtual const char* getName() const { return name_.c_str(); }
    virtual const char* getDescription() const { return description_.c_str(); }
    virtual const char* getBackground() const { return background_.c_str(); }
    virtual const char* getBattleBg() const { return battleBg_.c_str(); }
    virtual const char* getResource() const { return resource_.c_str(); }

    const std::vector<kite::RefPtr<QX_ChapterData>>& getChapters() const { return chapters_; }
    bool hasChapter(int chapterId) const;
    bool queryChapterById(int chapterId, QX_ChapterData** out) const;
    // The chapter's name; "" when the page lacks it.
    const char* getChapterName(int chapterId) const;
    // Adds (removes) the frames of the resource sheet to (from) the sprite-frame
    // cache; nothing for an empty resource.
    void loadResource2SpriteCache() const;
    void removeResourceFromSpriteCache() const;

private:
    QX_ChapterData* find(int chapterId) const;

    int pageId_ = 0;
    std::string name_;
    std::string description_;
    std::string background_;
    std::string battleBg_;
    std::string resource_;
    std::vector<kite::RefPtr<QX_ChapterData>> chapters_;
};
