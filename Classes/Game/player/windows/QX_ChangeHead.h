// The head-portrait chooser: the default picture (the title's card frame) or
// the face of a collected pet form whose pet has four stars or more.
//
// Candidates: three passes over the picture book's configured pets, for shape
// 3, 2 and 1; each pass walks the list in order, stops at the first pet under
// four stars (or without template) and takes the entries of its shape. Shown:
// the candidates the player has collected, five a row from the top. A cell's
// button carries the head id (type id + shape x 10,000,000).
//
// Each shown candidate is a cell (QX_NodeHeadPortrait) filled from the
// candidate: the pet form's face, the pet head frame of the template's star
// and the form's name; a cell's button comes back to onDetailClicked.
#pragma once

#include <vector>

#include "QX_NodeHeadPortrait.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "QX_ResWindow.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutDeclaration.h"

class SocketResponse;
namespace kite {
class MenuItem;
class ScrollView;
class Sprite;
}  // namespace kite

class QX_ChangeHead : public QX_ResWindow, public kite::DeclaredLayout<QX_ChangeHead> {
public:
    KITE_CREATE(QX_ChangeHead)
    QX_ChangeHead();
    ~QX_ChangeHead() override;
    bool init() override;
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;

    static bool sendrole_change_head(unsigned int headId);
    void sortArray();
    void onMsgRecv(kite::Object* node, SocketResponse* response);

    void onBreakClicked(kite::Object* sender, unsigned int events);
    void onDefClicked(kite::Object* sender, unsigned int events);
    void onSelectPhotoClicked(kite::Object* sender, unsigned int events);
    void onPhotoClicked(kite::Object* sender, unsigned int events);
    // A cell's button (its tag is the head id): the head is sent unless it is the current one.
    void onDetailClicked(kite::Object* sender);

    // ---- Read-back
    kite::ObjectArray* getCandidates() const { return candidates_.get(); }
    kite::ScrollView* getScrollView() const { return scroll_.get(); }
    // The cells in cell order.
    const std::vector<kite::RefPtr<QX_NodeHeadPortrait>>& getCells() const { return cells_; }
    // The cells' buttons in cell order.
    const std::vector<kite::RefPtr<kite::MenuItem>>& getCellButtons() const { return buttons_; }
    // The cells' star frames ("IconFrame") in cell order.
    const std::vector<kite::RefPtr<kite::Sprite>>& getCellFrames() const { return frames_; }
    kite::Sprite* getHead() const { return head; }

    static constexpr const char* kLayout = "res/role_layer_headportrait.ccbi";
    static constexpr const char* kCellLayout = QX_NodeHeadPortrait::kLayout;
    static constexpr unsigned short kHeadReplyId = 10158;
    static constexpr QX_RequestIds kChangeHead{10157, kHeadReplyId};
    static constexpr int kColumns = 5;

private:
    void buildCells();

    kite::RefPtr<kite::ObjectArray> candidates_;
    kite::RefPtr<kite::ScrollView> scroll_;
    std::vector<kite::RefPtr<QX_NodeHeadPortrait>> cells_;
    std::vector<kite::RefPtr<kite::MenuItem>> buttons_;
    std::vector<kite::RefPtr<kite::Sprite>> frames_;
    kite::Size cellSize_;

    // Dialog members (nodes of the dialog's own layout).
    kite::Sprite* head = nullptr;
    kite::Node* ListPic = nullptr;

    QX_ReplyRegistration replies_{this, &QX_ChangeHead::onMsgRecv, {kHeadReplyId}};
};
