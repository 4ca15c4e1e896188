#include "QX_SynopsisConfig.h"

kite::Node* QX_SynopsisConfig::createBattlePlotByID(int id, kite::Object* target, kite::CallHandler selector) {
    auto it = battlePlots_.find(id);
    return it == battlePlots_.end() || !it->second ? nullptr : it->second(target, selector);
}
