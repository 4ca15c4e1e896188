// The sprite-frame cache: frames by name, loaded from frame sheets.
//
// A frame by name is null when absent; there is never a fallback to a picture
// file of that name. A sheet whose picture cannot be found still registers its
// frames by name with no texture (headless, names are what matter), and says
// so in the log. Tests register frames directly through EngineTestHooks.
#pragma once

#include <map>
#include <set>
#include <string>

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"
#include "kite/render/SpriteFrame.h"

namespace kite {

class SpriteFrameCache : public Singleton<SpriteFrameCache> {
public:

    // Loads every frame of a sheet (resolved through the search paths); false when
    // the sheet is missing or malformed. Loading a sheet twice is harmless: while
    // the files stay the same (FileSystem::filesGeneration) and no frame was
    // added, removed or purged since, a sheet already loaded is not read again,
    // and one found missing or malformed is not looked for again (the miss is
    // logged on each call).
    bool addSpriteFramesWithFile(const std::string& sheet);
    void removeSpriteFramesFromFile(const std::string& sheet);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    void removeSpriteFrameByName(const std::string& name);
    // Null when absent.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    bool hasFrame(const std::string& name) const { return spriteFrameByName(name) != nullptr; }
    void removeUnusedSpriteFrames();
    void removeAll();
    size_t count() const { return frames_.size(); }

private:
    friend class Singleton<SpriteFrameCache>;
    // The director purges unused entries on request (low memory, scene changes).
    SpriteFrameCache();
    ~SpriteFrameCache();
    int purger_ = -1;
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, std::set<std::string>> sheets_;  // sheet name -> its frame names
    // Sheets read since the frames last changed otherwise, and how they came
    // out; kept for one files generation.
    enum class Settled { Loaded, Missing, Malformed };
    void forgetSettled() { settled_.clear(); }
    std::map<std::string, Settled> settled_;
    unsigned long long settledGeneration_ = 0;
};

}  // namespace kite
