/*
 * Shows the player's pets in one table window and, by layer type, lets one be picked for another
 * window or for a formation slot. init loads a layout, filters the held pets into pets_, measures
 * one row and builds the table, which then asks this object for row count, row size and cells. A
 * pick starts in a row's button: the row calls back into this list or into the window below it. A
 * formation change goes out through sendpet_standup and ends in onMsgRecv, which closes the list
 * when the result is 1. pets_ and rowCount_ belong together and must be renewed before the table
 * reloads.
 */
#include "QX_NodePetList.h"

#include <cstdio>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperPets.h"
#include "QX_FunctionMgr.h"
#include "QX_ItemMgr.h"
#include "QX_LayerChatMain.h"
#include "QX_LayerPetSell.h"
#include "QX_LayerPetUnion.h"
#include "QX_LayerShowPic.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NodePetUnit.h"
#include "QX_PetData.h"
#include "QX_PetMaterialSort.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_TeamData.h"
#include "SocketResponse.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/SpriteMenuItem.h"
#include "kite/ui/TableViewCell.h"

// Built on the first call and shared by later windows. Menu handlers take just the sender;
// onPetPicClicked also takes the control events, so it has to be registered as a control handler.
const kite::LayoutDeclaration& QX_NodePetList::declaration() {
    typedef QX_NodePetList L;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<L>()
                                                    .member("now_show_node", &L::now_show_node)
                                                    .member("scrollsize", &L::scrollsize)
                                                    .member("Preson", &L::Preson)
                                                    .member("nodePiece", &L::nodePiece)
                                                    .member("m_pNodePet", &L::m_pNodePet)
                                                    .member("m_pPetNumber", &L::m_pPetNumber)
                                                    .member("m_pTTFTitleName1", &L::m_pTTFTitleName1)
                                                    .member("m_pTTFTitleName2", &L::m_pTTFTitleName2)
                                                    .menuHandler("onCloseClick", &L::onCloseClick)
                                                    .menuHandler("onSoldClick", &L::onSoldClick)
                                                    .menuHandler("OnClickUnion", &L::OnClickUnion)
                                                    .menuHandler("onLevelUpClicked", &L::onLevelUpClicked)
                                                    .menuHandler("onQualityUpClicked", &L::onQualityUpClicked)
                                                    .controlHandler("onPetPicClicked", &L::onPetPicClicked)
                                                    .build();
    return decl;
}

// Pos, Type, type id and excluded pet are all 0 here. Layer type 1 opened this way therefore
// counts as a Type 0 change list whose stand-up goes to slot 1.
QX_NodePetList* QX_NodePetList::create(int layerType) {
    return kite::createAutoreleased<QX_NodePetList>(layerType, 0, 0, static_cast<unsigned short>(0), 0ULL);
}

// The type id and pet id serve the material filter of layer type 4: the type id gives the star to
// match and the sort key, the pet id is the one pet kept out.
QX_NodePetList* QX_NodePetList::create(int layerType, unsigned short typeId, unsigned long long petId) {
    return kite::createAutoreleased<QX_NodePetList>(layerType, 0, 0, typeId, petId);
}

// Three plain ints pick this overload; a material list's ids must be passed as unsigned short and
// unsigned long long to reach the other one.
QX_NodePetList* QX_NodePetList::create(int layerType, int pos, int type) {
    return kite::createAutoreleased<QX_NodePetList>(layerType, pos, type, static_cast<unsigned short>(0), 0ULL);
}

// The table is reference counted and may outlive this window, while it holds the window as data
// source and delegate; both are cleared so that it cannot call into a destroyed list.
QX_NodePetList::~QX_NodePetList() {
    if (table_) {
        table_->setDataSource(nullptr);
        table_->setTableDelegate(nullptr);
    }
}

// Returns one of the two class constants itself, never a copy, because init compares the pointer.
// For layer type 1, Type 0 gives the change layout and Type 1 the list layout.
const char* QX_NodePetList::layoutFor(int layerType, int type) {
    switch (layerType) {
        case 1:
        case 7: return type == 0 || type == 2 ? kChangeLayout : kListLayout;
        case 2:
        case 3:
        case 4:
        case 8: return kChangeLayout;
        default: return kListLayout;
    }
}

// True in exactly the cases where layoutFor picks the list layout, so a new layer type has to be
// entered in both switches.
bool QX_NodePetList::showsCountAtOpen() const {
    switch (layerType_) {
        case 1:
        case 7: return type_ != 0 && type_ != 2;
        case 2:
        case 3:
        case 4:
        case 8: return false;
        default: return true;
    }
}

bool QX_NodePetList::init(int layerType, int pos, int type, unsigned short typeId, unsigned long long petId) {
    if (!QX_ResWindow::init()) return false;
    QX_TeamData::getInstance();  // the formation's stand-up handler runs before the list's
    replies_.start();
    QX_LayerChatMain::SetChatMainVisible(false, kChatKey);
    setShowRoleInfoPanel(true);
    // These are stored before reloadArray runs, since its filter reads the layer type, the type id
    // and the excluded pet from the fields.
    layerType_ = layerType;
    pos_ = pos;
    type_ = type;
    typeId_ = typeId;
    excludedPet_ = petId;
    const char* file = layoutFor(layerType, type);
    kite::Node* root = loadResource(file);
    if (root == nullptr) return false;
    // A comparison of addresses, not of text; it holds because layoutFor hands back the constant
    // itself.
    if (file == kListLayout) {
        // The pets tab is the open one: it takes no clicks, yet shows its selected image in place
        // of the disabled one so that it looks lit.
        if (Preson != nullptr) {
            Preson->setEnabled(false);
            NSGameHelper::setShown(Preson->normalImage(), false);
            NSGameHelper::setShown(Preson->disabledImage(), false);
            NSGameHelper::setShown(Preson->selectedImage(), true);
        }
        NSGameHelper::setShown(nodePiece, false);
        const unsigned int pieces = QX_ItemMgr::getInstance()->getCanComposPetNum();
        // With 3 pets ready to compose the badge reads "3"; with 0 it is hidden and its label is
        // left unwritten.
        NSGameHelper::setShown(m_pNodePet, pieces != 0);
        if (pieces != 0 && m_pPetNumber != nullptr) {
            char text[32];
            std::snprintf(text, sizeof(text), "%d", static_cast<int>(pieces));
            m_pPetNumber->setString(text);
        }
    }
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer12()) addChild(blocker);
    addChild(root);
    reloadArray();
    {
        // The row size must be known before the table is built, because cellSizeForTable returns
        // rowSize_. The probe row is never added to the window and is let go at the end of this
        // block.
        kite::RefPtr<QX_NodePetUnit> probe(QX_NodePetUnit::create(QX_NodePetUnit::kTemplateRow, false));
        if (probe) rowSize_ = probe->getCellSize();
    }
    if (scrollsize != nullptr) {
        NSGameHelper::adjustScrollNode(scrollsize);
        table_ = NSGameHelper::addVerticalTable(scrollsize, this, this);
        if (table_) table_->reloadData();
    } else {
        QX_LOG("QX_NodePetList: the layout has no \"scrollsize\", no table");
    }
    if (showsCountAtOpen()) writeCount();
    if (layerType == 8) {
        NSGameHelper::setText(m_pTTFTitleName1, "选择守护精灵");
        NSGameHelper::setText(m_pTTFTitleName2, "选择守护精灵");
    }
    return true;
}

// Counts the rows left after the filter, not all held pets: 12 rows give "数量12".
void QX_NodePetList::writeCount() {
    if (now_show_node == nullptr) return;
    char text[64];
    std::snprintf(text, sizeof(text), "数量%d", static_cast<int>(rowCount_));
    now_show_node->setString(text);
}

// Builds a new array from the held pets in their stored order. The table does not notice this by
// itself, so a caller with a live table must follow with reloadData.
void QX_NodePetList::reloadArray() {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    QX_TeamData* team = QX_TeamData::getInstance();
    pets_ = kite::ObjectArray::create();
    unsigned char star = 0;
    // The star of the pet being ranked up is looked up once, ahead of the loop. A type id without
    // a template gives star 0.
    if (layerType_ == 4) {
        QX_PetTemplate* main = mgr->hasPetTemplate(typeId_) ? mgr->getPetTemplateByID(typeId_) : nullptr;
        star = main != nullptr ? main->getPetStar() : 0;
    }
    for (kite::Object* o : mgr->getPetDataArray()->items()) {
        QX_PetData* pet = dynamic_cast<QX_PetData*>(o);
        if (pet == nullptr) break;
        bool keep = true;
        switch (layerType_) {
            // With a 4-star main pet and excluded id 77, a 4-star pet is kept unless it is pet 77,
            // stands in the formation, is an experience card or is a homeland pet. A pet without a
            // template is dropped.
            case 4: {
                QX_PetTemplate* tmpl = mgr->hasPetTemplate(pet->getPetTypeID()) ? mgr->getPetTemplateByID(pet->getPetTypeID()) : nullptr;
                keep = tmpl != nullptr && tmpl->getPetStar() == star && pet->getPetID() != excludedPet_ &&
                       !team->checkInTeam(pet) && !NSGameHelper::checkIsExperienceCard(pet->getPetTypeID()) &&
                       !pet->getIsHomelandPet();
                break;
            }
            case 1:
            case 2:
            case 7:
                keep = !NSGameHelper::checkIsExperienceCard(pet->getPetTypeID());
                break;
            // Pets of a guard type stay listed here; their row hides the choose button instead.
            case 8:
                keep = !NSGameHelper::checkIsExperienceCard(pet->getPetTypeID()) && !team->checkInTeam(pet);
                break;
            default:
                break;
        }
        if (keep) pets_->addObject(pet);
    }
    // The table is told this number, so it must be taken after the last addObject.
    rowCount_ = pets_->count();
    if (layerType_ == 4 && rowCount_ > 1 && typeId_ != 0) sortArray();
}

// Reorders pets_ in place. rowCount_ is not taken again afterwards, so sorting must not add or
// drop entries.
void QX_NodePetList::sortArray() { sortPetMaterials(pets_.get(), typeId_); }

// Filters and redraws the rows only; the count label and the base window are left as they are.
void QX_NodePetList::reloadPet() {
    reloadArray();
    if (table_) table_->reloadData();
}

void QX_NodePetList::onResetWnd() {
    QX_ResWindow::onResetWnd();
    reloadArray();
    if (table_) table_->reloadData();
    const bool quiet = layerType_ == 2 || layerType_ == 3 || layerType_ == 4 || layerType_ == 8 || type_ == 0 || type_ == 2;
    if (!quiet) writeCount();
}

kite::TableViewCell* QX_NodePetList::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    kite::TableViewCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    if (cell == nullptr) cell = kite::TableViewCell::create();
    if (cell != nullptr) reloadCellData(cell, idx);
    return cell;
}

void QX_NodePetList::reloadCellData(kite::TableViewCell* cell, unsigned int idx) {
    QX_LOG("table index %d", static_cast<int>(idx));
    if (cell == nullptr) return;
    // An index past the end, or an entry that is no pet, leads to an emptied cell, so a reused
    // cell cannot go on showing its former pet.
    QX_PetData* pet = pets_ && idx < pets_->count() ? dynamic_cast<QX_PetData*>(pets_->objectAtIndex(idx)) : nullptr;
    if (pet == nullptr) {
        cell->removeAllChildren();
        return;
    }
    const bool inTeam = QX_TeamData::getInstance()->checkInTeam(pet);
    QX_NodePetUnit* row = dynamic_cast<QX_NodePetUnit*>(cell->childByTag(kRowTag));
    // The old row is reused only when it is the cell's sole child and can show a pet with this
    // formation state; otherwise the cell is cleared and gets a new row.
    if (row != nullptr && cell->childCount() == 1 && row->canRefill(inTeam)) {
        row->refill(pet->getPetID(), inTeam);
    } else {
        cell->removeAllChildren();
        row = QX_NodePetUnit::create(pet->getPetID(), inTeam);
        if (row == nullptr) return;
        // The tag is how a later reload and setTableTouch find the row again.
        cell->addChild(row, 0, kRowTag);
    }
    // Centres the row in the scroll area: a width of 640 and a row height of 120 give (320, 60).
    const float width = scrollsize != nullptr ? scrollsize->contentSize().width : rowSize_.width;
    row->setPosition(width / 2, rowSize_.height / 2);
    // Has to follow the fill, which hides all button groups and leaves the choice of one to this
    // call.
    row->setUnitType(layerType_);
}

// A touch on the cell itself does nothing; the buttons inside the row do the work.
void QX_NodePetList::tableCellTouched(kite::TableView*, kite::TableViewCell*) {}

// Locks or frees scrolling, the window's own touches and the heads of the rows now in the table.
// Without a table the window's state is still set.
void QX_NodePetList::setTableTouch(bool canTouch) {
    if (table_) table_->setTouchEnabled(canTouch);
    canTouch_ = canTouch;
    setTouchEnabled(canTouch);
    if (!table_) return;
    for (kite::TableViewCell* cell : table_->cells())
        if (QX_NodePetUnit* row = dynamic_cast<QX_NodePetUnit*>(cell->childByTag(kRowTag))) row->setIsHeadCanClick(canTouch);
}

void QX_NodePetList::sendpet_standup(unsigned long long petId) {
    // The indicator is raised for every Type; where nothing is sent it ends by its time limit.
    QX_Message::sharedQX_Message()->showMessage("等待", kStandUpWaitSeconds);
    if (type_ != 0) {
        QX_LOG("QX_NodePetList: a change on a list of Type %d sends nothing (pet %llu)", type_, petId);
        return;
    }
    // Pos counts from 0 and the message from 1, so Pos 2 is sent as slot 3.
    QX_TeamData::sendpet_standup(static_cast<unsigned char>(pos_ + 1), petId);
}

void QX_NodePetList::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    unsigned char result = 0;
    // The reply id comes first in the buffer and the result byte after it, so the two reads must
    // keep this order.
    if (b == nullptr || !b->readReplyId(id)) return;
    if (id != kStandUp.replyId && id != kOtherChange) return;
    if (!b->readU8(&result)) {
        QX_LOG("QX_NodePetList: reply %u without its result", static_cast<unsigned int>(id));
        return;
    }
    if (result != 1) return;  // the formation data reports the reason
    // Schedules are stopped before the window leaves, so that none fires on a popped list.
    unscheduleAll();
    popWindow(true);
}

// ---- Tabs and closing

void QX_NodePetList::onCloseClick(kite::Object*) {
    // Layer type 0 is left through the function manager; the other types pop back to the window
    // below without a redraw, as closing changes nothing there.
    if (layerType_ == 0) {
        QX_FunctionMgr::getInstance()->goFunction(301, this);
        return;
    }
    popWindow(false);
}

void QX_NodePetList::onSoldClick(kite::Object*) {
    if (QX_LayerPetSell* w = QX_LayerPetSell::create()) pushWindow(w, true);
}

// Replaces the list instead of covering it, unlike the sale and picture windows, which are pushed
// on top.
void QX_NodePetList::OnClickUnion(kite::Object*) {
    if (QX_LayerPetUnion* w = QX_LayerPetUnion::create()) replaceLayer(w, false);
}

void QX_NodePetList::onPetPicClicked(kite::Object*, unsigned int) {
    if (QX_LayerShowPic* book = QX_LayerShowPic::create(QX_LayerShowPic::kPets)) pushWindow(book, true);
}

// This handler and the next do nothing, but declaration() registers both by name, so they cannot
// simply be removed.
void QX_NodePetList::onLevelUpClicked(kite::Object*) {}

void QX_NodePetList::onQualityUpClicked(kite::Object*) {}
