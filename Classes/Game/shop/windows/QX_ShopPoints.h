// The friendly shop's page (page 1 of the shop window): every goods item of
// the shop named by row 3 of "shop_ID.xml", one gold-unit goods cell a row
// (only the first takes the tutorial bindings). A purchase (10705, result 1,
// after the shop manager) redraws the page: the shop record is looked up
// again and the cells, which redraw themselves on the reply, stay.
//
// Layout "res/shop_layer_friends.ccbi": shoppropPanel (the list area),
// shopPage3 (the page node); handler onCloseClick (home).
#pragma once

#include "QX_ReplyRegistration.h"
#include "QX_ShopPageBase.h"
#include "kite/layout/LayoutDeclaration.h"

class SocketResponse;

class QX_ShopPoints : public QX_ShopPageBase, public kite::DeclaredLayout<QX_ShopPoints> {
public:
    static constexpr const char* kLayoutFile = "res/shop_layer_friends.ccbi";
    static constexpr int kShopRow = 3;
    static constexpr int kEnterSound = 24;

    // Made, initialised (its result not checked) and redrawn once.
    static QX_ShopPoints* create();
    QX_ShopPoints();
    ~QX_ShopPoints() override;
    bool init() override;
    void onEnter() override;
    static const kite::LayoutDeclaration& declaration();

    unsigned int numberOfCellsInTableView(kite::TableView* table) override;
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;

    void onMsgRecv(kite::Object* client, SocketResponse* response);
    void onCloseClick(kite::Object* sender);

private:
    kite::Node* shoppropPanel = nullptr;
    kite::Node* shopPage3 = nullptr;
    QX_ReplyRegistration replies_{this, &QX_ShopPoints::onMsgRecv, {10705}};
};
