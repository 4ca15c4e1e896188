// The chapter page window (layout "res/pve_layer_chapter.ccbi"): one page of
// one difficulty with up to ten chapter entries placed at their locations (a
// percentage of the chapter area), the difficulty tabs, and page turning by the
// arrows or a vertical drag of more than 100 points. It accepts only the
// chapter feature interface and reads no reply.
//
// Only the normal and hard difficulties are shown: the hard tab opens at role
// level 20 ("20级开启困难难度" below), the god tab changes nothing. The left
// arrow shows when the page before exists, the right one when the type's
// progress lies on a later page. When destroyed, the interface's current page
// is reset from the progress and the page's sprite sheet leaves the cache.
#pragma once

#include <vector>

#include "QX_ChapterInterface.h"
#include "QX_LayerFlipFunctionWnd.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class ControlButton;
class Sprite;
}  // namespace kite

class QX_AbsolvedInterface;

class QX_LayerAbsolvedPage : public QX_LayerFlipFunctionWnd, public kite::DeclaredLayout<QX_LayerAbsolvedPage> {
public:
    static constexpr const char* kLayout = "res/pve_layer_chapter.ccbi";
    static constexpr const char* kHardLockedText = "20级开启困难难度";
    static constexpr const char* kAllPassedText = "当前页的所有章节已通过，请切换到其他章节页";
    static constexpr int kSlots = 10;
    static constexpr int kHardLevel = 20;
    static constexpr int kEnterSound = 22;
    static constexpr float kDelta = 100.0f;
    static constexpr int kEntryTag = 0;

    QX_LayerAbsolvedPage();
    ~QX_LayerAbsolvedPage() override;
    bool init() override;
    bool setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) override;
    static const kite::LayoutDeclaration& declaration();
    void onEnter() override;

    // Types 1 and 2 only; false (nothing changed) for any other.
    virtual bool setData(int type, int pageId);
    void selectChapterDiffcuty(int type);
    void initChapterInterface();
    void resetChapters();
    void onResetWnd() override;
    bool pageExist(int pageId) const;
    bool queryChapterInterfaceByChapterId(int chapterId, QX_ChapterInterface** out) const;
    bool containChapter(int chapterId) const;
    void goChapter(int chapterId);
    void removeCurrentPageResource();
    int calcChapterStarById(int chapterId) const;

    void onNormalClicked(kite::Object* sender);
    void onHardClicked(kite::Object* sender);
    void onGodClicked(kite::Object* sender);
    void onTurnleftClicked(kite::Object* sender, unsigned int events);
    void onTurnRightClicked(kite::Object* sender, unsigned int events);
    void onFlipLeft() override;
    void onFlipRight() override;

    int getType() const { return type_; }
    int getPageId() const { return pageId_; }
    int getChapterCount() const { return chapterCount_; }
    kite::ControlButton* getLeftButton() const { return btn_left; }
    kite::ControlButton* getRightButton() const { return btn_right; }
    kite::Node* getSlot(int number) const;
    kite::Node* getNormalEffect() const { return m_pNodeNormalEffect; }
    kite::Node* getHardEffect() const { return m_pNodeHardEffect; }

private:
    QX_AbsolvedInterface* chapters() const;
    // The page of the type that holds its progress chapter (0 when none).
    int progressPage(int type) const;

    int type_ = 1;
    int pageId_ = 0;
    int chapterCount_ = 0;
    std::vector<kite::RefPtr<QX_ChapterInterface>> interfaces_;
    kite::Sprite* sprite_bg = nullptr;
    kite::ControlButton* btn_left = nullptr;
    kite::ControlButton* btn_right = nullptr;
    kite::Node* node_chapter_node = nullptr;
    kite::Node* m_pNodeNormalEffect = nullptr;
    kite::Node* m_pNodeHardEffect = nullptr;
    kite::Node* slot1_ = nullptr;
    kite::Node* slot2_ = nullptr;
    kite::Node* slot3_ = nullptr;
    kite::Node* slot4_ = nullptr;
    kite::Node* slot5_ = nullptr;
    kite::Node* slot6_ = nullptr;
    kite::Node* slot7_ = nullptr;
    kite::Node* slot8_ = nullptr;
    kite::Node* slot9_ = nullptr;
    kite::Node* slot10_ = nullptr;
};
