// A layer that shows a layout above a full-screen touch blocker and plays the
// layout's timelines, optionally reporting the end of one.
//
// The layout is read without an owner. A timeline started with a callback
// reports its completion once: the report is switched off again before the
// target's selector is called with the layer (a chained repeat of the same
// timeline reports nothing more). The timeline manager retains the layer while
// the callback runs, so the callback may remove it.
#pragma once

#include "kite/base/Handler.h"
#include "kite/layout/TimelineManager.h"
#include "kite/scene/Layer.h"

class QX_LayerAnimation : public kite::Layer {
public:
    using kite::Layer::init;
    // The layer, or null when the layout cannot be read.
    static QX_LayerAnimation* create(const char* layoutFile);
    virtual bool init(const char* layoutFile);

    // Nothing for a null name or without a timeline manager.
    void runAnimation(const char* timeline);
    void runAnimationWithCallBack(const char* timeline, kite::Object* target, kite::NodeHandler selector);

    kite::TimelineManager* getAnimationManager() const { return animations_.get(); }

private:
    void onAnimationCompleted();

    kite::RefPtr<kite::TimelineManager> animations_;
    kite::WeakRef<kite::Object> target_;  // weak: a target that died is not called
    kite::NodeHandler selector_ = nullptr;
};
