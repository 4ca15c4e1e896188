// The window-based reward cells: one item or pet as icon, frame and name.
//
//  - QX_NodeItemBook ("res/suit_node_icon.ccbi"): an item template and a count.
//  - QX_NodeRewardItem ("res/suit_node_icon2.ccbi", with the member "size"
//    whose content size is the cell size): the same.
//  - QX_NodeRewardPet: a pet template and a count, in the reward item's layout.
//  - QX_NodePetBook: a pet template and a count, not circular.
//  - QX_NodePetView: a pet template, level and rank; the name reads
//    "Lv.%d %s+%d" with the level, the form's name and the whole rank.
// With a count other than 0 the name becomes "%s*%d". Cells keep ids and counts
// only and look templates up on each redraw. The click menu starts hidden: a
// cell reacts to clicks only after enableClick(true); the click opens the
// item or pet detail page by template on the running scene at z 4.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_NodeItemBook : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeItemBook> {
public:
    using QX_ResWindow::init;
    static QX_NodeItemBook* create(unsigned short templateId, unsigned int count, bool circle);

    virtual bool init(unsigned short templateId, unsigned int count, bool circle);
    virtual void onIconClicked(kite::Object* sender);
    void onResetWnd() override;
    static const kite::LayoutDeclaration& declaration();

    void enableClick(bool enable);
    void showItemDetail();
    void showPetDetail();
    void activateSuitEffective();
    void unActivateSuitEffective();

    unsigned short getTemplateID() const { return templateId_; }
    unsigned int getCount() const { return count_; }
    kite::Sprite* getIcon() const { return m_pItemIcon; }
    kite::Sprite* getFrame() const { return m_pItemFrame; }
    kite::TtfLabel* getNameLabel() const { return m_pItemName; }
    kite::Sprite* getDebrisMark() const { return m_pSpriteDebris; }
    kite::Node* getMenuNode() const { return m_pNodeMenu; }

    static constexpr const char* kLayoutFile = "res/suit_node_icon.ccbi";
    static constexpr const char* kSuitEffectFile = "res/eff_node_suit.ccbi";
    static constexpr int kSuitEffectTag = 10;
    static constexpr int kDetailZ = 4;

protected:
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);
    QX_NodeItemBook() = default;
    // Builds, initialises and autoreleases a cell of type T; null on failure.
    template <class T>
    static T* make(unsigned short templateId, unsigned int count, bool circle) {
        return kite::createAutoreleased<T>(templateId, count, circle);
    }
    virtual const char* layoutFile() const { return kLayoutFile; }
    // The name with "*count" when the count is not 0.
    void appendCount();
    static const kite::LayoutDeclaration& declarationWithSize();
    // The cell's members and click handler; the reward item's layout also has "size".
    static kite::LayoutDeclaration buildDeclaration(bool withSize);

    kite::Sprite* m_pItemIcon = nullptr;
    kite::Sprite* m_pItemFrame = nullptr;
    kite::TtfLabel* m_pItemName = nullptr;
    kite::Sprite* m_pSpriteDebris = nullptr;
    kite::Node* m_pNodeMenu = nullptr;
    kite::Node* size = nullptr;  // the reward item layout's size member

    unsigned short templateId_ = 0;
    unsigned int count_ = 0;
    bool circle_ = false;
};
