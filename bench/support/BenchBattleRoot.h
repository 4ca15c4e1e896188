// The battle benchmarks' resource root: a folder made for the run holding the
// action table (ids 1 to 9, one hit effect each) and that effect's layout.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "QX_ActionData.h"
#include "kite/base/Log.h"
#include "kite/services/FileSystem.h"

namespace qxbench {

constexpr const char* kBattleEffect = "res/eff_node_hit.ccbi";

// Makes the folder from `tmpl` (a mkdtemp pattern), writes the two files and answers the folder with a
// trailing slash; the caller points the file system at it.
inline std::string makeBattleRoot(const char* pattern) {
    kite::setLogSilenced(true);
    std::string tmpl = pattern;
    const char* made = mkdtemp(&tmpl[0]);
    if (made == nullptr) std::abort();
    const std::string base = std::string(made) + "/";
    kite::FileSystem::createDirectory(base + "config/action");
    kite::FileSystem::createDirectory(base + "res");
    std::ofstream table(base + QX_ActionData::kTable);
    table << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n";
    for (int id = 1; id <= 9; ++id)
        table << "  <action actionID=\"" << id << "\" actionName=\"attack\" actionFlipName=\"\" actionType=\"" << id
              << "\" actionTime=\"0.3\" moveTime=\"0.2\" moveType=\"1\">\n"
              << "    <effect effectName=\"eff_node_hit.ccbi\" effectStartTime=\"0.1\" effectTime=\"0.2\""
                 " effectType=\"2\" sound=\"\" flipType=\"0\" actionturnmove=\"0\"/>\n  </action>\n";
    table << "</actions>\n";
    table.close();
    std::ofstream effect(base + kBattleEffect);
    effect << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<layout>\n"
              "  <timeline name=\"Default Timeline\" duration=\"0.5\"/>\n"
              "  <node kind=\"Node\" size=\"120,120\" anchor=\"0.5,0.5\">\n";
    for (int i = 0; i < 6; ++i)
        effect << "    <node kind=\"Sprite\" position=\"" << 20 * i << ",60\" anchor=\"0.5,0.5\" scale=\"1.5\"/>\n";
    effect << "  </node>\n</layout>\n";
    return base;
}

}  // namespace qxbench
