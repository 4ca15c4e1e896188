// One step of the tutorial as the tutorial's table describes it. Only the step
// type is read so far: type 2 asks for the stand-alone tutorial dialog, any
// other type for the pointer layer over the window member the step points at.
#pragma once

class QX_TutorialTemplete {
public:
    explicit QX_TutorialTemplete(int type = 0) : type_(type) {}
    int getType() const { return type_; }

private:
    int type_;
};
