// The story configuration.
//
// The singleton lives until the feature registry ends it before every fetch
// of the player's data. Its story table is not read yet, so no battle plot is
// configured: createBattlePlotByID answers null for every id until one is.
#pragma once

#include <functional>
#include <map>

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

private:
    friend class kite::Singleton<QX_SynopsisConfig>;
    QX_SynopsisConfig() = default;
    std::map<int, PlotMaker> battlePlots_;
};
