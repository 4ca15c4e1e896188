/*
 * Lets the player mark pets and sell the marked ones in a single request. reloadArray picks the
 * pets on offer, the table asks for cells that show them as rows, and the rows report marks
 * through addToSell and removeFromSell. The mark itself lives in the pet record and count_ is a
 * running copy, so the paths where the two may differ call recount. A commit sends the flagged ids
 * under a waiting message. The reply arrives in recvpet_sell, which either shows the rewards and
 * reads the list again, or gives the reason and redraws.
 */
#include "QX_LayerPetSell.h"

#include <cstdio>

#include "NSGameHelperNodes.h"
#include "QX_LayerRewardMore.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NodePetUnit.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_TeamData.h"
#include "RewardTempleteValue.h"
#include "SocketResponse.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/TableViewCell.h"

namespace {

// Gives null both past the end and for an object of another type, so callers need one test for
// either case.
QX_PetData* petAt(kite::ObjectArray* list, unsigned int i) {
    return i < list->count() ? dynamic_cast<QX_PetData*>(list->objectAtIndex(i)) : nullptr;
}

QX_PetData* ownPet(unsigned long long id) {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    return mgr->isPetExist(id) ? mgr->getPetDataByUID(id) : nullptr;
}

}  // namespace

const kite::LayoutDeclaration& QX_LayerPetSell::declaration() {
    typedef QX_LayerPetSell W;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<W>()
                                                    .member("m_pText_pet", &W::m_pText_pet)
                                                    .member("scrollsize", &W::scrollsize)
                                                    .menuHandler("onBackClicked", &W::onBackClicked)
                                                    .menuHandler("onCommitClicked", &W::onCommitClicked)
                                                    .menuHandler("onAutoClicked", &W::onAutoClicked)
                                                    .build();
    return decl;
}

// pets_ starts as an empty array, not null, because numberOfCellsInTableView and flaggedIds read
// it without a check.
QX_LayerPetSell::QX_LayerPetSell() : pets_(kite::ObjectArray::create()) { QX_PetMgr::getInstance()->clearPetForSell(); }

QX_LayerPetSell* QX_LayerPetSell::create() { return kite::createAutoreleased<QX_LayerPetSell>(); }

bool QX_LayerPetSell::init() {
    if (!QX_ResWindow::init()) return false;
    replies_.start();  // after the manager's own handler (built by the constructor)
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    {
        // This row is built only to be measured. It has to come before the table, whose
        // cellSizeForTable answers with rowSize_; if no row can be made, rowSize_ keeps its
        // initial value.
        kite::RefPtr<QX_NodePetUnit> probe(QX_NodePetUnit::create(QX_NodePetUnit::kTemplateRow, false));
        if (probe) rowSize_ = probe->getCellSize();
    }
    NSGameHelper::setText(m_pText_pet, "0");
    reloadArray();
    if (scrollsize != nullptr) {
        table_ = NSGameHelper::addVerticalTable(scrollsize, this, this);
        if (table_) table_->reloadData();
    } else {
        QX_LOG("QX_LayerPetSell: the layout has no \"scrollsize\", no table");
    }
    return true;
}

// Builds a fresh array and leaves count_ and the flags alone, so a caller that changes what is
// marked must bring the count up to date itself.
void QX_LayerPetSell::reloadArray() {
    pets_ = kite::ObjectArray::create();
    kite::ObjectArray* all = QX_PetMgr::getInstance()->getPetDataArray();
    QX_TeamData* team = QX_TeamData::getInstance();
    // The index is unsigned, so the loop runs from count down to 1 and reads i - 1; with 3 pets it
    // visits 2, 1, 0, and with none it does not run.
    for (unsigned int i = all->count(); i > 0; --i) {
        QX_PetData* pet = petAt(all, i - 1);
        if (pet == nullptr) break;
        if (!team->checkInTeam(pet)) pets_->addObject(pet);
    }
}

void QX_LayerPetSell::reloadCellData(kite::TableViewCell* cell, unsigned int index) {
    QX_LOG("table index %d", static_cast<int>(index));
    if (cell == nullptr) return;
    QX_PetData* pet = petAt(pets_.get(), index);
    if (pet == nullptr) {
        cell->removeAllChildren();
        return;
    }
    QX_NodePetUnit* row = dynamic_cast<QX_NodePetUnit*>(cell->childByTag(kRowTag));
    // A recycled cell keeps its row only if that row is the sole child and agrees to be refilled.
    // In the other cases the cell is emptied first, so rows never pile up in it.
    if (row != nullptr && cell->childCount() == 1 && row->canRefill(false)) {
        row->refill(pet->getPetID(), false);
    } else {
        cell->removeAllChildren();
        row = QX_NodePetUnit::create(pet->getPetID(), false);
        if (row == nullptr) return;
        cell->addChild(row, 0, kRowTag);
    }
    const float width = scrollsize != nullptr ? scrollsize->contentSize().width : rowSize_.width;
    row->setPosition(width / 2, rowSize_.height / 2);
    row->setUnitType(kUnitType);
    // Shows the mark again on a row that may have served another pet. The flag is already set
    // here, so an addToSell for this pet would return without counting it twice.
    if (pet->getReadyForSold()) row->changeSel();
}

kite::TableViewCell* QX_LayerPetSell::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    kite::TableViewCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    if (cell == nullptr) cell = kite::TableViewCell::create();
    reloadCellData(cell, idx);
    return cell;
}

void QX_LayerPetSell::tableCellTouched(kite::TableView*, kite::TableViewCell*) {}

void QX_LayerPetSell::showCount() {
    if (m_pText_pet == nullptr) return;
    char text[16];
    std::snprintf(text, sizeof(text), "%d", count_);
    m_pText_pet->setString(text);
}

void QX_LayerPetSell::recount() {
    count_ = static_cast<int>(flaggedIds().size());
    showCount();
}

// Counts only a real change of the flag. Marking the same pet twice, or a pet no longer held,
// leaves count_ as it was; removeFromSell mirrors this, which keeps count_ from going below the
// marks made.
void QX_LayerPetSell::addToSell(unsigned long long petId) {
    QX_PetData* pet = ownPet(petId);
    if (pet == nullptr || pet->getReadyForSold()) return;
    pet->setReadyForSold(true);
    ++count_;
    showCount();
}

void QX_LayerPetSell::removeFromSell(unsigned long long petId) {
    QX_PetData* pet = ownPet(petId);
    if (pet == nullptr || !pet->getReadyForSold()) return;
    pet->setReadyForSold(false);
    --count_;
    showCount();
}

// Adds to the marks already set and takes none away. Pets marked before are skipped so they are
// not counted again: with three pets of kAutoStar, one of them marked, count_ goes from 1 to 3.
void QX_LayerPetSell::onAutoClicked(kite::Object*) {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    for (kite::Object* o : pets_->items()) {
        QX_PetData* pet = dynamic_cast<QX_PetData*>(o);
        if (pet == nullptr || pet->getReadyForSold()) continue;
        const QX_PetTemplate* tmpl = mgr->hasPetTemplate(pet->getPetTypeID()) ? mgr->getPetTemplateByID(pet->getPetTypeID()) : nullptr;
        if (tmpl == nullptr || tmpl->getPetStar() != kAutoStar) continue;
        pet->setReadyForSold(true);
        ++count_;
    }
    showCount();
    // The flags were set on the records directly, past the rows, so the cells are refreshed here
    // to show them.
    if (table_)
        for (unsigned int i = 0; i < pets_->count(); ++i) table_->updateCellAtIndex(i);
}

// Reads the listed pets, not the manager's whole list, so a flag on a pet outside pets_ is neither
// counted nor sold.
std::vector<unsigned long long> QX_LayerPetSell::flaggedIds() const {
    std::vector<unsigned long long> ids;
    for (kite::Object* o : pets_->items()) {
        const QX_PetData* pet = dynamic_cast<QX_PetData*>(o);
        if (pet != nullptr && pet->getReadyForSold()) ids.push_back(pet->getPetID());
    }
    return ids;
}

void QX_LayerPetSell::onCommitClicked(kite::Object*) {
    // The count follows the flags: after a failed sale the manager cleared them.
    recount();
    if (table_) table_->reloadData();
    if (count_ < 1) {
        QX_Message::sharedQX_Message()->showMessage("未选择任何精灵出售");
        return;
    }
    sendpet_sell();
}

bool QX_LayerPetSell::sendpet_sell() {
    const std::vector<unsigned long long> ids = flaggedIds();
    if (ids.empty()) return false;
    // The message goes up before the request and stays until recvpet_sell removes it on result 1
    // or one of the failure results.
    QX_Message::sharedQX_Message()->showMessage("出售中", kSaleWaitSeconds);
    return QX_PetMgr::sendpet_sell(ids);
}

void QX_LayerPetSell::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr || response->getMsgBuffer() == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (!b->readReplyId(id) || id != QX_PetMgr::kPetSell.replyId) return;
    recvpet_sell(b);
}

void QX_LayerPetSell::recvpet_sell(QX_MsgBuffer* b) {
    unsigned char result = 0;
    if (b == nullptr || !b->readU8(&result)) {
        QX_LOG("QX_LayerPetSell: the sale reply has no result");
        return;
    }
    QX_Message* message = QX_Message::sharedQX_Message();
    // Results 2, 3 and 4 map to a reason; a null reason means the result is none of these and the
    // code goes on to test for success.
    const char* reason = result == 2 ? "精灵不存在" : result == 3 ? "某个精灵不能卖" : result == 4 ? "未知原因" : nullptr;
    if (reason != nullptr) {
        message->removeALLMessage();
        message->showMessage("失败", reason, "确定");
        recount();  // the manager cleared the flags
        if (table_) table_->reloadData();
        return;
    }
    if (result != 1) return;
    message->removeALLMessage();
    kite::RefPtr<kite::ObjectArray> rewards(kite::ObjectArray::create());
    unsigned short n = 0;
    // When the count cannot be read, n stays 0 and the loop is skipped; the popup then gets an
    // empty list.
    if (!b->readU16(&n)) QX_LOG("QX_LayerPetSell: the sale reply has no reward count");
    for (unsigned short i = 0; i < n; ++i) {
        unsigned char type = 0;
        unsigned short valueId = 0;
        unsigned int number = 0;
        // A reward is a one-byte type, a two-byte id and a four-byte number, read in this order.
        // If the reply ends early, the rewards read in full are kept: a count of 3 with data for 2
        // still shows 2.
        if (!b->readU8(&type) || !b->readU16(&valueId) || !b->readU32(&number)) {
            QX_LOG("QX_LayerPetSell: the sale reply ends after %d of %d rewards", static_cast<int>(i), static_cast<int>(n));
            break;
        }
        RewardTempleteValue* r = new RewardTempleteValue();
        r->setType(type);
        r->setValueID(valueId);
        r->setNumber(number);
        rewards->addObject(r);
        // Gives up the reference that came from new, leaving the array as the holder.
        r->release();
    }
    count_ = 0;
    if (QX_LayerRewardMore* popup = QX_LayerRewardMore::create(rewards.get())) pushWindow(popup, false);
    // The list must be read again before the table reloads, since the table takes its cell count
    // and its rows from pets_.
    reloadArray();
    if (table_) table_->reloadData();
    NSGameHelper::setText(m_pText_pet, "0");
}

void QX_LayerPetSell::onBackClicked(kite::Object*) { popWindow(true); }
