/*
 * Shows the outcome of a raid, drawn from one record of the event manager's list. init loads three
 * layouts, with reading_ telling layoutDeclaration which binding table applies, writes the fixed
 * rewards on both boards and then calls onResetWnd. That fills in grade and time and hands over to
 * drawWon when the damage list has entries, otherwise to drawLost. Each of these puts its board
 * into a scroll view that is built once and kept, so later redraws change only labels and
 * visibility.
 */
#include "QX_NodeRocketTeamPreReport.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_EventHarm.h"
#include "QX_EventMgr.h"
#include "QX_LayerUnTouchable.h"
#include "QX_NodeLuckyPlayer.h"
#include "QX_NodeRocketTeamReport.h"
#include "kite/render/TextLabel.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ScrollView.h"

namespace {

typedef QX_NodeRocketTeamPreReport P;

// The row list behind the win board's declaration and both lookup tables. It must have at least
// kRows entries, as attackLabel and nameLabel check the row against kRows and not against the
// table's length.
#define QX_PRE_ROWS(X) X(0) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10)

// The reward rows as (gems, boxes).
const int kRowRewards[10][2] = {{500, 1},    {4500, 25}, {4000, 22}, {3500, 20}, {3000, 18},
                                {2500, 16},  {2000, 14}, {1500, 10}, {1000, 8},  {500, 5}};

// Does nothing when the tag is missing or its node is not a TextLabel, so a board laid out
// differently keeps its own text there.
void writeNumber(kite::Node* board, int tag, const char* format, int value) {
    auto* label = dynamic_cast<kite::TextLabel*>(P::findTag(board, tag));
    if (label == nullptr) return;
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    NSGameHelper::setText(label, text);
}

const char* const kBoxes = "金宝箱*%d";
const char* const kGems = "奖励宝石：%d";

}  // namespace

const kite::LayoutDeclaration& QX_NodeRocketTeamPreReport::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<P>()
                                                    .member("m_pBossLevel", &P::m_pBossLevel)
                                                    .member("m_pLevelTime", &P::m_pLevelTime)
                                                    .member("m_pNodeWin", &P::m_pNodeWin)
                                                    .member("m_pNodeLose", &P::m_pNodeLose)
                                                    .member("NodeLuckyPlayer", &P::NodeLuckyPlayer)
                                                    .member("m_pNodeWinSub", &P::m_pNodeWinSub)
                                                    .member("m_pNodeWinScorll", &P::m_pNodeWinScorll)
                                                    .member("m_pNodeLoseScorll", &P::m_pNodeLoseScorll)
                                                    .menuHandler("onCloseClick", &P::onCloseClick)
                                                    .build();
    return decl;
}

kite::LayoutDeclaration QX_NodeRocketTeamPreReport::declareWinBoard() {
    kite::LayoutDeclaration::Builder<P> b;
#define QX_DECLARE_ROW(i)                        \
    b.member("m_pAttack" #i, &P::m_pAttack##i); \
    b.member("m_pUserName" #i, &P::m_pUserName##i);
    QX_PRE_ROWS(QX_DECLARE_ROW)
#undef QX_DECLARE_ROW
    return b.build();
}

const kite::LayoutDeclaration& QX_NodeRocketTeamPreReport::winBoardDeclaration() {
    static const kite::LayoutDeclaration decl = declareWinBoard();
    return decl;
}

// Empty, since no field is bound to the score board; its labels are reached by tag.
const kite::LayoutDeclaration& QX_NodeRocketTeamPreReport::scoreBoardDeclaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<P>().build();
    return decl;
}

// reading_ has to name the file before loadResource runs. Any value other than the two board files
// gives the window's own table.
const kite::LayoutDeclaration* QX_NodeRocketTeamPreReport::layoutDeclaration() const {
    if (std::strcmp(reading_, kWinBoardFile) == 0) return &winBoardDeclaration();
    if (std::strcmp(reading_, kScoreBoardFile) == 0) return &scoreBoardDeclaration();
    return &declaration();
}

std::vector<const kite::LayoutDeclaration*> QX_NodeRocketTeamPreReport::layoutDeclarations() const {
    return {&declaration(), &winBoardDeclaration(), &scoreBoardDeclaration()};
}

// The table holds pointers to members in row order, so the row number picks the field; a row
// outside 0 to 10 gives null.
kite::TtfLabel* QX_NodeRocketTeamPreReport::attackLabel(int row) const {
    static kite::TtfLabel* P::*const each[] = {
#define QX_ROW_FIELD(i) &P::m_pAttack##i,
        QX_PRE_ROWS(QX_ROW_FIELD)
#undef QX_ROW_FIELD
    };
    return row >= 0 && row < kRows ? this->*each[row] : nullptr;
}

kite::TtfLabel* QX_NodeRocketTeamPreReport::nameLabel(int row) const {
    static kite::TtfLabel* P::*const each[] = {
#define QX_ROW_FIELD(i) &P::m_pUserName##i,
        QX_PRE_ROWS(QX_ROW_FIELD)
#undef QX_ROW_FIELD
    };
    return row >= 0 && row < kRows ? this->*each[row] : nullptr;
}

#undef QX_PRE_ROWS

// A worked path: the root is 1, its second child 13, that node's second child 133, and the second
// child of that 1333. Tags collide once a node has more than ten children: the eleventh child of
// 12 and the first child of 13 both get 132.
void QX_NodeRocketTeamPreReport::numberTree(kite::Node* root, int tag) {
    if (root == nullptr) return;
    root->setTag(tag);
    // Keeps 10 * tag + 2 + i within int for each child. With 32-bit ints and 3 children, numbering
    // stops above tag 214748361, and the nodes below keep the tags they had.
    if (tag > (INT_MAX - 2) / 10 - static_cast<int>(root->children().size())) return;
    int i = 0;
    for (kite::Node* child : root->children()) numberTree(child, 10 * tag + 2 + i++);
}

// Searches depth first with parents before children, so the first match in that order wins when a
// tag occurs twice.
kite::Node* QX_NodeRocketTeamPreReport::findTag(kite::Node* root, int tag) {
    if (root == nullptr) return nullptr;
    if (root->tag() == tag) return root;
    for (kite::Node* child : root->children())
        if (kite::Node* found = findTag(child, tag)) return found;
    return nullptr;
}

void QX_NodeRocketTeamPreReport::writeRewards(kite::Node* board, bool winBoard) {
    if (board == nullptr) return;
    numberTree(board, 1);
    // Adding 100 moves to the root's next child and keeps the path below it: on the win board row
    // 0 is 1333 and row 1 is 1433 (by way of 14 and 143). The next tag up takes the gems, so row 1
    // gets 25 boxes at 1433 and 4500 gems at 1434.
    const int rowBase = winBoard ? 1333 : 1323;
    for (int p = 0; p < 10; ++p) {
        writeNumber(board, rowBase + 100 * p, kBoxes, kRowRewards[p][1]);
        writeNumber(board, rowBase + 1 + 100 * p, kGems, kRowRewards[p][0]);
    }
    writeNumber(board, winBoard ? 2323 : 2324, kGems, 1000);
    writeNumber(board, winBoard ? 1233 : 1223, kGems, 5000);
    writeNumber(board, winBoard ? 1234 : 1224, kBoxes, 30);
}

bool QX_NodeRocketTeamPreReport::init(int index) {
    if (!QX_ResWindow::init()) return false;
    index_ = index;
    kite::ObjectArray* list = QX_EventMgr::getInstence()->getEvenlist();
    record_ = static_cast<QX_EventData*>(list->objectAtIndex(static_cast<unsigned int>(index)));
    if (!record_) return false;
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer1()) addChild(blocker);
    reading_ = kLayoutFile;
    if (kite::Node* root = loadResource(kLayoutFile)) addChild(root);
    // reading_ changes before each load so that the bindings match the file. The boards have no
    // parent yet; the RefPtr fields keep them alive until a scroll view takes them.
    reading_ = kWinBoardFile;
    infoRoot_ = loadResource(kWinBoardFile);
    reading_ = kScoreBoardFile;
    lostInfo_ = loadResource(kScoreBoardFile);
    reading_ = kLayoutFile;
    writeRewards(infoRoot_.get(), true);
    writeRewards(lostInfo_.get(), false);
    // Comes last because the row labels belong to the win board and the scroll views need the
    // loaded boards.
    onResetWnd();
    return true;
}

void QX_NodeRocketTeamPreReport::onResetWnd() {
    if (!record_) return;
    QX_EventLastReport* report = record_->getEventLastReport();
    char text[96];
    std::snprintf(text, sizeof text, "火箭队品阶:%d", report->getBossLevel());
    NSGameHelper::setText(m_pBossLevel, text);
    // Minutes do not roll over into hours: 125 seconds show as 02 and 05, 3725 seconds as 62 and
    // 05.
    const unsigned int seconds = static_cast<unsigned int>(report->getInterValSec());
    std::snprintf(text, sizeof text, "耗时:%02u分%02u秒", seconds / 60, seconds % 60);
    NSGameHelper::setText(m_pLevelTime, text);
    if (report->getHuaInfoList()->count() > 0) drawWon();
    else drawLost();
}

void QX_NodeRocketTeamPreReport::drawWon() {
    QX_EventLastReport* report = record_->getEventLastReport();
    NSGameHelper::setShown(m_pNodeLose, false);
    NSGameHelper::setShown(m_pNodeWin, true);
    kite::ObjectArray* harms = report->getHuaInfoList();
    int row = 0;
    for (; row < kRows && row < static_cast<int>(harms->count()); ++row) {
        auto* line = static_cast<QX_EventHarm*>(harms->objectAtIndex(static_cast<unsigned int>(row)));
        NSGameHelper::setText(nameLabel(row), line->getName());
        NSGameHelper::setText(attackLabel(row),
                              QX_NodeRocketTeamReport::damageText(line->getHarm(), report->getBossMaxHp()));
    }
    for (; row < kRows; ++row) {
        NSGameHelper::setText(nameLabel(row), " ");
        NSGameHelper::setText(attackLabel(row), " ");
    }
    // Once the scroll view exists, a redraw ends here: names and damages above are rewritten, the
    // lucky players are not. The guard also keeps NodeLuckyPlayer's height from being multiplied a
    // second time.
    if (!infoRoot_ || m_pNodeWinScorll == nullptr || winScroll_) return;
    const kite::Size viewSize = m_pNodeWinScorll->contentSize();
    kite::ScrollView* view = kite::ScrollView::create(viewSize);
    if (view == nullptr) return;
    view->setDirection(kite::ScrollDirection::Vertical);
    view->setContainer(infoRoot_.get());
    kite::Node* board = infoRoot_.get();
    kite::Size boardSize = board->contentSize();
    // The first name of the list is not shown (the record keeps it).
    const std::vector<std::string>& names = report->getLuckyRoleList();
    const int shown = names.size() > 1 ? static_cast<int>(names.size()) - 1 : 0;
    if (shown > 0 && NodeLuckyPlayer != nullptr) {
        const kite::Size area = NodeLuckyPlayer->contentSize();
        // Rounds half a row up: 3 and 4 shown names both give 2 rows (2.0 and 2.5 cut to 2).
        const int rows = static_cast<int>(shown * 0.5 + 0.5);
        NodeLuckyPlayer->setContentSize(kite::Size(area.width, area.height * static_cast<float>(rows)));
        // One row's height is already part of the board, so only the further rows are added. With
        // 5 shown names and a height of 40, the board grows by 80 and is raised by 80, and the
        // rows are placed at y = 100, 60 and 20.
        boardSize.height += static_cast<float>(rows - 1) * area.height;
        board->setContentSize(boardSize);
        board->setPositionY(static_cast<float>(rows - 1) * area.height);
        const float x = board->positionX() + boardSize.width * 0.5f;
        float y = board->positionY() + area.height * 0.5f;
        for (int k = 0; k < shown; ++k) {
            QX_NodeLuckyPlayer* lucky = QX_NodeLuckyPlayer::create();
            if (lucky == nullptr) continue;
            lucky->setLuckyPlayerData(names[static_cast<size_t>(k) + 1].c_str());
            lucky->setPosition(k % 2 == 0 ? x : x + kLuckyColumn, y);
            view->addChild(lucky);
            if (k % 2 == 1) y -= area.height;
        }
    }
    view->setContentSize(boardSize);
    // Opens at the top: a view 300 high over a board 500 high gets the offset -200, which lines up
    // their upper edges.
    view->setContentOffset(kite::Point(0, viewSize.height - boardSize.height), false);
    m_pNodeWinScorll->addChild(view);
    winScroll_ = view;
}

void QX_NodeRocketTeamPreReport::drawLost() {
    NSGameHelper::setShown(m_pNodeLose, true);
    NSGameHelper::setShown(m_pNodeWin, false);
    // The score board takes nothing from the record, so one build of its view serves later calls
    // too.
    if (!lostInfo_ || m_pNodeLoseScorll == nullptr || loseScroll_) return;
    const kite::Size viewSize = m_pNodeLoseScorll->contentSize();
    kite::ScrollView* view = kite::ScrollView::create(viewSize);
    if (view == nullptr) return;
    view->setDirection(kite::ScrollDirection::Vertical);
    view->setContainer(lostInfo_.get());
    view->setContentSize(lostInfo_->contentSize());
    view->setContentOffset(kite::Point(0, viewSize.height - lostInfo_->contentSize().height), false);
    lostInfo_->setPositionY(0);
    m_pNodeLoseScorll->addChild(view);
    loseScroll_ = view;
}

void QX_NodeRocketTeamPreReport::onCloseClick(kite::Object*) { popWindow(false); }
