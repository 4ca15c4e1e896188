/*
 * Keeps the type-to-interface map and gives back the reference an entry owns when the entry goes.
 * Replacing, removing and clearing all take the entry out of the map before releasing it, so code
 * that runs during the release no longer finds the dying interface.
 */
#include "QX_FunctionOperator.h"

QX_FunctionOperator::~QX_FunctionOperator() { releaseAll(); }

void QX_FunctionOperator::insertFunction(int type, NSGameFunction::CCFunctionInterface* function) {
    auto it = functions_.find(type);
    if (it != functions_.end()) {
        if (it->second == function) return;
        NSGameFunction::CCFunctionInterface* old = it->second;
        functions_.erase(it);
        if (old != nullptr) old->release();
    }
    if (function != nullptr) functions_[type] = function;
}

void QX_FunctionOperator::safeRelease(int type) {
    auto it = functions_.find(type);
    if (it == functions_.end()) return;
    NSGameFunction::CCFunctionInterface* old = it->second;
    functions_.erase(it);
    if (old != nullptr) old->release();
}

bool QX_FunctionOperator::queryFunctionByType(int type, NSGameFunction::CCFunctionInterface** out) const {
    auto it = functions_.find(type);
    if (it == functions_.end() || it->second == nullptr) return false;
    // A caller that only asks whether the type is present may pass a null out.
    if (out != nullptr) *out = it->second;
    return true;
}

void QX_FunctionOperator::releaseAll() {
    std::map<int, NSGameFunction::CCFunctionInterface*> all;
    // The swap empties functions_ before the first release, so a removal made during a release
    // cannot disturb this loop.
    all.swap(functions_);
    for (auto& entry : all) {
        if (entry.second != nullptr) entry.second->release();
    }
}
