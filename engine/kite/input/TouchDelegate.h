// The two kinds of touch receivers.
//
// A one-by-one delegate gets each touch alone and claims it by answering true
// from touchBegan(); only claimed touches reach its touchMoved/Ended/Cancelled.
// An all-at-once delegate gets every touch of an event that no swallowing
// one-by-one delegate took, in one list.
#pragma once

#include <vector>

namespace kite {

class Touch;

class OneByOneTouchDelegate {
public:
    virtual ~OneByOneTouchDelegate();
    virtual bool touchBegan(Touch* touch);
    virtual void touchMoved(Touch* touch);
    virtual void touchEnded(Touch* touch);
    virtual void touchCancelled(Touch* touch);
};

class AllAtOnceTouchDelegate {
public:
    virtual ~AllAtOnceTouchDelegate();
    virtual void touchesBegan(const std::vector<Touch*>& touches);
    virtual void touchesMoved(const std::vector<Touch*>& touches);
    virtual void touchesEnded(const std::vector<Touch*>& touches);
    virtual void touchesCancelled(const std::vector<Touch*>& touches);
};

}  // namespace kite
