// A small description table of sounds for tests: writes config/description
// with an index naming BGM.xml and a scrambled BGM table (entries 0, 4 and 7:
// main music, default click, login music) under a test's resource root.
#pragma once

#include <string>

#include "QX_Aescypt.h"
#include "TempDirs.h"

namespace qxtest {

struct SoundTables {
    static constexpr const char* kMainMusic = "music/main.mp3";
    static constexpr const char* kClick = "sound/click.mp3";
    static constexpr const char* kLoginMusic = "music/login.mp3";

    // `withClick` false leaves entry 4 out.
    static void write(const qxtest::TempDirs& dirs, bool withClick = true) {
        dirs.writeResource("config/description/config.xml", "<config>\n  <file path=\"BGM.xml\"/>\n</config>\n");
        std::string table = std::string("<BGM>\n") + "  <sound id=\"0\" filepath=\"" + kMainMusic + "\"/>\n" +
                            (withClick ? std::string("  <sound id=\"4\" filepath=\"") + kClick + "\"/>\n" : "") +
                            "  <sound id=\"7\" filepath=\"" + kLoginMusic + "\"/>\n</BGM>\n";
        QX_Aescypt::scrambleBytes(reinterpret_cast<unsigned char*>(&table[0]), table.size());
        dirs.writeResource("config/description/BGM.cb", table);
    }
};

}  // namespace qxtest
