// The report of the last world-boss raid, pushed over the hall behind a
// full-screen touch blocker ("res/station_layer_result.ccbi", with the win
// board "res/station_node_rocket_board.ccbi" and the score board
// "res/station_node_rocket_score.ccbi" read with the window as owner).
//
// The boss's grade and the time the raid lasted; a won raid (a damage list)
// scrolls the win board: eleven rows of the list and the lucky players two to
// a row (the first name of the list is not shown); a lost raid scrolls the
// score board. The fixed reward texts of both boards are written once when
// the window is built, on the labels found by the boards' tag numbering
// (numberTree). The window retains the raid record it draws.
// "onCloseClick" pops it back to the hall.
#pragma once

#include <vector>

#include "QX_EventData.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class ScrollView;
class TtfLabel;
}  // namespace kite

class QX_NodeRocketTeamPreReport : public QX_ResWindow, public kite::LayoutDeclarationSource {
public:
    static constexpr const char* kLayoutFile = "res/station_layer_result.ccbi";
    static constexpr const char* kWinBoardFile = "res/station_node_rocket_board.ccbi";
    static constexpr const char* kScoreBoardFile = "res/station_node_rocket_score.ccbi";
    static constexpr int kRows = 11;
    static constexpr float kLuckyColumn = 240.0f;

    static QX_NodeRocketTeamPreReport* create(int index) {
        return kite::createAutoreleased<QX_NodeRocketTeamPreReport>(index);
    }
    static const kite::LayoutDeclaration& declaration();
    static const kite::LayoutDeclaration& winBoardDeclaration();
    static const kite::LayoutDeclaration& scoreBoardDeclaration();
    const kite::LayoutDeclaration* layoutDeclaration() const override;
    std::vector<const kite::LayoutDeclaration*> layoutDeclarations() const override;

    using QX_ResWindow::init;
    bool init(int index);
    void onResetWnd() override;
    void onCloseClick(kite::Object* sender);

    // Tags a board's tree: the root gets `tag`, and the i-th child (from 0) of
    // a node tagged t gets 10 t + 2 + i (a tag that would pass the int range is
    // not given further down).
    static void numberTree(kite::Node* root, int tag = 1);
    // The node of a tag under (or at) root, or null.
    static kite::Node* findTag(kite::Node* root, int tag);
    // Numbers the board and writes its fixed reward texts (win board or score board).
    static void writeRewards(kite::Node* board, bool winBoard);

    kite::TtfLabel* attackLabel(int row) const;
    kite::TtfLabel* nameLabel(int row) const;
    kite::Node* getWinBoard() const { return infoRoot_.get(); }
    kite::Node* getScoreBoard() const { return lostInfo_.get(); }
    kite::ScrollView* getWinScroll() const { return winScroll_.get(); }
    kite::ScrollView* getLoseScroll() const { return loseScroll_.get(); }
    kite::Node* getNodeWin() const { return m_pNodeWin; }
    kite::Node* getNodeLose() const { return m_pNodeLose; }

protected:
    QX_NodeRocketTeamPreReport() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    static kite::LayoutDeclaration declareWinBoard();
    void drawWon();
    void drawLost();

    int index_ = 0;
    const char* reading_ = kLayoutFile;
    kite::RefPtr<QX_EventData> record_;
    kite::RefPtr<kite::Node> infoRoot_;   // the win board
    kite::RefPtr<kite::Node> lostInfo_;   // the score board
    kite::RefPtr<kite::ScrollView> winScroll_;
    kite::RefPtr<kite::ScrollView> loseScroll_;

    kite::TtfLabel* m_pBossLevel = nullptr;  // nodes of the window's own layout
    kite::TtfLabel* m_pLevelTime = nullptr;
    kite::Node* m_pNodeWin = nullptr;
    kite::Node* m_pNodeLose = nullptr;
    kite::Node* NodeLuckyPlayer = nullptr;
    kite::Node* m_pNodeWinSub = nullptr;
    kite::Node* m_pNodeWinScorll = nullptr;
    kite::Node* m_pNodeLoseScorll = nullptr;
    // The win board's numbered rows (m_pAttack0, m_pUserName0 to 10).
#define QX_ROCKET_PRE_ROW(i)                  \
    kite::TtfLabel* m_pAttack##i = nullptr;   \
    kite::TtfLabel* m_pUserName##i = nullptr;
    QX_ROCKET_PRE_ROW(0)
    QX_ROCKET_PRE_ROW(1)
    QX_ROCKET_PRE_ROW(2)
    QX_ROCKET_PRE_ROW(3)
    QX_ROCKET_PRE_ROW(4)
    QX_ROCKET_PRE_ROW(5)
    QX_ROCKET_PRE_ROW(6)
    QX_ROCKET_PRE_ROW(7)
    QX_ROCKET_PRE_ROW(8)
    QX_ROCKET_PRE_ROW(9)
    QX_ROCKET_PRE_ROW(10)
#undef QX_ROCKET_PRE_ROW
};
