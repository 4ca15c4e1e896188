// The square icon of one pet: face, frame, name and level (layout
// "res/card_node_icon.ccbi").
//
// Made from a template, its click opens the pet detail page of a preview pet
// of that template, rank and level on the running scene at z 4. Made from an
// owned pet's id, it never opens anything. The icon keeps ids, never records.
//
// An icon made refillable (for the rows of a list) takes its layout's first
// state once, and refill() shows another pet in the same nodes as an icon made
// for it would show.
#pragma once

#include "QX_NodeSnapshot.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/scene/Node.h"

class QX_PetData;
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
    // The same, able to show another pet or template later (refill).
    static QX_NodePet* createRefillable(unsigned short templateId, short level, short rank, bool circle);
    static QX_NodePet* createRefillable(unsigned long long petId, bool circle);

    virtual bool init(unsigned short templateId, short level, short rank, bool circle);
    virtual bool init(bool circle);
    // Shows another owned pet (another template) as an icon made for it shows it;
    // false (nothing changed) without such a pet or its template (an icon made
    // for it would not exist), or when the icon was not made refillable.
    bool refill(unsigned long long petId, bool circle);
    bool refill(unsigned short templateId, short level, short rank, bool circle);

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
    explicit QX_NodePet(unsigned long long petId = 0, bool refillable = false) : petId_(petId), refillable_(refillable) {}
    // The factories' steps: the icon of the pet (0: a template) made refillable or not, the node
    // initialised, then init(args); autoreleased, or null when a step fails.
    template <class... Args>
    static QX_NodePet* make(unsigned long long petId, bool refillable, Args... args);
    bool loadLayout();
    void showTemplate(unsigned short templateId, short level, short rank, bool circle);
    // The pet's face, frame, name and level (the pet has its template).
    void showPet(QX_PetData* pet, bool circle);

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
    bool refillable_ = false;
    QX_NodeSnapshot snapshot_;
};
