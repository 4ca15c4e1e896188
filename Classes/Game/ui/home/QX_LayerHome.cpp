/*
 * Loads the home layout, hands its holder nodes to the function registry and adds six publisher
 * buttons placed relative to the month card. The public node members are the link between these
 * steps: the layout fills them, the places table points at them, and the redraw walks them. A
 * level push travels through onMsgDeliver to onResetWnd, which asks the window inside each listed
 * holder to reset itself. A tap on a publisher button ends in openPublisherPage with that button's
 * page number. The constructor and destructor switch the chat button layer on and off under one
 * shared key.
 */
#include "QX_LayerHome.h"

#include "QX_FunctionMgr.h"
#include "QX_LayerChatMain.h"
#include "QX_LayerPublisherPage.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"

// Pairs each name used in the layout with the member that receives the node. The names are plain
// strings, so renaming one on only one side breaks the link without a compile error. The list is
// built on the first call and shared afterwards.
const kite::LayoutDeclaration& QX_LayerHome::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_LayerHome>()
                                                    .member("node_toy", &QX_LayerHome::node_toy)
                                                    .member("node_equip", &QX_LayerHome::node_equip)
                                                    .member("node_task", &QX_LayerHome::node_task)
                                                    .member("node_compose", &QX_LayerHome::node_compose)
                                                    .member("node_email", &QX_LayerHome::node_email)
                                                    .member("node_package", &QX_LayerHome::node_package)
                                                    .member("node_spriteroom", &QX_LayerHome::node_spriteroom)
                                                    .member("nodeVipPack", &QX_LayerHome::nodeVipPack)
                                                    .member("nodeCharge", &QX_LayerHome::nodeCharge)
                                                    .member("node_Achievement", &QX_LayerHome::node_Achievement)
                                                    .member("node_daily", &QX_LayerHome::node_daily)
                                                    .member("node_activety", &QX_LayerHome::node_activety)
                                                    .member("node_recoveryenergy", &QX_LayerHome::node_recoveryenergy)
                                                    .member("node_changecoin", &QX_LayerHome::node_changecoin)
                                                    .member("node_Pic", &QX_LayerHome::node_Pic)
                                                    .member("node_shop", &QX_LayerHome::node_shop)
                                                    .member("node_spriteAprCard", &QX_LayerHome::node_spriteAprCard)
                                                    .member("node_gift", &QX_LayerHome::node_gift)
                                                    .member("node_spriteking", &QX_LayerHome::node_spriteking)
                                                    .member("ttf_FightPower", &QX_LayerHome::ttf_FightPower)
                                                    .build();
    return decl;
}

QX_LayerHome::QX_LayerHome() {
    setShowRoleInfoPanel(true);
    replies_.start();
    // Done here rather than in init, so that the destructor's matching call with the same key
    // balances it even when init fails.
    QX_LayerChatMain::SetChatMainVisible(true, kChatKey);
}

QX_LayerHome::~QX_LayerHome() {
    QX_LayerChatMain::SetChatMainVisible(false, kChatKey);
}

bool QX_LayerHome::init() {
    if (!QX_FunctionMainWnd::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    // Runs only after the layout has loaded, so a failed load leaves the existing children alone.
    removeAllChildren(true);
    addChild(root);
    // At this point initFunctions has not run yet, so this pass reaches only windows that are
    // already in the holders, not the entrances bound below.
    onResetWnd();

    // The publisher buttons beside the month card.
    kite::Point p;
    // The card's position is relative to its own parent, while the menus become children of this
    // window, so the point is converted before the offsets are added.
    if (node_spriteAprCard && node_spriteAprCard->parent())
        p = node_spriteAprCard->parent()->toWorldSpace(node_spriteAprCard->position());
    // Offsets and handlers share one index. With the card at (200, 300), index 0 puts page 1 at
    // (320, 300) and index 4 puts page 5 at (200, 180), straight below the card.
    static const float kOffsets[6][2] = {{120, 0}, {240, 0}, {360, 0}, {480, 0}, {0, -120}, {120, -120}};
    const kite::ObjectHandler handlers[6] = {
        KITE_OBJECT_CALL(QX_LayerHome::onPublisher1), KITE_OBJECT_CALL(QX_LayerHome::onPublisher2),
        KITE_OBJECT_CALL(QX_LayerHome::onPublisher3), KITE_OBJECT_CALL(QX_LayerHome::onPublisher4),
        KITE_OBJECT_CALL(QX_LayerHome::onPublisher5), KITE_OBJECT_CALL(QX_LayerHome::onPublisher6)};
    for (int i = 0; i < 6; ++i) {
        kite::MenuItem* item = kite::MenuItem::create(this, handlers[i]);
        item->setContentSize(kite::Size(100, 100));
        kite::Menu* menu = kite::Menu::createWithItems({item});
        menu->setPosition(kite::Point(p.x + kOffsets[i][0], p.y + kOffsets[i][1]));
        addChild(menu);
        publisherMenus_.emplace_back(menu);
    }
    initFunctions();
    return true;
}

// Stores pointers to members, not nodes, so one static table serves every home window; the caller
// applies an entry to an instance with this->*holder. The scene's log walks the same table, so an
// entrance added here is bound and logged together.
const std::vector<QX_LayerHome::Place>& QX_LayerHome::places() {
    static const std::vector<Place> table = {
        {203, "node_toy", &QX_LayerHome::node_toy},
        {202, "node_equip", &QX_LayerHome::node_equip},
        {208, "node_task", &QX_LayerHome::node_task},
        {201, "node_compose", &QX_LayerHome::node_compose},
        {105, "node_email", &QX_LayerHome::node_email},
        {305, "node_package", &QX_LayerHome::node_package},
        {204, "node_spriteroom", &QX_LayerHome::node_spriteroom},
        {104, "nodeVipPack", &QX_LayerHome::nodeVipPack},
        {103, "nodeCharge", &QX_LayerHome::nodeCharge},
        {206, "node_Achievement", &QX_LayerHome::node_Achievement},
        {101, "node_daily", &QX_LayerHome::node_daily},
        {102, "node_activety", &QX_LayerHome::node_activety},
        {107, "node_recoveryenergy", &QX_LayerHome::node_recoveryenergy},
        {108, "node_changecoin", &QX_LayerHome::node_changecoin},
        {106, "node_Pic", &QX_LayerHome::node_Pic},
        {210, "node_shop", &QX_LayerHome::node_shop},
        {111, "node_spriteAprCard", &QX_LayerHome::node_spriteAprCard},
        {110, "node_gift", &QX_LayerHome::node_gift}};
    return table;
}

bool QX_LayerHome::initFunctions() {
    QX_FunctionMgr* functions = QX_FunctionMgr::getInstance();
    // Needs the layout to be loaded first, because the holders are read at the moment of binding.
    for (const Place& place : places())
        functions->bindEntry2Target(static_cast<unsigned int>(place.type), (this->*place.holder).get());
    return true;
}

void QX_LayerHome::updateNode(kite::Node* node) {
    // Only the first child counts as the entrance. A null or empty holder, or a first child that
    // is not a QX_ResWindow, is passed over silently.
    if (node == nullptr || node->children().empty()) return;
    if (QX_ResWindow* window = dynamic_cast<QX_ResWindow*>(node->children().front())) window->onResetWnd();
}

void QX_LayerHome::onResetWnd() {
    // Holders may be null or empty here, since updateNode filters them. A holder left out of this
    // list is not redrawn by a level push.
    for (kite::Node* node : {node_task.get(), node_compose.get(), node_toy.get(), node_equip.get(), node_email.get(),
                             node_gift.get(), node_shop.get(), nodeVipPack.get(), nodeCharge.get(),
                             node_Achievement.get(), node_daily.get(), node_activety.get(),
                             node_recoveryenergy.get(), node_changecoin.get(), node_Pic.get(),
                             node_spriteking.get(), node_spriteAprCard.get()})
        updateNode(node);
}

void QX_LayerHome::onMsgDeliver(int, QX_MsgBuffer*) { onResetWnd(); }

void QX_LayerHome::openPublisherPage(int page) {
    kite::Director* director = kite::Director::existing();
    kite::Scene* scene = director ? director->runningScene() : nullptr;
    QX_LayerPublisherPage* window = QX_LayerPublisherPage::create(page);
    // Covers both a missing director, which leaves scene null, and a page that could not be made;
    // nothing is shown in either case.
    if (scene == nullptr || window == nullptr) return;
    const kite::Size size = director->winSize();
    // Half the difference between screen and window on each axis: a 600 x 400 page on a 960 x 640
    // screen goes to (180, 120).
    window->setPosition(kite::Point(size.width / 2 - window->contentSize().width / 2,
                                    size.height / 2 - window->contentSize().height / 2));
    window->setTag(QX_LayerPublisherPage::kTag);
    scene->addChild(window, QX_LayerPublisherPage::kZ);
}
