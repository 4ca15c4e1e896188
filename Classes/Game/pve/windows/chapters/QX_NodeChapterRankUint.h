// One row of the chapter rank board (layout "res/pve_layer_billboard_unit.ccbi"):
// name, level and place in the level font, head picture, the furthest stage
// reached, and the background of the place: 1 the first, 2 and 3 the second,
// 11 and above the fifth, any other the fourth (the third is never shown; the
// ones not chosen keep their layout's visibility). The row keeps its record.
// "onInfoClicked" on another player's row asks for that player's team.
#pragma once

#include "QX_ChapterRankData.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class CharMapLabel;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_NodeChapterRankUint : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeChapterRankUint> {
public:
    static constexpr const char* kLayout = "res/pve_layer_billboard_unit.ccbi";
    static constexpr const char* kLevelFont = "fonts/num_lv.png";
    static constexpr int kGlyphWidth = 12;
    static constexpr int kGlyphHeight = 16;
    static constexpr int kBackgrounds = 5;

    static QX_NodeChapterRankUint* create(QX_ChapterRankData* row);
    using QX_ResWindow::init;
    virtual bool init(QX_ChapterRankData* row);
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;
    // Another row in this one (a reused table cell), then the redraw.
    void setRow(QX_ChapterRankData* row);
    // The row size, measured once from a row without a record.
    static kite::Size getSize();
    // The background index (1 to 5) a place gets.
    static int backgroundOf(int rank);

    void onInfoClicked(kite::Object* sender);

    QX_ChapterRankData* getRow() const { return row_.get(); }
    kite::Node* getBackground(int index) const;
    kite::Node* getLevelNode() const { return m_pNodeLv; }
    kite::Node* getRankNode() const { return m_pNodeRankNum; }
    kite::TtfLabel* getNameLabel() const { return m_pTTFName; }
    kite::TtfLabel* getChapterLabel() const { return m_pTTFChapter; }
    kite::Sprite* getHeadSprite() const { return m_pSpriteHead; }

private:
    kite::RefPtr<QX_ChapterRankData> row_;
    kite::RefPtr<kite::CharMapLabel> levelLabel_;
    kite::RefPtr<kite::CharMapLabel> rankLabel_;
    bool layoutShown_[kBackgrounds] = {};  // each background's visibility as laid out
    kite::Sprite* m_pSpriteFrame = nullptr;
    kite::Sprite* m_pSpriteHead = nullptr;
    kite::TtfLabel* m_pTTFName = nullptr;
    kite::Node* m_pNodeLv = nullptr;
    kite::TtfLabel* m_pTTFChapter = nullptr;
    kite::Node* m_pNodeSize = nullptr;
    kite::Node* m_pNodeRankNum = nullptr;
    kite::Node* m_pNodeBG1 = nullptr;
    kite::Node* m_pNodeBG2 = nullptr;
    kite::Node* m_pNodeBG3 = nullptr;
    kite::Node* m_pNodeBG4 = nullptr;
    kite::Node* m_pNodeBG5 = nullptr;
};
