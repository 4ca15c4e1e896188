/*
 * Lets the player pick a head portrait from the pictures of collected pets, or go back to the
 * default one. init binds the layout, sortArray gathers the candidates and buildCells turns the
 * collected ones into a scrolling grid, in that order, since each step uses the result of the one
 * before. A click only sends a head id; the portrait on screen follows the player record, which
 * onMsgRecv updates once reply 10158 reports success.
 */
#include "QX_ChangeHead.h"

#include <cmath>

#include "NSGameHelper.h"
#include "QX_DataShowPic.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_Request.h"
#include "QX_RoleData.h"
#include "QX_RoleHeadPicture.h"
#include "SocketResponse.h"
#include "kite/render/Sprite.h"
#include "kite/ui/MenuItem.h"
#include "kite/ui/ScrollView.h"

namespace {

QX_Message* msg() { return QX_Message::sharedQX_Message(); }

// The message for result 3 in onMsgRecv names the same four-star limit, so the two have to change
// together.
const unsigned char kLeastStar = 4;

}  // namespace

QX_ChangeHead::QX_ChangeHead() : candidates_(kite::ObjectArray::create()) {
    QX_RoleData::getInstance();  // the record keeps Head; the chooser sets it on 10158
    // replies_ is the last member declared, so it is destroyed first, while the cell lists still
    // exist.
    replies_.start();
}

QX_ChangeHead::~QX_ChangeHead() = default;

const kite::LayoutDeclaration& QX_ChangeHead::declaration() {
    typedef QX_ChangeHead C;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<C>()
                                                    .member("head", &C::head)
                                                    .member("ListPic", &C::ListPic)
                                                    .controlHandler("onBreakClicked", &C::onBreakClicked)
                                                    .controlHandler("onDefClicked", &C::onDefClicked)
                                                    .controlHandler("onSelectPhotoClicked", &C::onSelectPhotoClicked)
                                                    .controlHandler("onPhotoClicked", &C::onPhotoClicked)
                                                    .build();
    return decl;
}

bool QX_ChangeHead::init() {
    if (!QX_ResWindow::init()) return false;
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer()) addChild(blocker);
    if (kite::Node* root = loadResource(kLayout)) addChild(root);
    sortArray();
    buildCells();
    onResetWnd();
    return true;
}

// The break ends a whole pass, so qualifying pets must stand at the front of the configured list;
// one placed behind a three-star pet is not reached. With A (shapes 1 and 3), B (shape 2) and then
// a three-star pet, the passes give A3, B2, A1.
void QX_ChangeHead::sortArray() {
    candidates_->removeAllObjects();
    kite::ObjectArray* config = QX_DataShowPic::getInstance()->getConfigPets();
    QX_PetMgr* pets = QX_PetMgr::getInstance();
    for (unsigned char shape = 3; shape >= 1; --shape) {
        for (unsigned int i = 0; i < config->count(); ++i) {
            QX_PicShow* pic = dynamic_cast<QX_PicShow*>(config->objectAtIndex(i));
            if (pic == nullptr) continue;
            if (!pets->hasPetTemplate(pic->getPetTypeID())) break;
            QX_PetTemplate* tmpl = pets->getPetTemplateByID(pic->getPetTypeID());
            if (tmpl == nullptr || tmpl->getPetStar() < kLeastStar) break;
            if (pic->getShape() == shape) candidates_->addObject(pic);
        }
    }
}

void QX_ChangeHead::buildCells() {
    cells_.clear();
    buttons_.clear();
    frames_.clear();
    // Without the list node the cell lists stay empty and no scroll view is made.
    if (ListPic == nullptr) return;
    QX_DataShowPic* book = QX_DataShowPic::getInstance();
    QX_PetMgr* pets = QX_PetMgr::getInstance();
    const kite::Size area = ListPic->contentSize();
    scroll_ = kite::ScrollView::create(area);
    scroll_->setDirection(kite::ScrollDirection::Vertical);
    scroll_->setAnchor(kite::Point(0, 0));
    kite::Node* container = kite::Node::create();
    scroll_->setContainer(container);
    ListPic->addChild(scroll_.get());

    // One cell per collected candidate; the cell size comes from the first cell that has one.
    for (unsigned int i = 0; i < candidates_->count(); ++i) {
        // The static cast holds because sortArray stores only entries that passed its
        // dynamic_cast.
        QX_PicShow* pic = static_cast<QX_PicShow*>(candidates_->objectAtIndex(i));
        if (!book->isCollected(pic->getPetTypeID(), pic->getShape())) continue;
        if (!pets->hasPetTemplate(pic->getPetTypeID())) {
            QX_LOG("unkown petTemplete: %d", static_cast<int>(pic->getPetTypeID()));
            continue;
        }
        kite::RefPtr<QX_NodeHeadPortrait> cell(QX_NodeHeadPortrait::create());
        if (!cell) continue;
        cell->setForm(*pic, *pets->getPetTemplateByID(pic->getPetTypeID()));
        if (cellSize_.width <= 0) cellSize_ = cell->getCellSize();
        // A cell without a frame or button adds nothing here, so index i in frames_ or buttons_
        // matches cells_[i] only while every cell has both.
        if (cell->getFrame()) frames_.emplace_back(cell->getFrame());
        if (cell->getButton()) buttons_.emplace_back(cell->getButton());
        cells_.push_back(cell);
    }

    // Rounds up: 7 cells give (7 + 4) / 5 = 2 rows, and no cells give 0.
    const int rows = (static_cast<int>(cells_.size()) + kColumns - 1) / kColumns;
    const float contentHeight = rows * cellSize_.height;
    for (size_t i = 0; i < cells_.size(); ++i) {
        const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        // Cells are placed by their centres, with y counted up from the bottom. For 100 x 100
        // cells in two rows, index 6 is column 1, row 1, at (150, 200 - 150 = 50).
        cells_[i]->setPosition((col + 0.5f) * cellSize_.width, contentHeight - (row + 0.5f) * cellSize_.height);
        container->addChild(cells_[i].get());
    }
    scroll_->setContentSize(kite::Size(area.width, contentHeight));
    // Lines up the top of the content with the top of the view: a 300 high area with 500 of
    // content starts at offset -200.
    scroll_->setContentOffset(kite::Point(0, area.height - contentHeight));
}

void QX_ChangeHead::onResetWnd() {
    QX_RoleData* r = QX_RoleData::getInstance();
    QX_RoleHeadPicture::show(head, r->getHead(), r->getSex(), r->getTitle(), false);
}

bool QX_ChangeHead::sendrole_change_head(unsigned int headId) {
    return QX_Request::send(kChangeHead, [=](QX_MsgBuffer& b) { b.writeU32(headId); });
}

// The tag must hold the complete head id, as it is sent unchanged; shape 2 of type 25 is
// 20,000,025.
void QX_ChangeHead::onDetailClicked(kite::Object* sender) {
    kite::Node* button = dynamic_cast<kite::Node*>(sender);
    if (button == nullptr) return;
    const unsigned int id = static_cast<unsigned int>(button->tag());
    if (id == QX_RoleData::getInstance()->getHead()) return;
    sendrole_change_head(id);
}

// Head id 0 stands for the default picture, so nothing is sent when it is already in use.
void QX_ChangeHead::onDefClicked(kite::Object*, unsigned int) {
    if (QX_RoleData::getInstance()->getHead() != 0) sendrole_change_head(0);
}

void QX_ChangeHead::onSelectPhotoClicked(kite::Object*, unsigned int) { msg()->showMessage("该功能暂未开放"); }

void QX_ChangeHead::onPhotoClicked(kite::Object*, unsigned int) { msg()->showMessage("该功能暂未开放"); }

void QX_ChangeHead::onBreakClicked(kite::Object*, unsigned int) {
    removeFromParent(true);
}

void QX_ChangeHead::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (!b->readReplyId(id) || id != kHeadReplyId) return;
    unsigned char result = 0;
    unsigned int headId = 0;
    if (!b->readU8(&result)) {
        QX_LOG("QX_ChangeHead: 10158 without result");
        return;
    }
    // Read before the switch but required only for result 1, so a refusal without a head id still
    // shows its message.
    const bool haveHead = b->readU32(&headId);
    switch (result) {
        case 1:
            if (!haveHead) {
                QX_LOG("QX_ChangeHead: 10158 without head id");
                return;
            }
            // The record must be set first, because onResetWnd draws from it.
            QX_RoleData::getInstance()->setHead(headId);
            onResetWnd();
            break;
        case 2: msg()->showMessage("头像不存在"); break;
        case 3: msg()->showMessage("请选择4星以上精灵头像"); break;
        default: msg()->showMessage("未知错误"); break;
    }
}
