// The chapter rank board (layout "res/pve_layer_billboard.ccbi"): the players
// furthest through the chapters, one QX_NodeChapterRankUint a row from the
// top, and the player's own place ("第%d名" with the stage of the row) or
// "未上榜" with the player's furthest stage. The texts are kept whole.
//
// The rows are the chapter interface's rank list: the board asks for it when it
// opens (at most once per 10 s) and redraws on each 10218, which the interface
// has read first. The board holds the rows it shows and each row cell its own
// record, so a later list replacing them frees nothing shown. Without the
// chapter interface the board stays empty with the layout's texts. While it
// exists the role header's menu is off under "QX_LayerChapterRank".
#pragma once

#include <string>
#include <vector>

#include "QX_ChapterRankData.h"
#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/TableView.h"

namespace kite {
class TtfLabel;
}  // namespace kite

class QX_LayerChapterRank : public QX_ResWindow,
                            public kite::DeclaredLayout<QX_LayerChapterRank>,
                            public kite::TableViewDataSource {
public:
    static constexpr const char* kLayout = "res/pve_layer_billboard.ccbi";
    static constexpr const char* kKey = "QX_LayerChapterRank";
    static constexpr const char* kUnrankedText = "未上榜";

    QX_LayerChapterRank();
    ~QX_LayerChapterRank() override;
    KITE_CREATE(QX_LayerChapterRank)
    bool init() override;
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;
    void onMsgRecv(kite::Object* client, SocketResponse* response);
    void onCloseClick(kite::Object* sender);

    kite::Size cellSizeForTable(kite::TableView*) override { return cellSize_; }
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView* table) override;

    const std::vector<kite::RefPtr<QX_ChapterRankData>>& getRows() const { return rows_; }
    kite::TableView* getTable() const { return table_.get(); }
    kite::TtfLabel* getRankLabel() const { return m_pTTFRank; }
    kite::TtfLabel* getChapterLabel() const { return m_pTTFChapter; }

private:
    // The interface's current list taken (when there is one); false without it.
    bool takeRows();
    void setOwnPlace();
    // The name of the player's furthest stage, empty when unknown.
    static std::string furthestStageName();

    std::vector<kite::RefPtr<QX_ChapterRankData>> rows_;
    bool hasRows_ = false;
    kite::Size cellSize_;
    kite::RefPtr<kite::TableView> table_;
    kite::Node* m_pNodeRankList = nullptr;
    kite::TtfLabel* m_pTTFRank = nullptr;
    kite::TtfLabel* m_pTTFChapter = nullptr;
    QX_ReplyRegistration replies_{this, &QX_LayerChapterRank::onMsgRecv, {10218}};
};
