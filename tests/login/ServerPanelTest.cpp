// The server panel: zone tabs, the button grid, the last-login node and the
// choice of a server, pressed through the touch dispatch.
#include <cstring>
#include <set>
#include <string>

#include "LoginFixture.h"
#include "QX_ClientSocket.h"
#include "QX_LayerFirstLogin.h"
#include "QX_LayerServerContainer.h"
#include "QX_LayerServerPanel.h"
#include "QX_NodeServerInfo.h"
#include "QX_NodeServerItem.h"
#include "QX_NodeServerZone.h"
#include "QX_SceneServerList.h"
#include "QX_ServerList.h"
#include "SourceTypeOverride.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"
#include "kite/ui/ScrollView.h"
#include "kite/ui/TableView.h"

namespace {
const int kServerButtonTag = 21;
const int kZoneButtonTag = 22;
const int kOldServerTag = 23;
const float kButtonW = 200, kButtonH = 50;
}  // namespace

class ServerPanelTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        using K = kite::LayoutNodeKind;
        {
            kite::LayoutNodeDesc root = node(K::Node, nullptr);
            root.add(node(K::Node, "m_pSize", kButtonW, kButtonH));
            root.add(node(K::TtfLabel, "m_pServerName"));
            root.add(node(K::TtfLabel, "m_pServerID"));
            root.add(node(K::Node, "m_pNodeServerState1"));
            root.add(node(K::Node, "m_pNodeServerState2"));
            root.add(node(K::Node, "m_pNodeServerState3"));
            kite::LayoutNodeDesc menu = node(K::Menu, "m_pMenu");
            menu.position = kite::Point(0, 0);
            kite::LayoutNodeDesc button = item("onServerClicked", kServerButtonTag, kButtonW / 2, kButtonH / 2);
            button.contentSize = kite::Size(kButtonW - 20, kButtonH - 10);
            menu.add(button);
            root.add(menu);
            registerLayout(QX_NodeServerItem::kLayoutFile, root);
        }
        {
            kite::LayoutNodeDesc root = node(K::Node, nullptr);
            root.add(node(K::Node, "size", 100, 40));
            root.add(node(K::TtfLabel, "m_pBeginServerZone"));
            root.add(node(K::TtfLabel, "m_pEndServerZone"));
            root.add(node(K::Node, "m_pNodeSelect"));
            kite::LayoutNodeDesc menu = node(K::Menu, "m_pNodeMenu");
            menu.position = kite::Point(0, 0);
            kite::LayoutNodeDesc image = item("onServerZoneClicked", kZoneButtonTag, 50, 20, "m_pMenuImage");
            image.contentSize = kite::Size(90, 30);
            menu.add(image);
            root.add(menu);
            registerLayout(QX_NodeServerZone::kLayoutFile, root);
        }
        {
            kite::LayoutNodeDesc root = node(K::Node, nullptr);
            kite::LayoutNodeDesc tabs = node(K::Node, "m_pServerContainer", 400, 40);
            tabs.position = kite::Point(100, 800);
            root.add(tabs);
            kite::LayoutNodeDesc view = node(K::Node, "m_pServerView", 400, 400);
            view.position = kite::Point(100, 300);
            root.add(view);
            root.add(node(K::Node, "m_pNodeLastLogin"));
            root.add(node(K::Node, "m_pNodeServerState1"));
            root.add(node(K::Node, "m_pNodeServerState2"));
            root.add(node(K::Node, "m_pNodeServerState3"));
            root.add(node(K::TtfLabel, "m_pTTFName"));
            root.add(node(K::TtfLabel, "m_pTTFID"));
            kite::LayoutNodeDesc menu = node(K::Menu, nullptr);
            menu.position = kite::Point(0, 0);
            menu.add(item("onOldServerClicked", kOldServerTag, 300, 900));
            root.add(menu);
            registerLayout(QX_LayerServerPanel::kLayoutFile, root);
        }
    }
    // A list of n servers with ids 101.., hosts "h<id>", ports 9000 + id.
    static void loadServers(int n) {
        std::string text;
        for (int i = 0; i < n; ++i) {
            const int id = 101 + i;
            text += std::to_string(i % 3) + ",S" + std::to_string(id) + "," + std::to_string(id) + ",h" +
                    std::to_string(id) + "," + std::to_string(9000 + id) + "\n";
        }
        Json::Value reply;
        reply["result"] = 0;
        reply["server_list"] = text;
        reply["login_ticket"] = "t";
        ASSERT_TRUE(QX_ServerList::getInstance()->initList(reply));
    }
    QX_LayerFirstLogin* openPage() {
        qxtest::SourceTypeOverride::set(68);
        QX_LayerFirstLogin* page = QX_LayerFirstLogin::create();
        if (page != nullptr) {
            scene()->addChild(page);
            page->onClickServerList(nullptr);
        }
        return page;
    }
    static QX_NodeServerItem* itemAt(QX_LayerServerContainer* c, size_t i) {
        return i < c->children().size() ? dynamic_cast<QX_NodeServerItem*>(c->children()[i]) : nullptr;
    }
};

TEST_F(ServerPanelTest, ThirtyThreeServersGiveThreeTabsAndAGrid) {
    loadServers(33);
    QX_LayerFirstLogin* page = openPage();
    ASSERT_NE(page, nullptr);
    QX_LayerServerPanel* panel = page->getSceneServerList()->getPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->numberOfCellsInTableView(panel->getZoneTable()), 3u);
    ASSERT_NE(panel->zoneAt(2), nullptr);
    EXPECT_TRUE(panel->zoneAt(0)->isSelected());
    EXPECT_EQ(panel->zoneAt(1)->getFirst(), 17);
    EXPECT_STREQ(panel->zoneAt(1)->getEndLabel()->string(), "32");
    // The first zone: 16 buttons in two columns from the top.
    QX_LayerServerContainer* grid = panel->getContainer();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->children().size(), 16u);
    EXPECT_FLOAT_EQ(grid->contentSize().height, 8 * kButtonH);
    EXPECT_FLOAT_EQ(grid->contentSize().width, 2 * kButtonW);
    const kite::Point expected[] = {{0, 7 * kButtonH}, {kButtonW, 7 * kButtonH}, {0, 6 * kButtonH}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(itemAt(grid, i)->position().x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(itemAt(grid, i)->position().y, expected[i].y) << i;
    }
    EXPECT_STREQ(itemAt(grid, 0)->getIdLabel()->string(), "101区");
    EXPECT_STREQ(itemAt(grid, 0)->getNameLabel()->string(), "S101");
    // The grid's top at the top of the view.
    EXPECT_FLOAT_EQ(panel->getServerView()->contentOffset().y, 400 - 8 * kButtonH);

    // The third tab, pressed: one button.
    kite::UiTestDriver::pressMenuItem(panel->zoneAt(2)->getMenuImage());
    EXPECT_EQ(panel->getZoneIndex(), 2);
    EXPECT_TRUE(panel->zoneAt(2)->isSelected());
    EXPECT_FALSE(panel->zoneAt(0)->isSelected());
    grid = panel->getContainer();
    ASSERT_EQ(grid->children().size(), 1u);
    EXPECT_EQ(itemAt(grid, 0)->getServerId(), 133);
    EXPECT_FLOAT_EQ(itemAt(grid, 0)->position().y, 7 * kButtonH);
}

// The zone table reuses its cells: a reload hands the same cells, with the same tabs, out
// again, each showing the zone of its new index and the selection of the panel.
TEST_F(ServerPanelTest, AReloadShowsTheZonesOnTheSameCellsAndTabs) {
    loadServers(33);
    QX_LayerFirstLogin* page = openPage();
    ASSERT_NE(page, nullptr);
    QX_LayerServerPanel* panel = page->getSceneServerList()->getPanel();
    ASSERT_NE(panel, nullptr);
    kite::UiTestDriver::pressMenuItem(panel->zoneAt(1)->getMenuImage());
    ASSERT_EQ(panel->getZoneIndex(), 1);
    std::set<kite::Node*> cells, tabs;
    for (unsigned int i = 0; i < 3; ++i) {
        ASSERT_NE(panel->zoneAt(i), nullptr) << i;
        cells.insert(panel->getZoneTable()->cellAtIndex(i));
        tabs.insert(panel->zoneAt(i));
    }
    panel->getZoneTable()->reloadData();
    std::set<kite::Node*> cellsAfter, tabsAfter;
    for (unsigned int i = 0; i < 3; ++i) {
        QX_NodeServerZone* zone = panel->zoneAt(i);
        ASSERT_NE(zone, nullptr) << i;
        cellsAfter.insert(panel->getZoneTable()->cellAtIndex(i));
        tabsAfter.insert(zone);
        EXPECT_EQ(zone->getFirst(), static_cast<int>(i) * 16 + 1) << i;
        EXPECT_STREQ(zone->getEndLabel()->string(), std::to_string(i * 16 + 16).c_str()) << i;
        EXPECT_EQ(zone->isSelected(), i == 1) << i;
        EXPECT_EQ(zone->parent(), panel->getZoneTable()->cellAtIndex(i)) << i;
    }
    EXPECT_EQ(cellsAfter, cells);
    EXPECT_EQ(tabsAfter, tabs);
}

TEST_F(ServerPanelTest, AServerButtonChoosesTheServer) {
    loadServers(33);
    // The list chose the highest id and made it the recent one.
    EXPECT_EQ(QX_ServerList::getInstance()->getLatestServerIDByIndex(0), 133);
    QX_LayerFirstLogin* page = openPage();
    ASSERT_NE(page, nullptr);
    QX_LayerServerPanel* panel = page->getSceneServerList()->getPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->getLastLoginNode()->isVisible());
    EXPECT_STREQ(panel->getIdLabel()->string(), "133服");
    QX_NodeServerItem* third = itemAt(panel->getContainer(), 2);
    ASSERT_NE(third, nullptr);
    kite::UiTestDriver::pressMenuItem(dynamic_cast<kite::MenuItem*>(findTag(third, kServerButtonTag)));
    EXPECT_EQ(QX_ServerList::m_nSelectServerid, 103);
    EXPECT_STREQ(QX_ClientSocket::getInstance()->getServerIP(), "h103");
    EXPECT_EQ(QX_ClientSocket::getInstance()->getServerPort(), 9103);
    QX_ServerList* list = QX_ServerList::getInstance();
    EXPECT_EQ(list->getLatestServerIDByIndex(0), 103);
    EXPECT_EQ(list->getLatestServerIDByIndex(1), 133);
    // Back on the page with the chosen server.
    EXPECT_FALSE(page->existingServerList()->isVisible());
    EXPECT_TRUE(page->getRootNode()->isVisible());
    EXPECT_STREQ(page->getServerIdLabel()->string(), "103区");
    // The recent file holds [103, 133].
    const std::string bytes = readFile(dirs_->writable() + QX_ServerList::kRecentFile);
    ASSERT_EQ(bytes.size(), 12u);
    int words[3];
    std::memcpy(words, bytes.data(), 12);
    EXPECT_EQ(words[0], 2);
    EXPECT_EQ(words[1], 103);
    EXPECT_EQ(words[2], 133);
    // The last-login button picks the first recent server again.
    page->onClickServerList(nullptr);
    panel->onResetWnd();
    kite::UiTestDriver::pressMenuItem(dynamic_cast<kite::MenuItem*>(findTag(panel, kOldServerTag)));
    EXPECT_EQ(QX_ServerList::m_nSelectServerid, 103);
    EXPECT_FALSE(page->existingServerList()->isVisible());
}

TEST_F(ServerPanelTest, WithoutARecentServerTheLastLoginNodeIsHidden) {
    QX_LayerFirstLogin* page = openPage();
    ASSERT_NE(page, nullptr);
    QX_LayerServerPanel* panel = page->getSceneServerList()->getPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getLastLoginNode()->isVisible());
    EXPECT_EQ(panel->numberOfCellsInTableView(panel->getZoneTable()), 0u);
    EXPECT_TRUE(panel->getContainer()->children().empty());
    // The last-login button does nothing then; the close button returns to the page.
    panel->onOldServerClicked(nullptr);
    EXPECT_TRUE(page->existingServerList()->isVisible());
    panel->onCloseClick(nullptr);
    EXPECT_FALSE(page->existingServerList()->isVisible());
    EXPECT_TRUE(page->getRootNode()->isVisible());
}

TEST_F(ServerPanelTest, ServerCellsColourTheirStatus) {
    struct Case {
        int status;
        const char* text;
        kite::Color3B colour;
    } cases[] = {{1, "维护", {166, 166, 166}}, {2, "新", {0, 255, 0}}, {0, "爆满", {255, 0, 0}}, {5, "爆满", {255, 0, 0}}};
    for (const Case& c : cases) {
        kite::RefPtr<QX_NodeServerInfo> cell(QX_NodeServerInfo::create("1区", "一服", c.status, 1));
        ASSERT_TRUE(cell);
        ASSERT_NE(cell->getStatusLabel(), nullptr);
        EXPECT_STREQ(cell->getStatusLabel()->string(), c.text);
        EXPECT_EQ(cell->getStatusLabel()->color().r, c.colour.r);
        EXPECT_EQ(cell->getStatusLabel()->color().g, c.colour.g);
        EXPECT_STREQ(cell->getZoneLabel()->string(), "1区");
    }
}

TEST_F(ServerPanelTest, SizesAreMeasuredOnce) {
    EXPECT_FLOAT_EQ(QX_NodeServerItem::getWndSize().width, kButtonW);
    kite::LayoutRegistry::getInstance()->unregisterLayout(QX_NodeServerItem::kLayoutFile);
    EXPECT_FLOAT_EQ(QX_NodeServerItem::getWndSize().width, kButtonW);
    EXPECT_FLOAT_EQ(QX_NodeServerZone::getWndSize().height, 40);
}
