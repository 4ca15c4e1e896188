/*
 * Runs the picture book window: loads the layout, gathers the treasure entries, then shows one of
 * three pages in a shared container. A page button goes through showPage, which records the page
 * and marks the window dirty; onResetWnd empties the container and builds the recorded page. Pets
 * and equipment get a QX_LayerPicDeploy, while treasures get a table that calls back into this
 * window for its rows. Icon touches arrive in onDetailClicked, which reads the meaning of the tag
 * from the current page.
 */
#include "QX_LayerShowPic.h"

#include <vector>

#include "CCFunctionInterface.h"
#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_DataShowPic.h"
#include "QX_LayerItemDetail.h"
#include "QX_LayerPetDetail.h"
#include "QX_LayerPicDeploy.h"
#include "QX_Log.h"
#include "QX_NodePicIcon.h"
#include "QX_PicShow.h"
#include "kite/base/ObjectArray.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/SpriteMenuItem.h"
#include "kite/ui/TableViewCell.h"

const kite::LayoutDeclaration& QX_LayerShowPic::declaration() {
    typedef QX_LayerShowPic W;
    // Ties layout names to members and handlers. The strings must match the layout file, and each
    // name given to on() needs a menuHandler of the same name below.
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<W>()
                                                    .member("m_pContainer", &W::m_pContainer)
                                                    .size(600, 640)
                                                    .member("btPet", &W::btPet)
                                                    .on("onPetClicked")
                                                    .member("btEquip", &W::btEquip)
                                                    .on("onEquipClicked")
                                                    .member("btTreasure", &W::btTreasure)
                                                    .on("onTreasureClicked")
                                                    .menuHandler("onPetClicked", &W::onPetClicked)
                                                    .menuHandler("onEquipClicked", &W::onEquipClicked)
                                                    .menuHandler("onTreasureClicked", &W::onTreasureClicked)
                                                    .menuHandler("onCloseClicked", &W::onCloseClicked)
                                                    .menuHandler("onDetailClicked", &W::onDetailClicked)
                                                    .build();
    return decl;
}

QX_LayerShowPic* QX_LayerShowPic::create(int page) { return kite::createAutoreleased<QX_LayerShowPic>(page); }

QX_LayerShowPic::~QX_LayerShowPic() {
    // The table may be held elsewhere and outlive this window, so its pointer back to the window
    // is cleared first.
    if (table_) table_->setDataSource(nullptr);
}

bool QX_LayerShowPic::init(int page) {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    // The container is a member filled by loadResource, so this has to follow the loading.
    // onResetWnd later takes the page size from it.
    NSGameHelper::adjustScrollNode(m_pContainer);
    for (kite::SpriteMenuItem* b : {btPet, btEquip, btTreasure})
        if (b != nullptr) b->setPressScaling(false);
    const kite::Size icon = QX_NodePicIcon::getNodeSize();
    // One table cell is a whole row of kColumns icons, not a single icon.
    cellSize_ = kite::Size(icon.width * kColumns, icon.height);
    // Comes before showPage, as the treasure table takes its row count from these entries.
    buildTreasures();
    showPage(page);
    return true;
}

void QX_LayerShowPic::buildTreasures() {
    treasures_ = kite::ObjectArray::create();
    QX_DataShowPic* book = QX_DataShowPic::getInstance();
    QX_DataShowPic::buildDisplayEntries(book->getConfigTreasures(), book->getCollectedTreasures(), false, treasures_.get());
}

unsigned int QX_LayerShowPic::rowCount() const {
    const unsigned int n = treasures_ ? treasures_->count() : 0;
    // Rounds up for a part-filled last row: 12 entries give 2 full rows plus 1, so 3; 0 entries
    // give 0.
    return n / kColumns + (n % kColumns != 0 ? 1 : 0);
}

kite::SpriteMenuItem* QX_LayerShowPic::getPageButton(int page) const {
    switch (page) {
        case kPets: return btPet;
        case kEquipment: return btEquip;
        case kTreasures: return btTreasure;
        default: return nullptr;
    }
}

void QX_LayerShowPic::showPage(int page) {
    page_ = page;
    // The button of the page shown is disabled and the other two enabled. For an unknown page all
    // three stay enabled, so the player can still leave it.
    for (int p = kPets; p <= kTreasures; ++p)
        NSGameHelper::setEnabled(getPageButton(p), p != page);
    dirty();
}

void QX_LayerShowPic::onResetWnd() {
    QX_ResWindow::onResetWnd();
    if (m_pContainer == nullptr) return;
    // The old table is cut off from this window and released before the container drops its
    // children, so it can't ask for rows while the page is rebuilt.
    if (table_) {
        table_->setDataSource(nullptr);
        table_.reset();
    }
    m_pContainer->removeAllChildren();
    const kite::Size area = m_pContainer->contentSize();
    switch (page_) {
        case kPets:
        case kEquipment:
            if (QX_LayerPicDeploy* deploy = QX_LayerPicDeploy::create(
                    area, page_ == kPets ? QX_LayerPicDeploy::kPets : QX_LayerPicDeploy::kEquipment))
                m_pContainer->addChild(deploy);
            break;
        case kTreasures:
            // A row without width or height can't be laid out in a table, so the page stays empty.
            if (cellSize_.width <= 0 || cellSize_.height <= 0) {
                QX_LOG("QX_LayerShowPic: the icon has no size, no treasure table");
                break;
            }
            // The window serves as the data source, so cellSize_ and treasures_ must be ready
            // before reloadData asks for rows.
            table_ = kite::TableView::create(this, area);
            if (!table_) break;
            table_->setDirection(kite::ScrollDirection::Vertical);
            m_pContainer->addChild(table_.get());
            table_->reloadData();
            break;
        default:
            QX_LOG("unkown type: %d", page_);
            break;
    }
}

kite::TableViewCell* QX_LayerShowPic::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    // A cell scrolled out of view is used again if the table has one; otherwise a new one is made.
    kite::TableViewCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    if (cell == nullptr) cell = kite::TableViewCell::create();
    if (cell == nullptr) return nullptr;
    const unsigned int rows = rowCount();
    // An index past the last row gives an emptied cell, so a reused one shows no old icons. The
    // test also keeps the row subtraction below from wrapping under zero.
    if (idx >= rows || !treasures_) {
        cell->removeAllChildren();
        return cell;
    }
    // A reused row keeps its icons and fills them again, in order; anything else leaves it.
    std::vector<kite::RefPtr<QX_NodePicIcon>> kept;
    // Holds references to a copy of the children, because removeChild changes the cell's list
    // during the loop.
    const std::vector<kite::RefPtr<kite::Node>> held(cell->children().begin(), cell->children().end());
    for (const kite::RefPtr<kite::Node>& child : held) {
        auto* icon = dynamic_cast<QX_NodePicIcon*>(child.get());
        if (icon != nullptr && icon->canRefill())
            kept.emplace_back(icon);
        else
            cell->removeChild(child.get(), true);
    }
    size_t used = 0;
    // Cells count from the bottom: the first row stands in the top cell.
    const unsigned int row = rows - 1 - idx;
    // With 12 entries there are 3 rows: cell 2 at the top shows entries 0 to 4, and cell 0 shows
    // row 2.
    const unsigned int n = treasures_->count();
    // The first bound ends a short last row: row 2 of 12 entries runs over 10 and 11 only.
    for (unsigned int k = row * kColumns; k < n && k < (row + 1) * kColumns; ++k) {
        QX_PicShow* entry = dynamic_cast<QX_PicShow*>(treasures_->objectAtIndex(k));
        // A skipped entry leaves a gap, since an icon's column comes from k and not from the
        // number of icons placed.
        if (entry == nullptr) continue;
        QX_NodePicIcon* icon = nullptr;
        // Kept icons are already children of the cell and are only refilled; addChild is for new
        // ones.
        if (used < kept.size()) {
            icon = kept[used++].get();
            icon->refill(entry, QX_NodePicIcon::kItem);
        } else {
            icon = QX_NodePicIcon::create();
            if (icon == nullptr) continue;
            icon->setData(entry, QX_NodePicIcon::kItem);
            cell->addChild(icon);
        }
        // Centres the icon in its column, then shifts it: with a cell 500 wide, column 2 gives 100
        // * 2.5 + 30 = 280.
        icon->setPosition(cellSize_.width / kColumns * (k % kColumns + 0.5f) + kTreasureOffsetX, cellSize_.height / 2);
    }
    // A full row reused for a shorter one has icons left over, which would go on showing old
    // entries.
    for (size_t i = used; i < kept.size(); ++i) cell->removeChild(kept[i].get(), true);
    return cell;
}

// ---- Handlers

void QX_LayerShowPic::onPetClicked(kite::Object*) { showPage(kPets); }

void QX_LayerShowPic::onEquipClicked(kite::Object*) { showPage(kEquipment); }

void QX_LayerShowPic::onTreasureClicked(kite::Object*) { showPage(kTreasures); }

void QX_LayerShowPic::onCloseClicked(kite::Object*) {
    // The home switch frees this window; the menu item holds it for the call.
    NSGameFunction::CCFunctionInterface::goFunctionHome();
}

void QX_LayerShowPic::onDetailClicked(kite::Object* sender) {
    kite::Node* node = dynamic_cast<kite::Node*>(sender);
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    // The tag can be read only from a node, and the detail needs a running scene to stand in.
    if (node == nullptr || scene == nullptr) return;
    const int tag = node->tag();
    QX_ResWindow* detail = nullptr;
    if (page_ == kPets) {
        // A pet tag is type times 10 plus stage: 1234 opens type 123 at stage 4. A negative
        // remainder becomes 0, as the cast to unsigned would make it a huge stage.
        detail = QX_LayerPetDetail::create(tag / 10, static_cast<unsigned short>(tag % 10 < 0 ? 0 : tag % 10));
    } else if (tag >= 0 && tag <= 0xFFFF) {
        // On the other pages the tag is the item type itself; the range test keeps the cast from
        // changing it into another type.
        detail = QX_LayerItemDetail::createByType(static_cast<unsigned short>(tag));
    }
    // The detail hangs on the scene and not on this window, so rebuilding the page leaves it
    // standing. It is null when no such pet or item could be made.
    if (detail != nullptr) scene->addChild(detail, kDetailZ);
}
