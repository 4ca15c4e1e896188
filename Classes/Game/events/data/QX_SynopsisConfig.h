// The story configuration.
//
// The singleton lives until the feature registry ends it before every fetch
// of the player's data. Its story table is not read yet, so no battle plot is
// configured: createBattlePlotByID answers null for every id until one is.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kite/base/Handler.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

namespace kite {
class Node;
}

class QX_SynopsisConfig : public kite::Object, public kite::Singleton<QX_SynopsisConfig> {
public:
    // True while the singleton exists.
    static bool isAlive() { return existing() != nullptr; }

    // Builds the story player of a battle plot (autoreleased): it calls the
    // target's selector (held weakly) when the plot ends. Null when the id has no plot.
    kite::Node* createBattlePlotByID(int id, kite::Object* target, kite::CallHandler selector);

    typedef std::function<kite::Node*(kite::Object* target, kite::CallHandler selector)> PlotMaker;
    // The story lines of a stage (condition 1 before its first fight, 2 after
    // its first clear) into `lines`; false when it has none (the story table is
    // not read yet, so no stage has any until one is configured).
    bool querySynopsisItem(int dungeonId, int condition, std::vector<std::string>* lines) const;

private:
    friend class kite::Singleton<QX_SynopsisConfig>;
    QX_SynopsisConfig() = default;
    std::map<int, PlotMaker> battlePlots_;
    std::map<std::pair<int, int>, std::vector<std::string>> stageStories_;
};
