// A destiny row ("res/card_node_skill.ccbi"): the partner pet's face or the
// item's icon, the destiny's name, its effects and what it needs, dark red
// when active and grey when not. Touching the icon of a partner destiny shows
// the partner's forms (QX_LayerShapeShow) on the enclosing detail card; an
// item destiny's icon does nothing. Null for a null destiny.
#pragma once

#include <string>

#include "QX_NodeSizedRow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_DestinyData;
class QX_PetTemplate;
namespace kite {
class Sprite;
class ObjectArray;
class TtfLabel;
}  // namespace kite

class QX_NodeDestiny : public QX_NodeSizedRow, public kite::DeclaredLayout<QX_NodeDestiny> {
public:
    static constexpr const char* kLayoutFile = "res/card_node_skill.ccbi";

    static QX_NodeDestiny* create(QX_DestinyData* destiny, bool active);
    bool init() override { return initRow(kLayoutFile); }
    static const kite::LayoutDeclaration& declaration();
    void setData(QX_DestinyData* destiny, bool active);
    // The effects' text of a destiny's attribute list.
    static std::string effectText(kite::ObjectArray* attributes);
    void onIconClicked(kite::Object* sender);

    kite::TtfLabel* label(const char* member) const;
    QX_PetTemplate* getPartner() const { return partner_.get(); }

protected:
    QX_NodeDestiny() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    kite::RefPtr<QX_PetTemplate> partner_;
    std::string name_;
    kite::Sprite* m_pIcon = nullptr;
    kite::Sprite* m_pFrame = nullptr;
    kite::TtfLabel* m_pSkillName = nullptr;
    kite::TtfLabel* m_pSkillEffective = nullptr;
    kite::TtfLabel* m_pDesc = nullptr;
};
