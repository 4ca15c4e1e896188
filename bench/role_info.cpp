// Reading a full role info reply (10102) into the player record against
// copying the same bytes.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchRoot.h"
#include "QX_MsgBuffer.h"
#include "QX_RoleData.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"
#include "kite/base/Singletons.h"
#include "kite/services/FileSystem.h"
#include "kite/services/SettingsStore.h"

namespace {

// One binary payload is built and read over and over into QX_RoleData, with a memcpy of the same
// bytes as the yardstick. Tables first prepares a temporary folder, a pay list and a stored user
// name, and takes them down when the benchmark function returns. The amounts here serve twice, at
// the tail of the payload and in reverse order in the pay list, so both hold the same twelve
// values.
const unsigned short kAmounts[12] = {60, 300, 980, 1980, 3280, 6480, 120, 680, 1280, 2580, 4880, 9980};

// The length is in bytes and leaves out the terminating zero.
void text(QX_MsgBuffer& b, const char* t) { b.Write(t, static_cast<unsigned int>(std::strlen(t))); }

// A role info payload as the server sends it: realistic texts, 12 pay amounts.
void writeRoleInfo(QX_MsgBuffer& b) {
    // The payload carries no field names, so the order and width of these writes are the format
    // itself; changing one width shifts everything after it.
    b.writeU32(1234567);
    text(b, "青禾镇的林野");
    b.writeU8(1);
    text(b, "立志成为最强的训练师, 和伙伴们一起走遍每一个地区!");
    b.writeU32(88);
    b.writeU16(42);
    b.WriteUINT64(987654321ULL);
    for (unsigned int v : {1234567u, 8888u, 3200u, 150u, 45000u}) b.writeU32(v);
    b.writeU8(9);
    b.writeU32(64800);
    b.writeU16(180);
    b.writeU16(3);
    b.writeU32(1700000000);
    b.writeU8(12);
    b.writeU32(1700000100);
    for (unsigned char v : {8, 5, 3, 2, 4, 1, 1, 0}) b.writeU8(v);
    for (unsigned short v : {2, 1, 1, 4}) b.writeU16(v);
    b.writeU8(3);
    b.writeU32(1700000200);
    b.writeU32(1700000300);
    b.writeU16(12);
    b.writeU16(2);
    b.writeU32(1699999999);
    b.writeU32(10012345);
    b.writeU32(0x2F);
    b.writeU8(1);
    b.writeU8(0);
    b.writeU32(0);
    // This count must equal the length of kAmounts, whose entries follow as 16-bit values.
    b.writeU16(12);
    for (unsigned short a : kAmounts) b.writeU16(a);
}

// A resource root with a pay list of the 12 amounts, and a writable folder.
struct Tables {
    std::string base;
    Tables() {
        kite::setLogSilenced(true);
        char tmpl[] = "/tmp/qx_bench_role_XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (made == nullptr) std::abort();
        base = std::string(made) + "/";
        kite::FileSystem::createDirectory(base + "res/config/shop");
        std::ofstream pay(base + "res/config/shop/paylist.xml");
        pay << "<paylist>\n";
        // The list runs opposite to the payload: id 1 gets kAmounts[11], so gold 9980 and price
        // 998.
        for (int i = 0; i < 12; ++i)
            pay << "  <pay id=\"" << i + 1 << "\" icon=\"pay_" << i << ".png\" gold=\"" << kAmounts[11 - i]
                << "\" bonus=\"10\" price=\"" << kAmounts[11 - i] / 10 << "\"/>\n";
        pay << "</paylist>\n";
        // Closing flushes the list to disk before the resource root is pointed at it.
        pay.close();
        qxbench::useResourceRoot(base + "res/", base + "writable/");
        kite::SettingsStore::getInstance()->setStringForKey("UserName", "青禾镇的林野");
    }
    ~Tables() {
        // The record goes before the engine's singletons, and the folder last, once its users are
        // gone.
        QX_RoleData::destroyInstance();
        kite::Singletons::resetAll();
        kite::FileSystem::removeDirectory(base);
    }
};

void BM_RecvRoleInfo(benchmark::State& state) {
    Tables tables;
    QX_MsgBuffer payload;
    writeRoleInfo(payload);
    QX_RoleData* role = QX_RoleData::getInstance();
    for (auto _ : state) {
        // Reading moves the position, so without this rewind the second pass would start where the
        // first one ended.
        payload.setReadPos(0);
        benchmark::DoNotOptimize(role->recvrole_info(&payload));
    }
    if (role->getPayTempleteArray()->count() != 12) state.SkipWithError("the pay list was not read");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(payload.size()));
}
BENCHMARK(BM_RecvRoleInfo);

void BM_CopyRoleInfoBytes(benchmark::State& state) {
    QX_MsgBuffer payload;
    writeRoleInfo(payload);
    std::vector<unsigned char> out(payload.size());
    for (auto _ : state) {
        std::memcpy(out.data(), payload.data(), payload.size());
        benchmark::DoNotOptimize(out.data());
        // Makes the compiler treat the copied bytes as observed, so the copy is kept in every
        // pass.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(payload.size()));
}
BENCHMARK(BM_CopyRoleInfoBytes);

}  // namespace
