// The shop manager: its tables (a catalogue of 2 000 goods and 50 shops
// listing them) read into records, against libxml2 parsing the same two
// files; a purchase-count reply (10702) of 1 000 and of 16 000 triples over
// those goods; and the gift badge's count over a shop of 2 000 goods, against
// a plain loop over the same records' counts.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <libxml/parser.h>
#include <string>
#include <unistd.h>

#include "BenchRatio.h"
#include "BenchRoot.h"
#include "QX_MsgBuffer.h"
#include "QX_ShopGoodsItem.h"
#include "QX_ShopInfo.h"
#include "QX_ShopMgr.h"
#include "QX_XmlReader.h"
#include "SocketResponse.h"
#include "kite/base/Log.h"
#include "kite/base/Singletons.h"

namespace {

// A goods table and a shop table are generated once into a temporary folder, then QX_ShopMgr is
// timed loading them, taking in a purchase-count reply and counting the goods behind a badge.
// Every benchmark goes through root() first, directly or by way of giftShop, because it writes the
// files and points the engine at them. The manager's benchmarks end by resetting the singletons,
// so the next one starts with a new manager and needs the resource root set again.
constexpr int kGoods = 2000;
constexpr int kShops = 50;
// The division has to be exact, here 40, or the goods left over would be listed in no shop.
constexpr int kPerShop = kGoods / kShops;

struct Root {
    std::string dir;
};

std::string goodsTable() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<goods>\n";
    // snprintf cuts a row at 511 bytes, so a longer row needs a larger buffer to stay well-formed.
    char row[512];
    // Ids start at 1. Good 6 gets star 2, money type 1, price 60 and VIP level 2; its BuyNum is 5,
    // as for all multiples of three, while the others get -1, which the plain loop below takes as
    // no limit.
    for (int i = 1; i <= kGoods; ++i) {
        std::snprintf(row, sizeof row,
                      "  <GoodsItem GoodsID=\"%d\" GoodsName=\"商品%d\" GoodsDescription=\"一段商品描述 %d\" "
                      "GoodsIcon=\"goods_%d.png\" Star=\"%d\" BuyNum=\"%d\" MoneyType=\"%d\" Price=\"%d\" "
                      "needVipLevel=\"%d\">\n    <Reward RewardType=\"1\" RewardValue=\"%d\" BuyNumOnce=\"1\" "
                      "level=\"1\" Ranking=\"0\"/>\n  </GoodsItem>\n",
                      i, i, i, i, i % 5 + 1, i % 3 ? -1 : 5, i % 3 + 1, 10 * i, i % 4, 20000 + i);
        xml += row;
    }
    return xml + "</goods>\n";
}

std::string shopTable() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<shops>\n";
    for (int s = 1; s <= kShops; ++s) {
        xml += "  <ShopItem ShopId=\"" + std::to_string(s) + "\" ShopName=\"商店" + std::to_string(s) + "\">\n";
        // Shop s lists goods (s - 1) * 40 + 1 to s * 40, so shop 2 has 41 to 80. buyNumReply works
        // out a good's shop from the same layout, so the two must change together.
        for (int g = 0; g < kPerShop; ++g)
            xml += "    <GoodsID>" + std::to_string((s - 1) * kPerShop + g + 1) + "</GoodsID>\n";
        xml += "  </ShopItem>\n";
    }
    return xml + "</shops>\n";
}

// A file that cannot be opened is skipped silently; BM_ShopMgrTables notices missing tables by its
// counts.
void writeFile(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

const Root& root() {
    // The static's initializer runs once per process, so later calls reuse the folder and its
    // files and only set the resource root again.
    static Root r = [] {
        Root r;
        kite::setLogSilenced(true);
        char tmpl[] = "/tmp/qx_bench_shop_XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (made == nullptr) return r;
        r.dir = std::string(made) + "/";
        static std::string toRemove = r.dir;
        std::atexit([] { kite::FileSystem::removeDirectory(toRemove); });
        kite::FileSystem::createDirectory(r.dir + "config/shop");
        kite::FileSystem::createDirectory(r.dir + "config/description");
        kite::FileSystem::createDirectory(r.dir + "writable");
        writeFile(r.dir + "config/shop/goods.xml", goodsTable());
        writeFile(r.dir + "config/shop/shop.xml", shopTable());
        writeFile(r.dir + "config/description/config.xml", "<config><file path=\"shop_ID.xml\"/></config>\n");
        // Ties row 4 to shop 9000, the pair that giftShop and the badge's count depend on.
        writeFile(r.dir + "config/description/shop_ID.xml", "<shop_ID><shop id=\"4\" shopid=\"9000\"/></shop_ID>\n");
        return r;
    }();
    qxbench::useResourceRoot(r.dir, r.dir + "writable/");  // again after every reset of the engine
    return r;
}

void BM_Libxml2ParseShopTables(benchmark::State& state) {
    const std::string goods = root().dir + "config/shop/goods.xml";
    const std::string shops = root().dir + "config/shop/shop.xml";
    for (auto _ : state) {
        // Uses the parse options of QX_XmlReader, so that the baseline is not parsing under
        // different rules.
        xmlDoc* a = xmlReadFile(goods.c_str(), "UTF-8", QX_XmlReader::parseOptions());
        xmlDoc* b = xmlReadFile(shops.c_str(), "UTF-8", QX_XmlReader::parseOptions());
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        xmlFreeDoc(a);
        xmlFreeDoc(b);
    }
}
BENCHMARK(BM_Libxml2ParseShopTables)->Unit(benchmark::kMillisecond);

// Made and ended: both tables read into records, the berry shop added, the records let go.
void BM_ShopMgrTables(benchmark::State& state) {
    root();
    for (auto _ : state) {
        QX_ShopMgr* mgr = QX_ShopMgr::getInstance();
        benchmark::DoNotOptimize(mgr->getShops()->count());
        // Ending the manager in each pass makes the next getInstance build a new one; otherwise
        // only the first pass would load anything.
        QX_ShopMgr::destroyInstance();
        kite::AutoreleasePool::drain();  // as the frame after loading does
    }
    QX_ShopMgr* mgr = QX_ShopMgr::getInstance();
    // Checked after the loop, outside the timing. The one shop beyond kShops is the berry shop.
    if (mgr->getGoods()->count() != kGoods || mgr->getShops()->count() != kShops + 1)
        state.SkipWithError(("the tables were not read whole: " + std::to_string(mgr->getGoods()->count()) + " goods, " +
                             std::to_string(mgr->getShops()->count()) + " shops")
                                .c_str());
    kite::Singletons::resetAll();
}
BENCHMARK(BM_ShopMgrTables)->Unit(benchmark::kMillisecond);

QX_BENCH_RATIO("shop tables read / libxml2 parse", "BM_ShopMgrTables", "BM_Libxml2ParseShopTables", 1.2);

// A 10702 of n triples naming goods of the 50 shops in turn.
kite::RefPtr<SocketResponse> buyNumReply(int n) {
    kite::RefPtr<SocketResponse> r = kite::RefPtr<SocketResponse>::adopt(new SocketResponse());
    QX_MsgBuffer* b = r->getMsgBuffer();
    b->WriteBegin();
    b->writeU8(0);
    b->writeU16(10702);
    // The count field has 16 bits, so n may not exceed 65535.
    b->writeU16(static_cast<unsigned short>(n));
    for (int i = 0; i < n; ++i) {
        // 7919 shares no factor with 2000, so any 2000 successive values of i name each good once:
        // 1000 triples name 1000 different goods, and 16000 name each good eight times. For i = 1
        // the index is 1919, giving shop 48 and good 1920. The largest product, about 127 million,
        // fits an int.
        const int goods = (i * 7919) % kGoods;  // spread over the catalogue
        b->writeU16(static_cast<unsigned short>(goods / kPerShop + 1));
        b->writeU16(static_cast<unsigned short>(goods + 1));
        b->writeU16(static_cast<unsigned short>(i % 5));
    }
    b->WriteEnd();
    return r;
}

void BM_BuyNumReply(benchmark::State& state) {
    root();
    const int n = static_cast<int>(state.range(0));
    QX_ShopMgr* mgr = QX_ShopMgr::getInstance();
    kite::RefPtr<SocketResponse> reply = buyNumReply(n);
    for (auto _ : state) {
        // The same reply is handed over in every pass, so its read position must go back to the
        // start each time.
        reply->getMsgBuffer()->setReadPos(0);
        mgr->onMsgRecv(nullptr, reply.get());
        benchmark::DoNotOptimize(mgr->getGoods());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * n);
    kite::Singletons::resetAll();
}
BENCHMARK(BM_BuyNumReply)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);

QX_BENCH_RATIO("10702 of 16 000 triples / of 1 000 (16x the work)", "BM_BuyNumReply/16000", "BM_BuyNumReply/1000",
               20.0);

// One shop of the whole catalogue, named by row 4 of "shop_ID.xml".
QX_ShopMgr* giftShop() {
    root();
    QX_ShopMgr* mgr = QX_ShopMgr::getInstance();
    // The shop is added only when absent, so calling this again on a live manager does not list it
    // twice.
    if (mgr->getShopInfoByID(9000) == nullptr) {
        QX_ShopInfo* shop = QX_ShopInfo::create();
        shop->setShopID(9000);
        for (unsigned int i = 0; i < mgr->getGoods()->count(); ++i) shop->getGoods()->addObject(mgr->getGoods()->objectAtIndex(i));
        mgr->addShop(shop);
    }
    return mgr;
}

void BM_GiftBadge(benchmark::State& state) {
    QX_ShopMgr* mgr = giftShop();
    for (auto _ : state) benchmark::DoNotOptimize(mgr->getShopCanBuyCount(4));
    // A count of zero would mean the badge was timed with nothing to find, so the run is marked as
    // failed.
    if (mgr->getShopCanBuyCount(4) == 0) state.SkipWithError("no goods counted");
    kite::Singletons::resetAll();
}
BENCHMARK(BM_GiftBadge)->Unit(benchmark::kMicrosecond);

// The same records' counts walked by a plain loop (the VIP level known).
void BM_PlainCountLoop(benchmark::State& state) {
    QX_ShopMgr* mgr = giftShop();
    kite::ObjectArray* goods = mgr->getShopInfoByID(9000)->getGoods();
    const int vip = 0;
    for (auto _ : state) {
        int n = 0;
        for (unsigned int i = 0, count = goods->count(); i < count; ++i) {
            auto* g = static_cast<QX_ShopGoodsItem*>(goods->objectAtIndex(i));
            // A good counts when its VIP limit is met and it is either unlimited or bought fewer
            // times than allowed: with a limit of 5, four purchases still count and five do not.
            // The table gives needVipLevel 0 to every fourth good, 500 of the 2000.
            if (g->getVipLimit() <= vip && (g->getBuyNum() == -1 || g->getRealBuyNum() < g->getBuyNum())) ++n;
        }
        benchmark::DoNotOptimize(n);
    }
    kite::Singletons::resetAll();
}
BENCHMARK(BM_PlainCountLoop)->Unit(benchmark::kMicrosecond);

QX_BENCH_RATIO("gift badge / plain loop over the counts", "BM_GiftBadge", "BM_PlainCountLoop", 2.0);

}  // namespace
