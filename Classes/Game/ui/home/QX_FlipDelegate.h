// What a page-turning window tells of a swipe.
#pragma once

class QX_FlipDelegate {
public:
    virtual ~QX_FlipDelegate() = default;
    virtual void onFlipLeft() = 0;
    virtual void onFlipRight() = 0;
};
