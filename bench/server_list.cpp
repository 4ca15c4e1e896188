// Reading a server-list reply of 2,000 servers: the reply reader and initList
// (JSON, the server_list text, setSelectInfo with its recent-server file) beside
// jsoncpp's own parse of the same body.
#include <benchmark/benchmark.h>
#include <json/json.h>
#include <memory>
#include <stdlib.h>
#include <string>
#include <vector>

#include "QX_AccountReplies.h"
#include "QX_ServerList.h"
#include "kite/base/Log.h"
#include "kite/services/FileSystem.h"

namespace {

// A single JSON body is read in two ways, through QX_AccountReplies and QX_ServerList and by a
// bare jsoncpp parse. body() builds it on first use and, in the same step, silences the log and
// moves the writable path to a temporary folder, which is why the list benchmark calls it before
// asking for QX_ServerList.
std::string replyBody() {
    std::string servers;
    for (int i = 1; i <= 2000; ++i) {
        if (i > 1) servers += "\n";
        servers += std::to_string(i % 3) + ",服务器" + std::to_string(i) + "区," + std::to_string(i) + ",10.0." +
                   std::to_string(i / 256) + "." + std::to_string(i % 256) + "," + std::to_string(9000 + i);
    }
    Json::Value v;
    v["result"] = 0;
    v["login_history"] = "1,2,";
    v["server_list"] = servers;
    v["login_ticket"] = "0123456789abcdef";
    Json::StreamWriterBuilder w;
    w["indentation"] = "";
    return Json::writeString(w, v);
}

const std::string& body() {
    static const std::string b = [] {
        kite::setLogSilenced(true);
        std::string pattern = "/tmp/qx_bench_serverlist_XXXXXX";
        // mkdtemp writes the final name into its argument, so it needs a writable, zero-terminated
        // copy.
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        // Static, so that the exit handler, which captures nothing, can still reach the path.
        static std::string folder;
        if (mkdtemp(buf.data())) {
            folder = std::string(buf.data()) + "/";
            kite::FileSystem::getInstance()->setWritablePath(folder);
            atexit([] { kite::FileSystem::removeDirectory(folder); });
        }
        return replyBody();
    }();
    return b;
}

void BM_InitListOf2000Servers(benchmark::State& state) {
    const std::string& b = body();
    QX_ServerList* list = QX_ServerList::getInstance();
    for (auto _ : state) {
        QX_ListReply reply = QX_AccountReplies::readServerList(200, b);
        bool ok = list->initList(reply.json);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.size()));
}
BENCHMARK(BM_InitListOf2000Servers);

void BM_JsonParseOfTheSameBody(benchmark::State& state) {
    const std::string& b = body();
    Json::CharReaderBuilder builder;
    // Made outside the loop, so only parsing and the value's own lifetime are timed.
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    for (auto _ : state) {
        Json::Value v;
        std::string errors;
        bool ok = reader->parse(b.data(), b.data() + b.size(), &v, &errors);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.size()));
}
BENCHMARK(BM_JsonParseOfTheSameBody);

}  // namespace
