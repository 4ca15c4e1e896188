// One chapter of a chapter page ("chapter"). Its id names its stage file, so it
// is unique across the three difficulties. The need level and need pass are
// kept only: every lock comes from the server's progress.
#pragma once

#include <string>
#include <vector>

#include "QX_ClientData.h"
#include "QX_RewardData.h"
#include "kite/base/Geometry.h"

class QX_ChapterData : public QX_ClientData {
public:
    bool init(QX_XmlNode* node) override;
    virtual int getChapterId() const { return chapterId_; }
    virtual const char* getName() const { return name_.c_str(); }
    virtual const char* getDescription() const { return description_.c_str(); }
    virtual const char* getActovateIcon() const { return activateIcon_.c_str(); }
    virtual const char* getDisableIcon() const { return disableIcon_.c_str(); }
    virtual int getNeedLevel() const { return needLevel_; }
    virtual int getNeedPass() const { return needPass_; }
    // Percentages of the page's chapter area, x then y.
    virtual kite::Point getLocation() const { return location_; }
    // The perfect-clear rewards, in file order.
    const std::vector<kite::RefPtr<QX_RewardData>>& getRewardArray() const { return rewards_; }

    // "x,y": at most two integers are read; a missing one stays 0.
    static kite::Point parseLocation(const char* text);

private:
    int chapterId_ = 0;
    std::string name_;
    std::string description_;
    std::string activateIcon_;
    std::string disableIcon_;
    int needLevel_ = 0;
    int needPass_ = 0;
    kite::Point location_;
    std::vector<kite::RefPtr<QX_RewardData>> rewards_;
};
