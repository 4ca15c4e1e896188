/*
 * Keeps a stack of render targets, each with its own colour mask and blend function, and one
 * current transform. beginTarget() saves that transform in the new entry and starts from identity;
 * endTarget() puts it back, so begins and ends must nest. Mask and blend calls act on the top
 * target.
 */
#include "kite/scene/RenderContext.h"

#include <algorithm>

#include "kite/base/Singletons.h"

namespace kite {

namespace {
const ColorMask kAllChannels;
const BlendFunc kDefaultBlend;
}  // namespace

RenderContext& RenderContext::current() {
    static RenderContext context;
    return context;
}

const ColorMask& RenderContext::colorMask() const { return targets_.empty() ? kAllChannels : targets_.back().mask; }

void RenderContext::setColorMask(bool r, bool g, bool b, bool a) { setColorMask(ColorMask(r, g, b, a)); }

void RenderContext::setColorMask(const ColorMask& mask) {
    // With no target begun the mask is dropped, and colorMask() still gives the default.
    if (!targets_.empty()) targets_.back().mask = mask;
}

const BlendFunc& RenderContext::blendFunc() const { return targets_.empty() ? kDefaultBlend : targets_.back().blend; }

void RenderContext::setBlendFunc(const BlendFunc& blend) {
    if (!targets_.empty()) targets_.back().blend = blend;
}

// The caller must keep the result to undo the push: no copy stays here.
AffineTransform RenderContext::push(const AffineTransform& local) {
    const AffineTransform saved = transform_;
    transform_ = transform_.after(local);
    return saved;
}

void RenderContext::beginTarget(Object* owner, const RenderSurface& surface) {
    if (!owner) return;
    if (this == &current()) {
        // Between test cases the shared context starts from nothing, whatever a case left begun.
        Singletons::registerReset("kite.RenderContext", [] {
            RenderContext& c = current();
            c.targets_.clear();
            c.transform_ = AffineTransform::identity();
        });
    }
    Target t;
    t.owner = owner;
    t.ownerAddress = owner;
    t.surface = surface;
    t.savedTransform = transform_;
    targets_.push_back(t);
    transform_ = AffineTransform::identity();
}

bool RenderContext::endTarget(Object* owner) {
    // Only the innermost target can end; on false nothing has changed.
    if (targets_.empty() || !owner || targets_.back().ownerAddress != owner) return false;
    transform_ = targets_.back().savedTransform;
    targets_.pop_back();
    return true;
}

void RenderContext::dropTarget(Object* owner) {
    // Going down, an erase does not shift the indices still to check. With A begun before B,
    // dropping A hands its saved transform to B, so ending B returns to the transform from before
    // A.
    for (size_t i = targets_.size(); i-- > 0;) {
        if (targets_[i].ownerAddress != owner) continue;
        // The transform of the targets above it belongs to visits of the same pass; restore the outermost.
        if (i == targets_.size() - 1) transform_ = targets_[i].savedTransform;
        else targets_[i + 1].savedTransform = targets_[i].savedTransform;
        targets_.erase(targets_.begin() + static_cast<long>(i));
    }
}

}  // namespace kite
