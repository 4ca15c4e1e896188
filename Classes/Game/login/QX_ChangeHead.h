// The head-portrait chooser: the default picture (the title's card frame) or
// the face of a collected pet form whose pet has four stars or more.
//
// Candidates: three passes over the picture book's configured pets, for shape
// 3, 2 and 1; each pass walks the list in order, stops at the first pet under
// four stars (or without template) and takes the entries of its shape. Shown:
// the candidates the player has collected, five a row from the top. A cell's
// button carries the head id (type id + shape x 10,000,000).
//
// The chooser reads two layouts with itself as owner: the dialog and, once per
// cell, the cell. Its declaration follows the layout being read; it names both.
// A cell shows the pet form's face, the pet head frame of the template's star
// and the form's name.
#pragma once

#include <vector>

#include "QX_ResWindow.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutDeclaration.h"

class SocketResponse;
namespace kite {
class Menu;
class MenuItem;
class ScrollView;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_ChangeHead : public QX_ResWindow, public kite::LayoutDeclarationSource {
public:
    KITE_CREATE(QX_ChangeHead)
    QX_ChangeHead();
    ~QX_ChangeHead() override;
    bool init() override;
    const kite::LayoutDeclaration* layoutDeclaration() const override;
    // The dialog's and the cell's.
    std::vector<const kite::LayoutDeclaration*> layoutDeclarations() const override;
    void onResetWnd() override;

    static bool sendrole_change_head(unsigned int headId);
    void sortArray();
    void onMsgRecv(kite::Object* node, SocketResponse* response);

    void onBreakClicked(kite::Object* sender, unsigned int events);
    void onDefClicked(kite::Object* sender, unsigned int events);
    void onSelectPhotoClicked(kite::Object* sender, unsigned int events);
    void onPhotoClicked(kite::Object* sender, unsigned int events);
    void onDetailClicked(kite::Object* sender);

    // ---- Read-back
    kite::ObjectArray* getCandidates() const { return candidates_.get(); }
    kite::ScrollView* getScrollView() const { return scroll_.get(); }
    // The cells' buttons in cell order.
    const std::vector<kite::RefPtr<kite::MenuItem>>& getCellButtons() const { return buttons_; }
    // The cells' star frames ("IconFrame") in cell order.
    const std::vector<kite::RefPtr<kite::Sprite>>& getCellFrames() const { return frames_; }
    kite::Sprite* getHead() const { return head; }

    static constexpr const char* kLayout = "res/role_layer_headportrait.ccbi";
    static constexpr const char* kCellLayout = "res/role_node_headportrait.ccbi";
    static constexpr unsigned short kHeadReplyId = 10158;
    static constexpr int kColumns = 5;

private:
    static const kite::LayoutDeclaration& declaration();
    static const kite::LayoutDeclaration& cellDeclaration();
    void buildCells();

    kite::RefPtr<kite::ObjectArray> candidates_;
    kite::RefPtr<kite::ScrollView> scroll_;
    std::vector<kite::RefPtr<kite::MenuItem>> buttons_;
    std::vector<kite::RefPtr<kite::Sprite>> frames_;
    kite::Size cellSize_;
    bool readingCell_ = false;

    // Dialog members (nodes of the dialog's own layout).
    kite::Sprite* head = nullptr;
    kite::Node* ListPic = nullptr;
    // Members of the cell being read (valid only while it is built).
    kite::Menu* scrollmenu = nullptr;
    kite::Node* cellSize = nullptr;
    kite::Sprite* ItemIcon = nullptr;
    kite::Sprite* IconFrame = nullptr;
    kite::TtfLabel* name = nullptr;
    kite::MenuItem* m_pDetailButton = nullptr;
};
