/*
 * Builds the command entrance from its layout and keeps the timelines so that setEff() can switch
 * between them.
 */
#include "QX_NodeCommandEntrance.h"

#include "NSGameHelperNodes.h"
#include "kite/layout/LayoutReader.h"
#include "kite/layout/TimelineManager.h"

QX_NodeCommandEntrance::~QX_NodeCommandEntrance() = default;

bool QX_NodeCommandEntrance::init() {
    if (!CCFunctionWnd::init()) return false;
    kite::RefPtr<kite::LayoutReader> reader = kite::LayoutReader::create();
    kite::Node* root = reader->readNodeGraphFromFile(kLayout, this);
    if (root == nullptr) return false;
    addChild(root);
    // The reader ends with this method, so the timeline manager is kept in a member for setEff().
    timelines_ = reader->timelineManager();
    onInitializedWnd();
    return true;
}

void QX_NodeCommandEntrance::onResetWnd() {
    // Without a data source there is no bound function type to judge, so the look stays and only
    // the marks are hidden.
    if (getDataSource() != nullptr) levelLook(boundFunctionType());
    hideMarks(false);
}

void QX_NodeCommandEntrance::setEff(bool on) {
    NSGameHelper::setShown(node_flag_2, on);
    if (timelines_) timelines_->runSequence(on ? "Default Timeline" : "starequip");
}
