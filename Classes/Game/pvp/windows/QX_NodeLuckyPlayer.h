// One lucky player of the last world-boss raid on its board
// ("res/station_node_rocket_lucky.ccbi"): the name, red when it is the
// player's own; the damage line hidden.
#pragma once

#include <string>

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class TtfLabel;
}

class QX_NodeLuckyPlayer : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeLuckyPlayer> {
public:
    static constexpr const char* kLayoutFile = "res/station_node_rocket_lucky.ccbi";

    KITE_CREATE(QX_NodeLuckyPlayer)
    bool init() override;
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;

    // Stores the name and redraws; a null name only logs.
    void setLuckyPlayerData(const char* name);
    const std::string& getLuckyName() const { return name_; }
    kite::TtfLabel* getNameLabel() const { return name; }

private:
    std::string name_;
    kite::TtfLabel* name = nullptr;  // nodes of the layout
    kite::TtfLabel* harminfo = nullptr;
};
