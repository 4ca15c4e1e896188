// The pet benchmarks' resource root: a card table of templates from a first
// type id, the pet list's and the pet row's layouts given sizes so that rows
// show (declared-layout mode), and pets read as the server sends them (38-byte
// records of random quality, level and figures).
#pragma once

#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchRoot.h"
#include "QX_MsgBuffer.h"
#include "QX_NodePetList.h"
#include "QX_NodePetUnit.h"
#include "QX_PetMgr.h"
#include "SizedLayouts.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutReader.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/HeadlessScreen.h"
#include "kite/ui/TableView.h"

namespace qxbench {

struct PetRoot {
    std::string base;
    // `name` names the temporary folder; `starOf` gives a template's star by
    // its index; `listLayouts` are the list layouts to size; `beforePets` runs
    // once the screen is up, before the pets are read.
    PetRoot(const char* name, unsigned int pets, unsigned short firstType, unsigned short types,
            const std::function<int(unsigned short)>& starOf, unsigned int seed,
            const std::vector<const char*>& listLayouts, const std::function<void()>& beforePets = {}) {
        kite::setLogSilenced(true);
        std::string tmpl = std::string("/tmp/") + name + "_XXXXXX";
        const char* made = mkdtemp(&tmpl[0]);
        if (made == nullptr) std::abort();
        base = std::string(made) + "/";
        kite::FileSystem::createDirectory(base + "config");
        std::ofstream card(base + "config/card.xml");
        card << "<root>\n";
        for (unsigned short t = 0; t < types; ++t)
            card << "  <general pettypeid=\"" << firstType + t << "\" petname=\"宠物" << t << "\" gestar=\"" << starOf(t)
                 << "\" petAttack=\"" << 100 + t << "\" petHpMax=\"" << 1000 + t << "\"/>\n";
        card << "</root>\n";
        card.close();
        useResourceRoot(base, base + "writable/");
        kite::LayoutReader::setDeclaredLayoutMode(true);
        const MemberSizes area = {{"scrollsize", kite::Size(600, 700)}};
        for (const char* layout : listLayouts) registerSizedLayout(layout, QX_NodePetList::declaration(), area);
        registerSizedLayout(QX_NodePetUnit::kLayoutFile, QX_NodePetUnit::declaration(), {{"size", kite::Size(600, 130)}});
        kite::HeadlessScreen::start();
        if (beforePets) beforePets();
        std::mt19937 random(seed);
        QX_MsgBuffer b;  // 38-byte records: {u64 uid, u16 type, u16 quality, u16 level, u32, u32, u64, u64}
        b.writeU16(static_cast<unsigned short>(pets));
        for (unsigned int i = 0; i < pets; ++i) {
            b.WriteUINT64(1 + i);
            b.writeU16(static_cast<unsigned short>(firstType + random() % types));
            b.writeU16(static_cast<unsigned short>(random() % 21));
            b.writeU16(static_cast<unsigned short>(1 + random() % 240));
            b.writeU32(1000 + random() % 9000);
            b.writeU32(10000 + random() % 90000);
            b.WriteUINT64(random());
            b.WriteUINT64(random());
        }
        QX_PetMgr::getInstance()->recvpet_info(&b);
        kite::AutoreleasePool::drain();
    }
    ~PetRoot() { kite::FileSystem::removeDirectory(base); }
};

// From the top to the bottom of the table, one row height per step; the steps taken.
inline int scrollThrough(kite::TableView* table, float rowHeight) {
    const float min = table->minContainerOffset().y;
    int steps = 0;
    for (float y = min; y < 0; y += rowHeight, ++steps) table->setContentOffset(kite::Point(0, y));
    table->setContentOffset(kite::Point(0, 0));
    return steps + 1;
}

}  // namespace qxbench
