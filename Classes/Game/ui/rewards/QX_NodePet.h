// The square icon of one pet: face, frame, name and level (layout
// "res/card_node_icon.ccbi").
//
// Made from a template, its click opens the pet detail page of a preview pet
// of that template, rank and level on the running scene at z 4. Made from an
// owned pet's id, it never opens anything. The icon keeps ids, never records.
#pragma once

#include "kite/layout/LayoutDeclaration.h"
#include "kite/scene/Node.h"

namespace kite {
class Menu;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_NodePet : public kite::Node, public kite::DeclaredLayout<QX_NodePet> {
public:
    using kite::Node::init;
    // A negative rank counts as rank 0.
    static QX_NodePet* create(unsigned short templateId, short level, short rank, bool circle);
    // Null without such a pet or without its template.
    static QX_NodePet* create(unsigned long long petId, bool circle);

    virtual bool init(unsigned short templateId, short level, short rank, bool circle);
    virtual bool init(bool circle);

    void showName(bool show);
    void showLevel(bool show);
    void showNameBg(bool show);
    unsigned long long getData() const { return petId_; }
    // Sets the click menu's touch flag and disables the menu: the icon never
    // opens the detail page after this call.
    void setMenuTouch(bool flag);

    void onIconClick(kite::Object* sender);

    static const kite::LayoutDeclaration& declaration();

    // Read-back.
    unsigned short getTemplateID() const { return templateId_; }
    short getRank() const { return rank_; }
    short getLevel() const { return level_; }
    kite::Sprite* getFace() const { return sprite_face; }
    kite::Sprite* getFrame() const { return sprite_quality; }
    kite::TtfLabel* getLevelLabel() const { return roleLevel; }
    kite::TtfLabel* getNameLabel() const { return m_pLabelName; }
    kite::Menu* getMenu() const { return m_pmenu; }

    static constexpr const char* kLayoutFile = "res/card_node_icon.ccbi";
    static constexpr int kDetailZ = 4;

private:
    explicit QX_NodePet(unsigned long long petId = 0) : petId_(petId) {}
    bool loadLayout();

    kite::Sprite* sprite_face = nullptr;
    kite::Sprite* sprite_quality = nullptr;
    kite::Sprite* sprite_elite = nullptr;
    kite::TtfLabel* roleLevel = nullptr;
    kite::Menu* m_pmenu = nullptr;
    kite::Sprite* m_pMask = nullptr;
    kite::TtfLabel* m_pLabelName = nullptr;
    kite::Sprite* m_pSpriteNameBg = nullptr;

    unsigned long long petId_;
    unsigned short templateId_ = 0;
    short rank_ = 0;
    short level_ = 1;
};
