/*
 * Keeps one owned interface per function type. In each way out of the map the entry is taken out
 * first and its reference dropped afterwards, so a destructor that looks into the store finds it
 * consistent.
 */
#include "QX_FunctionOperator.h"

#include <utility>

QX_FunctionOperator::~QX_FunctionOperator() { releaseAll(); }

void QX_FunctionOperator::insertFunction(int type, NSGameFunction::CCFunctionInterface* function) {
    auto it = functions_.find(type);
    // Adopting the stored pointer again would give two handles the same single reference, to be
    // released twice.
    if (it != functions_.end() && it->second.get() == function) return;
    // Taken over from the caller before anything else can run.
    kite::RefPtr<NSGameFunction::CCFunctionInterface> incoming =
        kite::RefPtr<NSGameFunction::CCFunctionInterface>::adopt(function);
    kite::RefPtr<NSGameFunction::CCFunctionInterface> old;
    if (it != functions_.end()) {
        old = std::move(it->second);
        functions_.erase(it);
    }
    if (incoming) functions_[type] = std::move(incoming);
    // `old` is let go here, out of the map.
}

void QX_FunctionOperator::safeRelease(int type) {
    auto it = functions_.find(type);
    if (it == functions_.end()) return;
    kite::RefPtr<NSGameFunction::CCFunctionInterface> old = std::move(it->second);
    functions_.erase(it);
}

bool QX_FunctionOperator::queryFunctionByType(int type, NSGameFunction::CCFunctionInterface** out) const {
    auto it = functions_.find(type);
    if (it == functions_.end() || !it->second) return false;
    // A borrowed pointer: a caller whose next call may end the registry must hold it. On false,
    // *out is left untouched.
    if (out != nullptr) *out = it->second.get();
    return true;
}

void QX_FunctionOperator::releaseAll() {
    Functions all;
    all.swap(functions_);
    // Reset one by one, because the order in which a map destroys its elements is not something to
    // rely on.
    for (auto& entry : all) entry.second.reset();
}
