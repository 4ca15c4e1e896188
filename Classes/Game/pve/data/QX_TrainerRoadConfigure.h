// The trainer road's configuration, "config/trainer_road.xml": every element
// on the path "roads|page" is a page; its "dungeon" elements are stages and its
// "box" elements reward boxes, appended in document order (page after page)
// to one stage list and one box list. A stage's position in its list is what
// the road's windows place it by; ids and locations are kept as read.
//
// Made on first use; the constructor loads the file. A missing file or one
// without pages leaves both lists empty (logged).
#pragma once

#include <vector>

#include "QX_ClientData.h"
#include "QX_TrainerRoadDungeon.h"
#include "QX_TrainerRoadRewardBox.h"
#include "kite/base/Singleton.h"

class QX_TrainerRoadConfigure : public QX_ClientData, public kite::Singleton<QX_TrainerRoadConfigure> {
public:
    static constexpr const char* kFile = "config/trainer_road.xml";

    // Appends the stages and boxes of one page element; false for a null element.
    bool init(QX_XmlNode* page) override;
    // Empties both lists and reads the file; false when it cannot be opened or has no page.
    bool load();

    const std::vector<kite::RefPtr<QX_TrainerRoadDungeon>>& getDungeons() const { return dungeons_; }
    const std::vector<kite::RefPtr<QX_TrainerRoadRewardBox>>& getBox() const { return boxes_; }

private:
    friend class kite::Singleton<QX_TrainerRoadConfigure>;
    QX_TrainerRoadConfigure();
    ~QX_TrainerRoadConfigure() override;

    std::vector<kite::RefPtr<QX_TrainerRoadDungeon>> dungeons_;
    std::vector<kite::RefPtr<QX_TrainerRoadRewardBox>> boxes_;
};
