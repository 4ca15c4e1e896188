// The team comparison layer ("res/formation_layer_compare.ccbi"): the other
// player's pets in one column, the player's own formation packed in the other,
// with both names and fight powers; touching a pet row opens the equipment
// view of the other player's whole formation over this layer. Back pops the
// scene once (a second press does nothing) and drops the unused pictures.
//
// This older layer is shown only by the reader that no id dispatches; the
// layer the system shows is QX_SceneTeamCompare, which derives from it.
#pragma once

#include "QX_DataTeamCompare.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class Scene;
class TtfLabel;
}  // namespace kite

class QX_SceneTeamCompare_Old : public QX_ResWindow, public kite::DeclaredLayout<QX_SceneTeamCompare_Old> {
public:
    static constexpr const char* kLayoutFile = "res/formation_layer_compare.ccbi";
    static constexpr int kLayerTag = 1;

    // The formation's older comparison scene (QX_TeamData::oldComparisonScene): the scene below.
    static void installTeamHooks();
    // A new autoreleased plain scene holding the layer of the record, or null.
    static kite::Scene* scene(QX_DataTeamCompare* record, int kind);
    static QX_SceneTeamCompare_Old* create(QX_DataTeamCompare* record) {
        return kite::createAutoreleased<QX_SceneTeamCompare_Old>(record);
    }
    static const kite::LayoutDeclaration& declaration();

    using QX_ResWindow::init;
    virtual bool init(QX_DataTeamCompare* record);
    virtual void onTeamClicked(kite::Object* sender, unsigned int events);
    virtual void onBackClicked(kite::Object* sender);
    virtual QX_DataTeamCompare* getData() const { return record_.get(); }
    virtual void setData(QX_DataTeamCompare* record) { record_ = record; }

    QX_DataTeamCompare* getCompareData() const { return record_.get(); }
    // The server of the other player (the formation's last viewed server when the layer was made).
    unsigned short getServerID() const { return serverId_; }
    int getKind() const { return kind_; }
    kite::Node* getEnemyColumn() const { return enemy_pos; }
    kite::Node* getOwnColumn() const { return my_pos; }

protected:
    QX_SceneTeamCompare_Old() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

    // Reads the layout and fills the other column; false when the record is null.
    bool build(QX_DataTeamCompare* record);
    // One row per pet of the list, packed downwards from the top of the column (rows of `room`).
    static void fillColumn(kite::Node* column, const kite::Size& room, kite::ObjectArray* pets, unsigned int roleId);
    // Wraps a built layer in a plain scene.
    static kite::Scene* wrap(QX_SceneTeamCompare_Old* layer, const char* name);

    kite::TtfLabel* enemy_role_name = nullptr;  // nodes of the layer's own layout
    kite::TtfLabel* enemy_role_power = nullptr;
    kite::TtfLabel* my_role_name = nullptr;
    kite::TtfLabel* my_role_power = nullptr;
    kite::Node* enemy_pos = nullptr;
    kite::Node* my_pos = nullptr;
    kite::Node* m_pNodeOtherLv = nullptr;
    kite::Node* m_pNodeSelfLv = nullptr;

private:
    kite::RefPtr<QX_DataTeamCompare> record_;
    unsigned short serverId_ = 0;
    int kind_ = 0;
    bool left_ = false;
};
