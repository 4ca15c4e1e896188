/*
 * Lists the pet pieces the player holds in a sorted table and shows several counts with it.
 * getListAndSort rebuilds pieces_ from the item manager, the table callbacks read that array by
 * index, and showLabels writes the counts; init and onResetWnd keep this order because both the
 * table and the first label depend on pieces_. A compose reply passes through onMsgRecv to
 * recvitem_compound, which marks the window dirty and puts a reward popup on the running scene.
 */
#include "QX_LayerPetUnion.h"

#include <cstring>
#include <vector>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_FunctionMgr.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerItemUnionUnit.h"
#include "QX_LayerRewardOne.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NodePetList.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "SocketResponse.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/SpriteMenuItem.h"
#include "kite/ui/TableViewCell.h"

namespace {

// The sort values of one piece, read once so that better compares plain fields instead of asking
// the managers for every pair. The pointer is not retained; keys live only inside getListAndSort.
struct PieceKey {
    QX_ItemData* piece;
    bool composable;
    unsigned short petId;
    unsigned int count;
    unsigned char star;
};

PieceKey keyOf(QX_ItemData* piece) {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    QX_PetMgr* pets = QX_PetMgr::getInstance();
    const QX_ItemTemplate* tmpl = items->getItemTemplateByID(piece->getItemID());
    // A piece without a template takes pet id 0. An id the pet manager does not have is not looked
    // up and gives star 0, which puts the piece behind the starred ones of equal count.
    const unsigned short petId = tmpl != nullptr ? tmpl->getComposeItemID() : 0;
    const QX_PetTemplate* pet = pets->hasPetTemplate(petId) ? pets->getPetTemplateByID(petId) : nullptr;
    return PieceKey{piece, items->getCanComposPetNumByType(piece) > 0, petId, piece->getItemNumber(),
                    pet != nullptr ? pet->getPetStar() : static_cast<unsigned char>(0)};
}

// Whether a goes before b.
bool better(const PieceKey& a, const PieceKey& b) {
    // Count and star matter only between pieces that cannot compose. Example: counts 30, 30 and 12
    // with stars 3, 5 and 6 are ordered 30 with star 5, 30 with star 3, then 12 with star 6, since
    // the star is read only when the counts are equal.
    if (a.composable != b.composable) return a.composable;
    if (a.composable) return a.petId < b.petId;
    if (a.count != b.count) return a.count > b.count;
    if (a.star != b.star) return a.star > b.star;
    return a.petId < b.petId;
}

}  // namespace

// Gives the array storage, which showLabels needs because it indexes it with a run-time value;
// before C++17 the in-class declaration alone would not link.
constexpr unsigned short QX_LayerPetUnion::kCommonPieces[3];

const kite::LayoutDeclaration& QX_LayerPetUnion::declaration() {
    typedef QX_LayerPetUnion W;
    // Built on the first call and shared by all windows of this class; it holds member pointers,
    // not addresses, so it is tied to no single instance.
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<W>()
                                                    .member("Preson", &W::Preson)
                                                    .on("OnClickPreson")
                                                    .member("Union", &W::Union)
                                                    .member("listcmd", &W::listcmd)
                                                    .member("scrollsize2", &W::scrollsize2)
                                                    .member("now_show_node", &W::now_show_node)
                                                    .member("m_pComonPetPiece3Num", &W::m_pComonPetPiece3Num)
                                                    .member("m_pComonPetPiece4Num", &W::m_pComonPetPiece4Num)
                                                    .member("m_pComonPetPiece5Num", &W::m_pComonPetPiece5Num)
                                                    .member("m_pNodePet", &W::m_pNodePet)
                                                    .member("m_pPetNumber", &W::m_pPetNumber)
                                                    .member("nodePiece", &W::nodePiece)
                                                    .menuHandler("OnClickPreson", &W::OnClickPreson)
                                                    .menuHandler("onCloseClick", &W::onCloseClick)
                                                    .build();
    return decl;
}

// Starts as an empty array, never null: numberOfCellsInTableView and showLabels use it without a
// test.
QX_LayerPetUnion::QX_LayerPetUnion() : pieces_(kite::ObjectArray::create()) {}

QX_LayerPetUnion* QX_LayerPetUnion::create() { return kite::createAutoreleased<QX_LayerPetUnion>(); }

bool QX_LayerPetUnion::init() {
    if (!QX_ResWindow::init()) return false;
    QX_ItemMgr::getInstance();  // its handler of 10632 runs first
    replies_.start();
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    NSGameHelper::setShown(listcmd, false);
    if (Union != nullptr) {
        // The button takes no presses here and is drawn with its selected image alone; the other
        // two are hidden so that they do not show along with it.
        Union->setEnabled(false);
        NSGameHelper::setShown(Union->normalImage(), false);
        NSGameHelper::setShown(Union->disabledImage(), false);
        NSGameHelper::setShown(Union->selectedImage(), true);
    }
    // Must come before the table's first reloadData, which reads the row count from pieces_.
    getListAndSort();
    {
        // A throwaway row supplies the cell size, needed before the table exists because
        // cellSizeForTable returns rowSize_. If it cannot be created, rowSize_ keeps its default.
        kite::RefPtr<QX_LayerItemUnionUnit> probe(QX_LayerItemUnionUnit::create());
        if (probe) rowSize_ = probe->getCellSize();
    }
    if (scrollsize2 != nullptr) {
        NSGameHelper::adjustScrollNode(scrollsize2);
        table_ = NSGameHelper::addVerticalTable(scrollsize2, this, this);
        if (table_) table_->reloadData();
    } else {
        QX_LOG("QX_LayerPetUnion: the layout has no \"scrollsize2\", no table");
    }
    showLabels();
    return true;
}

void QX_LayerPetUnion::getListAndSort() {
    std::vector<PieceKey> left;
    if (kite::ObjectArray* held = QX_ItemMgr::getInstance()->getPieceArray())
        for (kite::Object* o : held->items()) {
            QX_ItemData* piece = dynamic_cast<QX_ItemData*>(o);
            if (piece != nullptr && piece->getItemNumber() != 0) left.push_back(keyOf(piece));
        }
    pieces_ = kite::ObjectArray::create();
    // Repeatedly the best piece left; the earlier of two equal ones stays first.
    while (!left.empty()) {
        size_t best = 0;
        for (size_t i = 1; i < left.size(); ++i)
            if (better(left[i], left[best])) best = i;
        pieces_->addObject(left[best].piece);
        // erase closes the gap without reordering the rest, and the tie rule relies on that;
        // moving the last key into the hole would break it.
        left.erase(left.begin() + static_cast<long>(best));
    }
}

void QX_LayerPetUnion::showLabels() {
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    // Counts the entries, not the amounts: two pieces held 30 and 12 times show 2.
    NSGameHelper::setNumber(now_show_node, pieces_->count());
    kite::TtfLabel* const common[3] = {m_pComonPetPiece3Num, m_pComonPetPiece4Num, m_pComonPetPiece5Num};
    for (int i = 0; i < 3; ++i) NSGameHelper::setNumber(common[i], items->getItemEntityCount(kCommonPieces[i]));
    const unsigned int composable = items->getCanComposPetNum();
    NSGameHelper::setShown(m_pNodePet, composable != 0);
    if (composable != 0) NSGameHelper::setNumber(m_pPetNumber, composable);
}

void QX_LayerPetUnion::onResetWnd() {
    getListAndSort();
    if (table_) table_->reloadData();
    showLabels();
}

kite::TableViewCell* QX_LayerPetUnion::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    kite::TableViewCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    if (cell == nullptr) cell = kite::TableViewCell::create();
    if (cell == nullptr) return nullptr;
    // An index past the end, or an entry that is not an item, gives an empty cell rather than
    // null.
    QX_ItemData* piece = idx < pieces_->count() ? dynamic_cast<QX_ItemData*>(pieces_->objectAtIndex(idx)) : nullptr;
    if (piece == nullptr) {
        cell->removeAllChildren();
        return cell;
    }
    // A reused cell keeps its row only if that row is its single child and can take new data;
    // otherwise a new one is made.
    QX_LayerItemUnionUnit* row =
        cell->childCount() == 1 ? dynamic_cast<QX_LayerItemUnionUnit*>(cell->children().front()) : nullptr;
    if (row != nullptr && row->canRefill()) {
        row->refill(piece);
    } else {
        cell->removeAllChildren();
        row = QX_LayerItemUnionUnit::create();
        if (row == nullptr) return cell;
        row->setData(piece);
        cell->addChild(row);
    }
    // Set on both paths, at the middle of the cell: a row size of 600 x 100 gives (300, 50).
    row->setPosition(rowSize_.width / 2, rowSize_.height / 2);
    return cell;
}

void QX_LayerPetUnion::tableCellTouched(kite::TableView*, kite::TableViewCell*) {}

void QX_LayerPetUnion::OnClickPreson(kite::Object*) {
    // The page is replaced only if the list could be created; otherwise this window stays.
    if (QX_NodePetList* list = QX_NodePetList::create(0, 0, 1)) replaceLayer(list, false);
}

void QX_LayerPetUnion::onCloseClick(kite::Object*) { QX_FunctionMgr::getInstance()->goFunction(301, this); }

void QX_LayerPetUnion::onMsgRecv(kite::Object*, SocketResponse* response) {
    // Comes before every check, so even an empty or unexpected reply takes the indicator down.
    QX_Message::sharedQX_Message()->removeWaitingMessage();
    if (response == nullptr || response->getMsgBuffer() == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    // Reading the id also moves the buffer on to the result byte, where recvitem_compound
    // continues.
    if (!b->readReplyId(id) || id != 10632) return;
    recvitem_compound(b);
}

void QX_LayerPetUnion::recvitem_compound(QX_MsgBuffer* b) {
    unsigned char result = 0;
    if (b == nullptr || !b->readU8(&result) || result != 1) return;  // the item manager reports failures
    unsigned short pieceId = 0;
    if (!b->readU16(&pieceId)) {
        QX_LOG("QX_LayerPetUnion: the compose reply names no piece");
        return;
    }
    // Marked before the template lookups, so the list is redrawn even when no popup can be shown.
    dirty();
    const QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(pieceId);
    // The reply names the piece, not the pet; the pet id comes from the piece's template, as in
    // keyOf.
    const unsigned short petId = tmpl != nullptr ? tmpl->getComposeItemID() : 0;
    if (tmpl == nullptr || !QX_PetMgr::getInstance()->hasPetTemplate(petId)) {
        QX_LOG("QX_LayerPetUnion: no pet template for piece %d, no popup", static_cast<int>(pieceId));
        return;
    }
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (scene == nullptr) return;
    // The popup is a child of the scene, not of this window, so closing the page does not take it
    // along.
    if (QX_LayerRewardOne* popup = QX_LayerRewardOne::createPet(2, petId, 1, 0)) scene->addChild(popup, kPopupZ);
}

// Finds a bound label by its layout name, which must not be null. Null comes back for an unknown
// name as well as for a label the layout did not bind.
kite::TtfLabel* QX_LayerPetUnion::label(const char* member) const {
    const std::pair<const char*, kite::TtfLabel*> labels[] = {{"now_show_node", now_show_node},
                                                              {"m_pComonPetPiece3Num", m_pComonPetPiece3Num},
                                                              {"m_pComonPetPiece4Num", m_pComonPetPiece4Num},
                                                              {"m_pComonPetPiece5Num", m_pComonPetPiece5Num},
                                                              {"m_pPetNumber", m_pPetNumber}};
    for (const auto& l : labels)
        if (std::strcmp(l.first, member) == 0) return l.second;
    return nullptr;
}
