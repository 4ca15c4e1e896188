/*
 * Looks up story content in two maps: plot makers by id, and story lines by dungeon id and
 * condition together.
 */
#include "QX_SynopsisConfig.h"

kite::Node* QX_SynopsisConfig::createBattlePlotByID(int id, kite::Object* target, kite::CallHandler selector) {
    auto it = battlePlots_.find(id);
    return it == battlePlots_.end() || !it->second ? nullptr : it->second(target, selector);
}

bool QX_SynopsisConfig::querySynopsisItem(int dungeonId, int condition, std::vector<std::string>* lines) const {
    auto it = stageStories_.find(std::make_pair(dungeonId, condition));
    // A stage entry without lines counts as no story, and `lines` keeps its old content.
    if (it == stageStories_.end() || it->second.empty()) return false;
    if (lines) *lines = it->second;
    return true;
}
