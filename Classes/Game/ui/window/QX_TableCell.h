// A generic table cell window with a touch-enable flag (true at creation).
#pragma once

#include "QX_ResWindow.h"

class QX_TableCell : public QX_ResWindow {
public:
    KITE_CREATE(QX_TableCell)
    // Whether the point (world space) lies within the cell's content size, edges included.
    virtual bool checkInTouch(const kite::Point& point);
    virtual void activate() {}
    virtual void selected() {}
    virtual void unselected() {}
    virtual bool getIsTouchEnable() const { return touchEnable_; }
    virtual void setIsTouchEnable(bool enable) { touchEnable_ = enable; }

private:
    bool touchEnable_ = true;
};
