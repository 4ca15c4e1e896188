// The render context: what visit() and draw() draw into.
//
// Rules of the engine:
//  - Frames never draw. Pixels are made only where a node is visited between a
//    render texture's begin() and end(): begin() makes that texture the current
//    target of the shared context (RenderContext::current()), end() gives the
//    previous one back, so targets nest. Without a target, draw() does nothing.
//  - A target is one point per pixel, origin at the bottom left, its rows stored
//    bottom row first (as a GPU stores them).
//  - visit() carries the transform from the visited node down: the node's own
//    transform to its parent, then its children's. The visited node's ancestors
//    play no part, so a sprite in a scene draws into a target where it stands.
//  - Each target has its own colour-write mask (all channels on when begun) and
//    blend state (the blend function of the quad being drawn); draw hooks switch
//    them, and a masked channel keeps the destination's byte.
//  - The context keeps no target alive: a render texture released while begun
//    leaves the stack (the one below becomes current again).
//  - Main thread only.
#pragma once

#include <vector>

#include "kite/base/AffineTransform.h"
#include "kite/base/Object.h"

namespace kite {

// Blend factors (the usual GL constants).
enum BlendFactor : unsigned int {
    kBlendZero = 0,
    kBlendOne = 1,
    kBlendSrcAlpha = 0x0302,
    kBlendOneMinusSrcAlpha = 0x0303,
    kBlendDstAlpha = 0x0304,
    kBlendOneMinusDstAlpha = 0x0305,
    kBlendSrcAlphaSaturate = 0x0308,
};

struct BlendFunc {
    unsigned int src = kBlendSrcAlpha;
    unsigned int dst = kBlendOneMinusSrcAlpha;
    BlendFunc() = default;
    BlendFunc(unsigned int s, unsigned int d) : src(s), dst(d) {}
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
};

// Which channels a draw writes.
struct ColorMask {
    bool r = true, g = true, b = true, a = true;
    ColorMask() = default;
    ColorMask(bool r_, bool g_, bool b_, bool a_) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const ColorMask& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// The pixels a target draws into: width x height RGBA8888, bottom row first.
// The buffer belongs to the target's owner, which leaves the context before it
// lets go of the buffer, so the pointer never outlives it.
struct RenderSurface {
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Identifies the picture behind the buffer (a sprite must not sample the target it draws into).
    const void* picture = nullptr;
};

class RenderContext {
public:
    RenderContext() = default;
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    // The shared context that render textures begin into. A plain static, not a
    // Singleton<T>: it is handed out by reference and must outlive every render
    // texture, so the reset hook empties it and never ends it.
    static RenderContext& current();

    // ---- The current target (null surface: nothing draws)
    bool hasTarget() const { return !targets_.empty(); }
    // The surface of the current target; null when there is none.
    const RenderSurface* surface() const {
        return targets_.empty() || !targets_.back().owner.get() ? nullptr : &targets_.back().surface;
    }
    // The owner of the current target (a render texture), or null.
    Object* targetOwner() const { return targets_.empty() ? nullptr : targets_.back().owner.get(); }
    size_t targetDepth() const { return targets_.size(); }

    // Colour-write mask and blend state of the current target (without one: set on nothing, read as the defaults).
    const ColorMask& colorMask() const;
    void setColorMask(bool r, bool g, bool b, bool a);
    void setColorMask(const ColorMask& mask);
    const BlendFunc& blendFunc() const;
    void setBlendFunc(const BlendFunc& blend);

    // ---- The transform from the visited node down to the node being drawn
    const AffineTransform& transform() const { return transform_; }
    // Multiplies a node's transform to its parent in; returns what pop() restores.
    AffineTransform push(const AffineTransform& local);
    void pop(const AffineTransform& saved) { transform_ = saved; }

    // ---- Targets (render textures)
    // Makes `surface` the current target with `owner` (held weakly); the transform starts afresh.
    void beginTarget(Object* owner, const RenderSurface& surface);
    // Ends the current target when `owner` owns it; false (nothing changes) otherwise.
    bool endTarget(Object* owner);
    // Removes every target of `owner` wherever it stands (its owner is going away).
    void dropTarget(Object* owner);

private:
    struct Target {
        WeakRef<Object> owner;
        const Object* ownerAddress;  // compared only, never followed
        RenderSurface surface;
        ColorMask mask;
        BlendFunc blend;
        AffineTransform savedTransform;
    };
    std::vector<Target> targets_;
    AffineTransform transform_;
};

}  // namespace kite
