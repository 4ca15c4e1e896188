// A progress timer: shows part of a sprite by a percentage.
//
// Headless it is state: the sprite (retained, not a child), the bar type, the
// midpoint, the bar change rate and the percentage (clamped to 0..100). Its
// content size is the sprite's; its colour and opacity are passed on to the sprite.
#pragma once

#include "kite/render/Sprite.h"
#include "kite/scene/Node.h"

namespace kite {

enum class ProgressTimerType { Radial, Bar };

class ProgressTimer : public Node {
public:
    // Null for a null sprite.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* sprite() const { return sprite_.get(); }
    void setType(ProgressTimerType type) { type_ = type; }
    ProgressTimerType type() const { return type_; }
    void setMidpoint(const Point& p) { midpoint_ = p; }
    const Point& midpoint() const { return midpoint_; }
    void setBarChangeRate(const Point& rate) { rate_ = rate; }
    const Point& barChangeRate() const { return rate_; }
    void setPercentage(float percent);
    float percentage() const { return percent_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    void setColor(const Color3B& color) override;
    void setOpacity(unsigned char opacity) override;

private:
    RefPtr<Sprite> sprite_;
    ProgressTimerType type_ = ProgressTimerType::Radial;
    Point midpoint_ = Point(0.5f, 0.5f);
    Point rate_ = Point(1, 1);
    float percent_ = 0;
    bool reverse_ = false;
};

}  // namespace kite
