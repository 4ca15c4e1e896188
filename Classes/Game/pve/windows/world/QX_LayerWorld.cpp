/*
 * Lists the opened stations in a table whose data source is the map itself. init loads the layout,
 * fills types_ by the role's level, builds the table over the container and scrolls to the top or
 * to a tutorial's station. The table then asks tableCellAtIndex for its rows, and that method
 * moves finished banners between reused cells, while banners_ holds a reference to each so that it
 * outlives its row. types_ runs from top to bottom but table rows count from the bottom, so
 * tableCellAtIndex reverses the index.
 */
#include "QX_LayerWorld.h"

#include <algorithm>
#include <cstring>

#include "CCFunctionInterface.h"
#include "CCFunctionWnd.h"
#include "NSGameHelper.h"
#include "QX_FunctionConfigure.h"
#include "QX_FunctionMgr.h"
#include "QX_NodeBannerEntry.h"
#include "QX_RoleData.h"
#include "QX_TutorialMgr.h"

namespace {
// Stations whose need level is not reached are left out of types_ and the places close up: without
// 403, type 402 has place 1.
constexpr int kStations[] = {401, 403, 402, 404, 405, 408, 406, 409};
}  // namespace

const kite::LayoutDeclaration& QX_LayerWorld::declaration() {
    typedef QX_LayerWorld L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pContainer", &L::m_pContainer)
                                                 .size(640.0f, 860.0f)
                                                 .member("tutorial", &L::tutorial_)
                                                 .menuHandler("onCloseClick", &L::onCloseClick)
                                                 .build();
    return d;
}

QX_LayerWorld::QX_LayerWorld() { setShowRoleInfoPanel(true); }

bool QX_LayerWorld::onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) {
    if (target == this && memberName != nullptr && std::strcmp(memberName, "tutorial") == 0) tutorial_ = node;
    return QX_ResWindow::onAssignMember(target, memberName, node);
}

bool QX_LayerWorld::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    // A layout that binds no container gets an empty one, so the code below can rely on the
    // pointer.
    if (m_pContainer == nullptr) {
        m_pContainer = kite::Node::create();
        root->addChild(m_pContainer);
    }
    NSGameHelper::adjustScrollNode(m_pContainer);
    table_ = kite::TableView::create(this, m_pContainer->contentSize());
    table_->setDirection(kite::ScrollDirection::Vertical);
    m_pContainer->addChild(table_.get());
    // Sets the cell size and the types, which the reload below asks this object for.
    ready4Data();
    table_->reloadData();
    const float v = m_pContainer->contentSize().height;
    // The offset places the container's lower edge, so view height minus container height brings
    // the upper edges together: 860 - 1600 = -740.
    table_->setContentOffset(kite::Point(0.0f, v - table_->containerSize().height));
    const int tutorialType = QX_TutorialMgr::getInstance()->getFunID();
    if (tutorialType != 0) bindTutorialPostion(tutorialType);
    return true;
}

void QX_LayerWorld::ready4Data() {
    cellSize_ = QX_NodeBannerEntry::getUnitSize();
    types_.clear();
    for (int type : kStations) pushValidateType(type);
}

void QX_LayerWorld::pushValidateType(int type) {
    const int need = QX_FunctionConfigure::getInstance()->getFunctionLimitLevel(type);
    if (QX_RoleData::getInstance()->getLevel() >= need) types_.push_back(type);
}

int QX_LayerWorld::functionIndex(int type) const {
    for (size_t i = 0; i < types_.size(); ++i)
        if (types_[i] == type) return static_cast<int>(i);
    return -1;
}

bool QX_LayerWorld::bindTutorialPostion(int type) {
    const int k = functionIndex(type);
    if (k < 0 || !table_ || m_pContainer == nullptr) return false;
    const float v = m_pContainer->contentSize().height;
    const float c = table_->containerSize().height;
    const float h = cellSize_.height;
    // Puts row k at the top of the view: with v 860, c 1600 and h 200, k 3 gives -740 + 600 =
    // -140.
    float y = v - c + static_cast<float>(k) * h;
    // Above 0 a gap would open below the list. With the same sizes k 5 gives 260, and as 860 -
    // 1200 is negative the list goes to its end at 0. When row k fits into the view from the top,
    // as with c 400 and k 1, the list stays at its top, 460.
    if (y > 0) y = v - static_cast<float>(k + 1) * h < 0 ? 0.0f : v - c;
    table_->setContentOffset(kite::Point(0.0f, y));
    // Found by the tag that tableCellAtIndex sets, and looked up after the scroll, which decides
    // the rows in view. Without such a row the pointer stays where it was and the result is still
    // true.
    kite::Node* cell = table_->container() ? table_->container()->childByTag(type) : nullptr;
    if (cell != nullptr && tutorial_ != nullptr && cell->parent() != nullptr && tutorial_->parent() != nullptr) {
        const kite::Point centre(cell->position().x + cellSize_.width / 2, cell->position().y + cellSize_.height / 2);
        tutorial_->setPosition(tutorial_->parent()->toNodeSpace(cell->parent()->toWorldSpace(centre)));
    }
    return true;
}

kite::Size QX_LayerWorld::cellSizeForTable(kite::TableView*) { return cellSize_; }

unsigned int QX_LayerWorld::numberOfCellsInTableView(kite::TableView*) {
    return static_cast<unsigned int>(types_.size());
}

NSGameFunction::CCFunctionWnd* QX_LayerWorld::bannerOf(int type) const {
    for (const auto& kept : banners_)
        if (kept.first == type) return kept.second.get();
    return nullptr;
}

kite::TableViewCell* QX_LayerWorld::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    kite::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (cell == nullptr) cell = kite::TableViewCell::create();
    // Row 0 is the lowest: with all eight stations idx 0 gives 409 and idx 7 gives 401.
    const int type = idx < types_.size() ? types_[types_.size() - 1 - idx] : 0;
    NSGameFunction::CCFunctionWnd* kept = idx < types_.size() ? bannerOf(type) : nullptr;
    // The row lets go of what it held; a kept banner leaves whole (its schedules and timelines stay).
    const std::vector<kite::RefPtr<kite::Node>> held(cell->children().begin(), cell->children().end());
    // Walks the copy because removeChild changes the cell's own list; the references keep each
    // child alive through the loop.
    for (const kite::RefPtr<kite::Node>& child : held) {
        if (child.get() == kept) continue;
        const bool banner = std::any_of(banners_.begin(), banners_.end(),
                                        [&](const auto& b) { return b.second.get() == child.get(); });
        cell->removeChild(child.get(), !banner);
    }
    // Cleared before the early returns, so a reused cell that ends up empty cannot be found under
    // its former type.
    cell->setTag(kite::kNoTag);
    if (idx >= types_.size()) return cell;
    NSGameFunction::CCFunctionInterface* function = nullptr;
    if (!QX_FunctionMgr::getInstance()->queryFunctionByType(type, &function) || function == nullptr) return cell;
    cell->setTag(function->getFunctionType());
    if (kept != nullptr) {
        if (kept->parent() != cell) {
            // The banner may still sit in another cell, and a node has one parent; it is taken out
            // without cleanup to keep its schedules.
            if (kept->parent() != nullptr) kept->removeFromParent(false);
            cell->addChild(kept);
        }
        kept->setPosition(cellSize_.width / 2, cellSize_.height / 2);
        kept->onResetWnd();
        return cell;
    }
    if (NSGameFunction::CCFunctionWnd* entry = function->createEntryDialog()) {
        banners_.emplace_back(type, entry);
        entry->setPosition(cellSize_.width / 2, cellSize_.height / 2);
        cell->addChild(entry);
    }
    return cell;
}

void QX_LayerWorld::onEnter() {
    QX_ResWindow::onEnter();
    const int level = QX_RoleData::getInstance()->getLevel();
    // The first opening takes the level as seen and goes on, but the starting offset is not below
    // the restore limit, so nothing moves. Later, a map left at offset -300 and level 20 returns
    // to -300 at level 20, while at level 21 the new level is noted and the list is left alone.
    if (seenLevel_ < 0) seenLevel_ = level;
    if (level != seenLevel_) {
        seenLevel_ = level;
        return;
    }
    if (QX_TutorialMgr::getInstance()->getFunID() == 0 && lastOffset_ < kRestoreBelow && table_)
        table_->setContentOffset(kite::Point(0.0f, lastOffset_));
}

void QX_LayerWorld::onExit() {
    if (table_) lastOffset_ = table_->contentOffset().y;
    QX_ResWindow::onExit();
}

// Reloads the rows over the present types_; the list of stations is not rebuilt here.
void QX_LayerWorld::onResetWnd() {
    if (table_) NSGameHelper::reloadDataWithNoMove(table_.get());
}

void QX_LayerWorld::onCloseClick(kite::Object* sender) {
    if (QX_FunctionMgr::isAlive()) QX_FunctionMgr::getInstance()->goFunction(kHomeType, sender);
}
