// The recharge page and the gift page.
//
// The recharge page: made with 30 pay templates and the first-pay gift (its
// create builds the rows and redraws, building them again), then rebuilt on
// one pay push (10131, read by the player record first), against the same 31
// rows (the gift and 30 pay rows, taken apart once from a page) built by code
// into a scroll view. The gift page: redrawn over a shop of 500 goods (the
// buyable goods filtered and the table reloaded), against a hand-written
// table of 500 of the same cells reloaded. Declared-layout mode: every layout
// is built from its window's declaration.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchRatio.h"
#include "BenchRoot.h"
#include "CodeTree.h"
#include "QX_FirstPayTemplete.h"
#include "QX_MsgBuffer.h"
#include "QX_PayTemplete.h"
#include "QX_RoleData.h"
#include "QX_ShopGoodsItem.h"
#include "QX_ShopGoodsReward.h"
#include "QX_ShopInfo.h"
#include "QX_ShopIngots.h"
#include "QX_ShopMgr.h"
#include "QX_ShopPay.h"
#include "QX_VIPShopSubItem.h"
#include "SocketResponse.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutReader.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/HeadlessScreen.h"
#include "kite/ui/ScrollView.h"
#include "kite/ui/TableView.h"

namespace {

constexpr int kPays = 30;
constexpr int kGoods = 500;
constexpr unsigned short kGiftShop = 9000;

void writeFile(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

struct Root {
    std::string base;
    Root() {
        kite::setLogSilenced(true);
        char tmpl[] = "/tmp/qx_bench_pay_shop_XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (made == nullptr) std::abort();
        base = std::string(made) + "/";
        kite::FileSystem::createDirectory(base + "config/description");
        kite::FileSystem::createDirectory(base + "writable");
        writeFile(base + "config/description/config.xml", "<config><file path=\"shop_ID.xml\"/></config>\n");
        writeFile(base + "config/description/shop_ID.xml",
                  "<shop_ID><shop id=\"4\" shopid=\"9000\"/><shop id=\"5\" shopid=\"9001\"/></shop_ID>\n");
        qxbench::useResourceRoot(base, base + "writable/");
        kite::LayoutReader::setDeclaredLayoutMode(true);
        kite::HeadlessScreen::start();
    }
    ~Root() { kite::FileSystem::removeDirectory(base); }
};

void root() { static Root r; }

// 30 templates (every third with an open extra), five first-pay rewards, nothing paid.
void payList() {
    QX_RoleData* role = QX_RoleData::getInstance();
    role->setGoldPay(0);
    role->setPayInfoId(0);
    role->getPayTempleteArray()->removeAllObjects();
    role->getFirstPayArray()->removeAllObjects();
    for (int i = 0; i < kPays; ++i) {
        kite::RefPtr<QX_PayTemplete> pay = kite::RefPtr<QX_PayTemplete>::adopt(new QX_PayTemplete());
        pay->setID(2001 + i);
        pay->setGold(60 * (i + 1));
        pay->setPrice(6 * (i + 1));
        pay->setExtreward(i % 3 == 0 ? 30 : 0);
        role->getPayTempleteArray()->addObject(pay.get());
    }
    for (int k = 0; k < 5; ++k) {
        kite::RefPtr<QX_FirstPayTemplete> reward = kite::RefPtr<QX_FirstPayTemplete>::adopt(new QX_FirstPayTemplete());
        reward->setID(21001);
        reward->setNum(k + 1);
        reward->setType(1);
        role->getFirstPayArray()->addObject(reward.get());
    }
}

// The pay push as the socket client hands it over (a new cursor per reader).
kite::RefPtr<SocketResponse> payPush(unsigned int mask) {
    kite::RefPtr<SocketResponse> r = kite::RefPtr<SocketResponse>::adopt(new SocketResponse());
    QX_MsgBuffer* b = r->getMsgBuffer();
    b->writeU16(7);  // the frame: length after itself, flag, id, the mask
    b->writeU8(0);
    b->writeU16(10131);
    b->writeU32(mask);
    return r;
}

void deliver(kite::Object* owner, void (*handler)(kite::Object*, SocketResponse*), SocketResponse* r) {
    r->getMsgBuffer()->setReadPos(0);
    handler(owner, r);
}

void BM_RechargePage30(benchmark::State& state) {
    root();
    payList();
    kite::RefPtr<SocketResponse> push = payPush(1u << 1);
    for (auto _ : state) {
        kite::RefPtr<QX_ShopPay> page(QX_ShopPay::create());
        if (!page || page->getRows().size() != static_cast<size_t>(kPays) || page->getGiftRow() == nullptr) {
            state.SkipWithError("the page was not built");
            return;
        }
        deliver(QX_RoleData::getInstance(), [](kite::Object* o, SocketResponse* r) { static_cast<QX_RoleData*>(o)->onMsgRecv(nullptr, r); }, push.get());
        deliver(page.get(), [](kite::Object* o, SocketResponse* r) { static_cast<QX_ShopPay*>(o)->onMsgRecv(nullptr, r); }, push.get());
        benchmark::DoNotOptimize(page->getRows().size());
        page = nullptr;
        QX_RoleData::getInstance()->setPayInfoId(0);
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_RechargePage30)->Unit(benchmark::kMicrosecond);

// The baseline: the gift and the 30 rows, taken apart once, built by code into a scroll view.
void BM_PlainNodes31(benchmark::State& state) {
    root();
    payList();
    std::vector<qxbench::CodeNode> rows;
    kite::Size view;
    {
        kite::RefPtr<QX_ShopPay> page(QX_ShopPay::create());
        if (!page || page->getGiftRow() == nullptr || page->getScrollView() == nullptr) {
            state.SkipWithError("the page was not built");
            return;
        }
        view = page->getScrollView()->viewSize();
        rows.push_back(qxbench::capture(page->getGiftRow()));
        for (const auto& row : page->getRows()) rows.push_back(qxbench::capture(row.get()));
    }
    kite::AutoreleasePool::drain();
    std::vector<kite::Node*> members;
    for (auto _ : state) {
        kite::RefPtr<kite::ScrollView> scroll(kite::ScrollView::create(view));
        scroll->setDirection(kite::ScrollDirection::Vertical);
        float height = 0;
        for (const qxbench::CodeNode& recipe : rows) {
            members.clear();
            kite::Node* row = qxbench::build(recipe, &members, nullptr);
            scroll->container()->addChild(row);
            height += recipe.size.height;
        }
        scroll->setContentSize(kite::Size(view.width, height));
        benchmark::DoNotOptimize(scroll->container()->children().size());
        scroll = nullptr;
        kite::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_PlainNodes31)->Unit(benchmark::kMicrosecond);

// A gift shop of 500 goods, each with a limit of 5, none bought.
void giftShop() {
    QX_ShopMgr* mgr = QX_ShopMgr::getInstance();
    if (mgr->getShopInfoByID(kGiftShop) != nullptr) return;
    QX_ShopInfo* shop = QX_ShopInfo::create();
    shop->setShopID(kGiftShop);
    for (int i = 0; i < kGoods; ++i) {
        QX_ShopGoodsItem* goods = QX_ShopGoodsItem::create();
        goods->setGoodsID(static_cast<unsigned short>(50000 + i));
        goods->name = "礼包" + std::to_string(i);
        goods->setBuyNum(5);
        goods->setPrice(100 + i);
        goods->setCoinType(1);
        QX_ShopGoodsReward* reward = QX_ShopGoodsReward::create();
        reward->setRewardType(1);
        reward->setRewardValue(21001);
        goods->getRewards()->addObject(reward);
        mgr->addGoods(goods);
        shop->getGoods()->addObject(goods);
    }
    mgr->addShop(shop);
}

void BM_GiftPageRedraw500(benchmark::State& state) {
    root();
    giftShop();
    kite::RefPtr<QX_ShopIngots> page(QX_ShopIngots::create());
    if (!page || page->getBuyable().size() != static_cast<size_t>(kGoods) || page->getTable() == nullptr) {
        state.SkipWithError("the gift page lists no goods");
        return;
    }
    for (auto _ : state) {
        page->onResetWnd();
        benchmark::DoNotOptimize(page->getBuyable().size());
    }
}
BENCHMARK(BM_GiftPageRedraw500)->Unit(benchmark::kMicrosecond);

// The baseline: a hand-written table of 500 of the same cells, kept and refilled, reloaded.
void BM_PlainRows500(benchmark::State& state) {
    root();
    giftShop();
    kite::RefPtr<QX_ShopIngots> page(QX_ShopIngots::create());
    if (!page || page->getTable() == nullptr || page->getBuyable().empty()) {
        state.SkipWithError("the gift page lists no goods");
        return;
    }
    kite::RefPtr<qxbench::HandTable> rows = kite::RefPtr<qxbench::HandTable>::adopt(new qxbench::HandTable());
    rows->setRows(qxbench::captureRows(page->getTable()));
    rows->size = page->getCellSize();
    rows->count = kGoods;
    kite::RefPtr<kite::TableView> table(kite::TableView::create(rows.get(), page->getTable()->viewSize()));
    table->setDirection(kite::ScrollDirection::Vertical);
    table->reloadData();
    for (auto _ : state) {
        table->reloadData();
        benchmark::DoNotOptimize(rows->refilled);
    }
}
BENCHMARK(BM_PlainRows500)->Unit(benchmark::kMicrosecond);

}  // namespace

QX_BENCH_RATIO("recharge page of 30 templates and the gift, rebuilt once / 31 plain nodes", "BM_RechargePage30",
               "BM_PlainNodes31", 4.0);
QX_BENCH_RATIO("gift page redrawn over 500 goods / 500 plain rows reloaded", "BM_GiftPageRedraw500", "BM_PlainRows500",
               4.0);
