/*
 * Places the configured stages and boxes on the layout's numbered holders and gives each its look
 * from the road state. While the layout loads, onAssignMember sorts the holders into two arrays by
 * name; init then hangs the nodes on them under one tag, by which stageAt and boxAt find them
 * again. onResetWnd works out the looks of every position from the current id and the status
 * alone, so it can be repeated at any time.
 */
#include "QX_TrainerRoadLayerMap.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "QX_TrainerRoadConfigure.h"
#include "QX_TrainerRoadNodeBox.h"
#include "QX_TrainerRoadNodePass.h"

namespace {
// A holder's index from its name ("D7" for prefix 'D'), -1 when it is none.
int holderIndex(const char* name, char prefix) {
    // "D7" gives 7 for prefix 'D'; "D", "D7x" and "D20" give -1, so the result is always a valid
    // array index or -1.
    if (name == nullptr || name[0] != prefix || name[1] == '\0') return -1;
    for (const char* c = name + 1; *c; ++c)
        if (*c < '0' || *c > '9') return -1;
    const int i = std::atoi(name + 1);
    return i < QX_TrainerRoadLayerMap::kHolders ? i : -1;
}
}  // namespace

const kite::LayoutDeclaration& QX_TrainerRoadLayerMap::declaration() {
    typedef QX_TrainerRoadLayerMap L;
    static const kite::LayoutDeclaration d = [] {
        kite::LayoutDeclaration::Builder<L> b;
        b.member("m_pNodeSize", &L::m_pNodeSize).size(640.0f, 2400.0f);
        for (char prefix : {'D', 'B'}) {
            for (int i = 0; i < kHolders; ++i) {
                char name[8];
                std::snprintf(name, sizeof name, "%c%d", prefix, i);
                // All forty names share one member, as the declaration only has to know them;
                // onAssignMember puts the nodes into the arrays.
                b.member(name, &L::unusedHolder_);
            }
        }
        return b.build();
    }();
    return d;
}

bool QX_TrainerRoadLayerMap::onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) {
    if (target == this && node != nullptr) {
        int i = holderIndex(memberName, 'D');
        if (i >= 0) {
            stageHolders_[i] = node;
            return true;
        }
        i = holderIndex(memberName, 'B');
        if (i >= 0) {
            boxHolders_[i] = node;
            return true;
        }
    }
    // Everything that is not a holder, "m_pNodeSize" included, takes the usual binding.
    return QX_ResWindow::onAssignMember(target, memberName, node);
}

bool QX_TrainerRoadLayerMap::init(QX_FunctionTrainerRoad* road) {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    // The size comes from a layout member, so it can be read only after loadResource.
    setContentSize(getLayerSize());
    road_ = road;
    if (road == nullptr) return true;
    QX_TrainerRoadConfigure* config = QX_TrainerRoadConfigure::getInstance();
    const auto& stages = config->getDungeons();
    for (size_t i = 0; i < stages.size() && i < static_cast<size_t>(kHolders); ++i) {
        // A missing holder skips its own stage only; the later ones keep their index and do not
        // move up.
        if (stageHolders_[i] == nullptr) continue;
        if (QX_TrainerRoadNodePass* node = QX_TrainerRoadNodePass::create(stages[i].get()))
            stageHolders_[i]->addChild(node, 0, kNodeTag);
    }
    const auto& boxes = config->getBox();
    for (size_t i = 0; i < boxes.size() && i < static_cast<size_t>(kHolders); ++i) {
        if (boxHolders_[i] == nullptr) continue;
        if (QX_TrainerRoadNodeBox* node = QX_TrainerRoadNodeBox::create(boxes[i].get()))
            boxHolders_[i]->addChild(node, 0, kNodeTag);
    }
    onResetWnd();
    return true;
}

kite::Size QX_TrainerRoadLayerMap::getLayerSize() const {
    return m_pNodeSize ? m_pNodeSize->contentSize() : kite::Size();
}

kite::Node* QX_TrainerRoadLayerMap::stageHolder(int i) const {
    return i >= 0 && i < kHolders ? stageHolders_[i] : nullptr;
}

kite::Node* QX_TrainerRoadLayerMap::boxHolder(int i) const { return i >= 0 && i < kHolders ? boxHolders_[i] : nullptr; }

QX_TrainerRoadNodePass* QX_TrainerRoadLayerMap::stageAt(int i) const {
    kite::Node* holder = stageHolder(i);
    return holder ? dynamic_cast<QX_TrainerRoadNodePass*>(holder->childByTag(kNodeTag)) : nullptr;
}

QX_TrainerRoadNodeBox* QX_TrainerRoadLayerMap::boxAt(int i) const {
    kite::Node* holder = boxHolder(i);
    return holder ? dynamic_cast<QX_TrainerRoadNodeBox*>(holder->childByTag(kNodeTag)) : nullptr;
}

// With id 104 and status 1, k is 3: positions 0 to 2 are passed with the box taken, position 3 has
// stage look 1, is not marked current and its box is ready, and positions from 4 on have their box
// not yet. Only status 0 marks the stage as current.
QX_TrainerRoadLayerMap::Looks QX_TrainerRoadLayerMap::looksOf(int i, int k, int s) {
    if (i < k) return Looks{kRoadDungeonPassed, false, kRoadBoxTaken};
    if (i > k) return Looks{kRoadDungeonOpen, false, kRoadBoxNotYet};
    const int box = s == 0 ? kRoadBoxNotYet : (s == 2 ? kRoadBoxTaken : kRoadBoxReady);
    return Looks{s, s == 0, box};
}

void QX_TrainerRoadLayerMap::onResetWnd() {
    // Cleared first, so a lost interface or a k outside the holders leaves no stale holder behind.
    activated_ = nullptr;
    QX_FunctionTrainerRoad* road = road_.get();
    if (road == nullptr) return;
    // The id is widened to int before the subtraction: id 0 gives k = -101, which puts every
    // position after the current one.
    const int k = static_cast<int>(road->getCurID()) - QX_FunctionTrainerRoad::kFirstStageId;
    const int s = road->getStatus();
    for (int i = 0; i < kHolders; ++i) {
        const Looks looks = looksOf(i, k, s);
        if (QX_TrainerRoadNodePass* stage = stageAt(i)) stage->setStatus(looks.stage, looks.current);
        if (QX_TrainerRoadNodeBox* box = boxAt(i)) box->setStatus(looks.box);
        if (i == k) activated_ = stageHolders_[i];
    }
}
