// The month-card record: days left and whether today's reward was taken.
#pragma once

#include "kite/base/Object.h"

class QX_AprCardData : public kite::Object {
public:
    QX_AprCardData(int leftDay = 0, bool isDraw = false) : leftDay_(leftDay), isDraw_(isDraw) {}
    int getLeftDay() const { return leftDay_; }
    bool getIsDraw() const { return isDraw_; }

private:
    int leftDay_;
    bool isDraw_;
};
