// Loading configuration tables through QX_XmlFile against libxml2 parsing the
// same bytes by itself: the shipped fixture tables and a generated table of
// 40,000 rows, plain and scrambled. The goal is QX_XmlFile within 1.2x of the
// libxml2 parse. A second pair also reads one attribute of every row, the way
// a configuration reader walks a table.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <libxml/parser.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchRatio.h"
#include "QX_Aescypt.h"
#include "QX_XmlFile.h"
#include "QX_XmlNode.h"
#include "QX_XmlReader.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/services/FileSystem.h"

namespace {

const int kRows = 40000;

// fixtures and fixtureFiles run in parallel: the same index means the same table, and an entry is
// added to both or to neither.
struct Tables {
    std::string dir;                   // with a trailing '/'
    size_t bigBytes = 0;
    std::vector<std::string> fixtures; // plain paths of the fixture tables, as the game names them
    std::vector<std::string> fixtureFiles;  // the files libxml2 parses for them (plain bytes)
};

// Row 137 gets level 37, quality 17 and icon/pet_00137.png. The longest row stays under 140 bytes,
// well within the buffer.
std::string bigTable() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<items>\n";
    char row[256];
    for (int i = 0; i < kRows; ++i) {
        std::snprintf(row, sizeof row,
                      "  <item id=\"%d\" name=\"宠物%d\" level=\"%d\" quality=\"%d\" icon=\"icon/pet_%05d.png\" "
                      "des=\"一段描述文字 number %d\"/>\n",
                      i, i, i % 100, i % 30, i, i);
        xml += row;
    }
    xml += "</items>\n";
    return xml;
}

// Prepares the files once, on first use. It also points the resource root at the temporary folder,
// so short names such as "big.xml" resolve only after this has been called.
const Tables& tables() {
    static Tables t = [] {
        Tables t;
        kite::setLogSilenced(true);
        char tmpl[] = "/tmp/qx_bench_xml_XXXXXX";
        const char* made = mkdtemp(tmpl);
        // Without a folder the tables stay empty: no directory, zero bytes and no fixtures.
        if (made == nullptr) return t;
        t.dir = std::string(made) + "/";
        // Must outlive the exit handler, which it does by being constructed before the handler is
        // registered.
        static std::string toRemove = t.dir;
        std::atexit([] { kite::FileSystem::removeDirectory(toRemove); });
        std::string big = bigTable();
        t.bigBytes = big.size();
        kite::FileSystem::writeFile(t.dir + "big.xml", big);
        // Scrambling works in place, so it is done on a copy and big keeps its plain bytes. The
        // length does not change, which lets bigBytes serve for both forms.
        std::string scrambled = big;
        QX_Aescypt::scrambleBytes(reinterpret_cast<unsigned char*>(&scrambled[0]), scrambled.size());
        // Saved only under the scrambled name; the benchmark asks for "bigs.xml" and relies on
        // QX_XmlFile to find this sibling.
        kite::FileSystem::writeFile(t.dir + "bigs.cb", scrambled);
        kite::FileSystem::getInstance()->setResourceRoot(t.dir);

        // The shipped fixture tables, descrambled once for the libxml2 side.
        std::string src = __FILE__;
        // Found relative to this source file. The names below start with "config/" as well, so
        // that folder appears twice in the full path.
        std::string fixtures = src.substr(0, src.find_last_of('/')) + "/../tests/fixtures/config/";
        const char* names[] = {"config/description/config.xml", "config/description/BGM.xml",
                               "config/description/popup_message.xml", "config/dirtywords.xml"};
        for (const char* n : names) {
            std::string plain = fixtures + n;
            std::string cb = QX_XmlReader::scrambledSibling(plain);
            std::vector<unsigned char> data;
            // The scrambled sibling is preferred and the plain file is the fallback. A table with
            // neither is skipped on both sides.
            if (kite::FileSystem::readFile(cb, data)) {
                QX_Aescypt::descrambleBytes(data.data(), data.size());
            } else if (!kite::FileSystem::readFile(plain, data)) {
                continue;
            }
            // Numbered by the tables found so far, so a skipped one leaves no gap: if the second
            // is absent, the third becomes fixture_1.xml.
            std::string copy = t.dir + "fixture_" + std::to_string(t.fixtureFiles.size()) + ".xml";
            kite::FileSystem::writeFile(copy, data.data(), data.size());
            t.fixtures.push_back(plain);
            t.fixtureFiles.push_back(copy);
        }
        return t;
    }();
    return t;
}

// Uses the parse options of QX_XmlReader, so both sides ask libxml2 for the same work. The caller
// frees the document.
xmlDoc* libxmlParse(const std::string& path) {
    return xmlReadFile(path.c_str(), "UTF-8", QX_XmlReader::parseOptions());
}

void BM_Libxml2Parse_Big(benchmark::State& state) {
    const std::string path = tables().dir + "big.xml";
    for (auto _ : state) {
        xmlDoc* doc = libxmlParse(path);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * tables().bigBytes));
}
BENCHMARK(BM_Libxml2Parse_Big)->Unit(benchmark::kMillisecond);

// The name is resolved through the resource root, so tables() has to run before the loop.
void loadThroughXmlFile(benchmark::State& state, const char* name) {
    tables();
    for (auto _ : state) {
        QX_XmlFile* f = QX_XmlFile::create(name);
        if (f == nullptr) state.SkipWithError("table not read");
        benchmark::DoNotOptimize(f);
        // Lets the table go inside the timed loop, matching the xmlFreeDoc on the libxml2 side,
        // and keeps tables from piling up over the iterations.
        kite::AutoreleasePool::drain();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * tables().bigBytes));
}

void BM_XmlFile_BigPlain(benchmark::State& state) { loadThroughXmlFile(state, "big.xml"); }
BENCHMARK(BM_XmlFile_BigPlain)->Unit(benchmark::kMillisecond);

void BM_XmlFile_BigScrambled(benchmark::State& state) { loadThroughXmlFile(state, "bigs.xml"); }
BENCHMARK(BM_XmlFile_BigScrambled)->Unit(benchmark::kMillisecond);

// Parse and read the id of every row.
void BM_Libxml2ParseAndWalk_Big(benchmark::State& state) {
    const std::string path = tables().dir + "big.xml";
    for (auto _ : state) {
        xmlDoc* doc = libxmlParse(path);
        long sum = 0;
        for (xmlNode* n = xmlDocGetRootElement(doc)->children; n; n = n->next) {
            // The line breaks and indentation between rows can appear as text nodes, which have no
            // attributes.
            if (n->type != XML_ELEMENT_NODE) continue;
            // xmlGetProp returns a new copy of the value, to be released with xmlFree.
            xmlChar* id = xmlGetProp(n, BAD_CAST "id");
            sum += std::atoi(reinterpret_cast<const char*>(id));
            xmlFree(id);
        }
        benchmark::DoNotOptimize(sum);
        xmlFreeDoc(doc);
    }
}
BENCHMARK(BM_Libxml2ParseAndWalk_Big)->Unit(benchmark::kMillisecond);

// The counterpart of the libxml2 walk: load, collect the rows, read each id. The ids add up to
// 40,000 * 39,999 / 2 = 799,980,000, which fits even a 32-bit long.
void queryAll(benchmark::State& state, const char* name) {
    tables();
    for (auto _ : state) {
        QX_XmlFile* f = QX_XmlFile::create(name);
        kite::ObjectArray* rows = kite::ObjectArray::create();
        // The null test comes first, so no query is made on a table that failed to load; rows is
        // then empty and the loop below does nothing.
        if (f == nullptr || !f->queryNodesByName("items|item", rows)) state.SkipWithError("no rows");
        long sum = 0;
        for (unsigned int i = 0; i < rows->count(); ++i) {
            sum += static_cast<QX_XmlNode*>(rows->objectAtIndex(i))->queryAttributeByName("id")->intValue();
        }
        benchmark::DoNotOptimize(sum);
        kite::AutoreleasePool::drain();
    }
}

void BM_XmlFileQueryAll_BigPlain(benchmark::State& state) { queryAll(state, "big.xml"); }
BENCHMARK(BM_XmlFileQueryAll_BigPlain)->Unit(benchmark::kMillisecond);

void BM_XmlFileQueryAll_BigScrambled(benchmark::State& state) { queryAll(state, "bigs.xml"); }
BENCHMARK(BM_XmlFileQueryAll_BigScrambled)->Unit(benchmark::kMillisecond);

// The names must match the registered functions. 1.2 is the goal stated at the top.
QX_BENCH_RATIO("table load + walk / libxml2 parse + walk", "BM_XmlFileQueryAll_BigPlain",
               "BM_Libxml2ParseAndWalk_Big", 1.2);
// The libxml2 side still reads the plain file, so this ratio includes the cost of descrambling.
QX_BENCH_RATIO("scrambled table load + walk / libxml2 + walk", "BM_XmlFileQueryAll_BigScrambled",
               "BM_Libxml2ParseAndWalk_Big", 0);
QX_BENCH_RATIO("table load / libxml2 parse", "BM_XmlFile_BigPlain", "BM_Libxml2Parse_Big", 1.2);

void BM_Libxml2Parse_Fixtures(benchmark::State& state) {
    const Tables& t = tables();
    for (auto _ : state) {
        for (const std::string& path : t.fixtureFiles) {
            xmlDoc* doc = libxmlParse(path);
            benchmark::DoNotOptimize(doc);
            xmlFreeDoc(doc);
        }
    }
    // Reported by both fixture benchmarks, so it shows whether they covered the same number of
    // tables.
    state.counters["tables"] = static_cast<double>(t.fixtureFiles.size());
}
BENCHMARK(BM_Libxml2Parse_Fixtures)->Unit(benchmark::kMicrosecond);

// Is given the plain paths, so finding and descrambling a scrambled sibling counts in its time,
// while libxml2 parses copies descrambled beforehand.
void BM_XmlFile_Fixtures(benchmark::State& state) {
    const Tables& t = tables();
    for (auto _ : state) {
        for (const std::string& path : t.fixtures) {
            QX_XmlFile* f = QX_XmlFile::create(path.c_str());
            if (f == nullptr) state.SkipWithError("fixture not read");
            benchmark::DoNotOptimize(f);
        }
        kite::AutoreleasePool::drain();
    }
    state.counters["tables"] = static_cast<double>(t.fixtures.size());
}
BENCHMARK(BM_XmlFile_Fixtures)->Unit(benchmark::kMicrosecond);

}  // namespace
