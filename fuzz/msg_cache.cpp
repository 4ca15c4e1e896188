// Arbitrary bytes as the private-chat cache file: scrambled as the cache writes
// it, read through QX_SaveMsgFile<QX_ChatData>::create, written back and read
// again. At most 50 records come back, and what was written reads back whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzFolder.h"
#include "QX_Aescypt.h"
#include "QX_ChatData.h"
#include "QX_SaveMsgFile.h"
#include "QX_SaveMsgText.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/services/FileSystem.h"

namespace {

typedef QX_SaveMsgFile<QX_ChatData> ChatFile;
constexpr unsigned int kOwner = 4242;

// The static's initializer runs once per process, so every input shares one folder and overwrites
// the same file in it.
void useOwnFolder() {
    static bool done = [] {
        kite::setLogSilenced(true);
        const std::string writable = qxfuzz::makeOwnFolder("qx_fuzz_msg_cache_");
        if (writable.empty()) std::abort();
        kite::FileSystem::getInstance()->setWritablePath(writable);
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    useOwnFolder();
    const std::string path = ChatFile::pathOf(kOwner, 0);
    kite::FileSystem::createDirectory(ChatFile::folderOf(kOwner));
    // The input is const and scrambling works in place, so it needs a copy of its own.
    std::vector<unsigned char> bytes(data, data + size);
    QX_Aescypt::scrambleBytes(bytes.data(), bytes.size());
    if (!kite::FileSystem::writeFile(path, bytes.data(), bytes.size())) std::abort();
    {
        kite::RefPtr<ChatFile> file(ChatFile::create(kOwner, 0));
        if (file->getRecords().size() > ChatFile::kMaxRecords) std::abort();
        const size_t count = file->getRecords().size();
        std::vector<std::string> texts;
        // Copied out before the save, so the comparison below rests on the texts as first read,
        // not on records the save may have touched.
        for (const auto& r : file->getRecords()) texts.push_back(r->m_strMessage);
        if (file->saveFile(kOwner, 0) != 1) std::abort();
        kite::RefPtr<ChatFile> again(ChatFile::create(kOwner, 0));
        // Checked before the loop, which indexes the second list by the first one's count.
        if (again->getRecords().size() != count) std::abort();
        for (size_t i = 0; i < count; ++i)
            if (again->getRecords()[i]->m_strMessage != QX_SaveMsgText::xmlSafe(texts[i])) std::abort();
    }
    // Drained after the block has dropped its own references, so what still waits in the pool goes
    // now instead of piling up from input to input.
    kite::AutoreleasePool::drain();
    return 0;
}
