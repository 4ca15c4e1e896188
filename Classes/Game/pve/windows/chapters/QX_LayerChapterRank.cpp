/*
 * Shows the chapter rank list in a table, together with the player's own place. Opening sends a
 * request but draws at once from the list the chapter interface already holds; each reply then
 * leads through onMsgRecv to onResetWnd, which takes the list again and redraws. The table
 * callbacks read rows_, so whoever changes rows_ has to reload the table as well.
 */
#include "QX_LayerChapterRank.h"

#include <cstdio>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_AbsolvedConfigure.h"
#include "QX_AbsolvedInterface.h"
#include "QX_ChapterDungeonData.h"
#include "QX_ChapterProgress.h"
#include "QX_DungeonData.h"
#include "QX_LayerRoleInfoHeader.h"
#include "QX_LayerUnTouchable.h"
#include "QX_NodeChapterRankUint.h"
#include "QX_RoleData.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/TableViewCell.h"

namespace {
constexpr int kCellTag = 1;
}

const kite::LayoutDeclaration& QX_LayerChapterRank::declaration() {
    typedef QX_LayerChapterRank L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pNodeRankList", &L::m_pNodeRankList)
                                                 .size(560, 600)
                                                 .member("m_pTTFRank", &L::m_pTTFRank)
                                                 .member("m_pTTFChapter", &L::m_pTTFChapter)
                                                 .menuHandler("onCloseClick", &L::onCloseClick)
                                                 .build();
    return d;
}

QX_LayerChapterRank::QX_LayerChapterRank() {
    // Switched off here and on again in the destructor under the same key, so the menu also comes
    // back when init fails.
    QX_LayerRoleInfoHeader::setMenuEnable(false, kKey);
    // Listening starts before init sends the request, so the answer finds a listener.
    replies_.start();
}

QX_LayerChapterRank::~QX_LayerChapterRank() { QX_LayerRoleInfoHeader::setMenuEnable(true, kKey); }

bool QX_LayerChapterRank::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    if (kite::Node* blocker = NSGameHelper::createDisableTouchLayer()) addChild(blocker);
    addChild(root);
    if (QX_AbsolvedInterface* chapters = QX_AbsolvedInterface::current()) {
        chapters->sendbattle_rank();
        takeRows();
        setOwnPlace();
    }
    // Set before the table exists, because the table asks for it through cellSizeForTable and the
    // cells are centred with it.
    cellSize_ = QX_NodeChapterRankUint::getSize();
    if (m_pNodeRankList) {
        table_ = kite::TableView::create(this, m_pNodeRankList->contentSize());
        if (table_) {
            table_->setDirection(kite::ScrollDirection::Vertical);
            table_->setVerticalFillOrder(kite::TableFillOrder::TopDown);
            m_pNodeRankList->addChild(table_.get());
            table_->reloadData();
        }
    }
    return true;
}

bool QX_LayerChapterRank::takeRows() {
    QX_AbsolvedInterface* chapters = QX_AbsolvedInterface::current();
    if (chapters == nullptr) return false;
    // Copies the references, not the records. Without the interface the method returns earlier and
    // the old rows stay.
    rows_ = chapters->getRankList();
    hasRows_ = true;
    return true;
}

// The progress of the current type gives a chapter id and a stage id; the name is then looked up
// among that chapter's configured stages. Any missing link gives an empty string.
std::string QX_LayerChapterRank::furthestStageName() {
    QX_AbsolvedInterface* chapters = QX_AbsolvedInterface::current();
    QX_ChapterProgress* progress = chapters ? chapters->getChapterProgressByType(chapters->getCurrentType()) : nullptr;
    if (progress == nullptr) return std::string();
    QX_ChapterDungeonData* list = QX_AbsolvedConfigure::getInstance()->getChapterDungeonsID(
        static_cast<unsigned short>(progress->getChapterId()));
    if (list == nullptr) return std::string();
    for (const auto& stage : list->getDungeons())
        if (stage->getID() == progress->getDungeonId()) return stage->name;
    return std::string();
}

void QX_LayerChapterRank::setOwnPlace() {
    const unsigned int self = static_cast<unsigned int>(QX_RoleData::getInstance()->getUID());
    std::string rank, chapter;
    bool found = false;
    // The search runs through the whole list, so if the player appeared twice the later row would
    // supply the texts. A rank of 3 gives "第3名".
    for (const auto& row : rows_) {
        if (row->getRoleID() != self) continue;
        char text[32];
        std::snprintf(text, sizeof text, "第%d名", static_cast<int>(row->getRank()));
        rank = text;
        chapter = row->getDungeonName();
        found = true;
    }
    if (!found) {
        rank = kUnrankedText;
        chapter = furthestStageName();
    }
    NSGameHelper::setText(m_pTTFRank, rank);
    NSGameHelper::setText(m_pTTFChapter, chapter);
}

void QX_LayerChapterRank::onResetWnd() {
    // Stays false when init found no chapter interface; replies then change nothing and the
    // layout's texts remain.
    if (!hasRows_) return;
    takeRows();
    if (table_) table_->reloadData();
    setOwnPlace();
}

void QX_LayerChapterRank::onMsgRecv(kite::Object*, SocketResponse*) { onResetWnd(); }

unsigned int QX_LayerChapterRank::numberOfCellsInTableView(kite::TableView*) {
    return static_cast<unsigned int>(rows_.size());
}

kite::TableViewCell* QX_LayerChapterRank::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    kite::TableViewCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    if (cell == nullptr) cell = kite::TableViewCell::create();
    if (cell == nullptr) return nullptr;
    // An index past the rows gets an emptied cell, so a reused one shows no old player.
    if (idx >= rows_.size()) {
        cell->removeAllChildren();
        return cell;
    }
    QX_ChapterRankData* row = rows_[idx].get();
    cell->setTag(static_cast<int>(row->getRoleID()));
    // A reused cell that already has a row unit only gets the new record; building a unit is left
    // for cells without one.
    if (auto* unit = dynamic_cast<QX_NodeChapterRankUint*>(cell->childByTag(kCellTag))) {
        unit->setRow(row);
        return cell;
    }
    cell->removeAllChildren();
    if (QX_NodeChapterRankUint* unit = QX_NodeChapterRankUint::create(row)) {
        const kite::Size size = unit->contentSize();
        // Centres the unit: in a cell 560 wide, a unit 540 wide starts at x = 10.
        unit->setPosition((cellSize_.width - size.width) / 2, (cellSize_.height - size.height) / 2);
        cell->addChild(unit, 0, kCellTag);
    }
    return cell;
}

void QX_LayerChapterRank::onCloseClick(kite::Object*) { popWindow(false); }
