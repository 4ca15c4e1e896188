// One task of the task table (config/daily_task.xml): its rewards, its
// condition (always present), id, kind, name, description, the function type
// its row's go button opens (0 none) and its icon picture.
#pragma once

#include <string>
#include <vector>

#include "QX_TaskCondition.h"
#include "QX_TaskReward.h"
#include "kite/base/Object.h"

class QX_XmlNode;
namespace kite {
class Node;
class Sprite;
}  // namespace kite

class QX_TaskData : public kite::Object {
public:
    QX_TaskData();
    // Reads the task element: its attributes, the first child `condition` (the
    // element itself when it has none) and each "rewards|reward" in order (one
    // that cannot be read is skipped). False for null.
    bool init(QX_XmlNode* node);

    virtual unsigned int getTypeId() const { return id_; }
    virtual unsigned short getType() const { return type_; }
    virtual std::string getName() const { return name_; }
    virtual std::string getDescription() const { return description_; }
    virtual unsigned int getChangePageID() const { return changePage_; }
    virtual std::string getIcon() const { return icon_; }

    QX_TaskCondition* getTaskCondition() const { return condition_.get(); }
    const std::vector<kite::RefPtr<QX_TaskReward>>& getTaskRewardArray() const { return rewards_; }

    // A new autoreleased node anchored at (0, 0) holding each reward's node in
    // order, side by side: each at the sum of the widths of those before it.
    kite::Node* createRewardNode() const;
    // Each reward's icon on the sprite in turn: the last reward's remains.
    void setRewardIcon(kite::Sprite* sprite) const;
    // The task's icon picture on the sprite.
    void setAchievmentIcon(kite::Sprite* sprite) const;

private:
    std::vector<kite::RefPtr<QX_TaskReward>> rewards_;
    kite::RefPtr<QX_TaskCondition> condition_;
    unsigned int id_ = 0;
    unsigned short type_ = 0;
    std::string name_;
    std::string description_;
    unsigned int changePage_ = 0;
    std::string icon_;
};
