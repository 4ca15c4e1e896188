// Arbitrary bytes as a configuration table, plain and scrambled, through
// QX_XmlFile, its queries and the description-table and word-list readers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "QX_Aescypt.h"
#include "QX_DescriptionCommon.h"
#include "QX_XmlFile.h"
#include "QX_XmlNode.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/services/FileSystem.h"

namespace {

// Runs its setup once, on the first input, and gives the same folder to later ones. The atexit
// handler is a lambda without captures, so the path it removes has to be static; being built
// before the handler is registered, it is still alive when the handler runs.
std::string& dir() {
    static std::string d = [] {
        kite::setLogSilenced(true);
        char tmpl[] = "/tmp/qx_fuzz_xml_XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (made == nullptr) std::abort();
        std::string path = std::string(made) + "/";
        static std::string toRemove = path;
        std::atexit([] { kite::FileSystem::removeDirectory(toRemove); });
        kite::FileSystem::getInstance()->setResourceRoot(path);
        return path;
    }();
    return d;
}

// Goes down at most nine levels (depth 0 to 8) and takes the first 64 children of each node, so
// that a deep or wide input cannot take up the whole run.
void walk(QX_XmlItem* item, int depth) {
    kite::ObjectArray* children = item->getChilden();
    if (children == nullptr || depth > 8) return;
    for (unsigned int i = 0; i < children->count() && i < 64; ++i) {
        auto* n = dynamic_cast<QX_XmlNode*>(children->objectAtIndex(i));
        if (n == nullptr) continue;
        n->getAttributes();
        (void)n->queryAttributeByName("id")->intValue();
        (void)(*n)["item"];
        walk(n, depth + 1);
    }
}

void exercise(const char* name) {
    if (QX_XmlFile* f = QX_XmlFile::create(name)) {
        const char* paths[] = {"root|item", "root|item|sub", "a|b|c|d", "root", "|", ""};
        for (const char* p : paths) {
            kite::ObjectArray* out = kite::ObjectArray::create();
            f->queryNodesByName(p, out);
        }
        walk(f, 0);
    }
    kite::ObjectArray* first = kite::ObjectArray::create();
    QX_XmlFile::readNodesFromFile(name, "root|item|sub", first);
    QX_DescriptionCommon table;
    table.load(name);
    // One process runs many inputs, so autoreleased objects would pile up without this. Nothing
    // created above may be used after it.
    kite::AutoreleasePool::drain();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& d = dir();
    kite::FileSystem::writeFile(d + "plain.xml", data, size);
    exercise("plain.xml");
    kite::FileSystem::removeFile(d + "plain.xml");

    std::string scrambled(reinterpret_cast<const char*>(data), size);
    // Works on a copy, since the fuzzer's own bytes must not be changed.
    QX_Aescypt::scrambleBytes(reinterpret_cast<unsigned char*>(&scrambled[0]), scrambled.size());
    kite::FileSystem::writeFile(d + "s.cb", scrambled);
    // The folder holds s.cb and no s.xml, so this name reaches the data only through the scrambled
    // form.
    exercise("s.xml");
    kite::FileSystem::removeFile(d + "s.cb");
    return 0;
}
