// A link from a lower layer of the game to a part that a higher layer supplies.
//
// The game is built in layers (base, data, windows, top), each including only
// the layers below it. Where a lower layer must ask something of a higher one
// (the base window shows the role header, the fight reader opens the battle
// scene), it declares a named hook and calls it; the layer that owns the answer
// installs the function, as a rule from the top's composition at launch
// (QX_GameComposition::install).
//
// A hook that is not installed logs one line naming itself on each call and
// answers a value-initialised result (false, 0, null, an empty text): nothing
// happens and nothing crashes. Main thread only.
#pragma once

#include <functional>
#include <utility>

#include "QX_Log.h"

template <class Signature>
class QX_Hook;

template <class Result, class... Args>
class QX_Hook<Result(Args...)> {
public:
    typedef std::function<Result(Args...)> Function;

    explicit QX_Hook(const char* name) : name_(name) {}
    QX_Hook(const QX_Hook&) = delete;
    QX_Hook& operator=(const QX_Hook&) = delete;

    void install(Function f) { f_ = std::move(f); }
    void reset() { f_ = nullptr; }
    bool installed() const { return static_cast<bool>(f_); }
    const char* name() const { return name_; }

    Result operator()(Args... args) const {
        if (!f_) {
            QX_LOG("hook %s is not installed: nothing done", name_);
            return Result();
        }
        return f_(std::forward<Args>(args)...);
    }

private:
    const char* name_;
    Function f_;
};
