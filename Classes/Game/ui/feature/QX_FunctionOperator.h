// The store of the feature registry: function type -> interface, iterated in
// ascending type order.
//
// The map holds its values through retaining handles: an interface stored
// takes over the caller's reference, which is let go when the entry is replaced
// or removed and when the operator dies (every interface leaves the map before
// it is let go, so its destructor never finds itself stored). Storing the
// interface that is already stored under the type does nothing.
#pragma once

#include <map>

#include "CCFunctionInterface.h"
#include "kite/base/Object.h"

class QX_FunctionOperator : public kite::Object {
public:
    QX_FunctionOperator() = default;
    ~QX_FunctionOperator() override;

    virtual bool init() = 0;

    // Releases any other interface stored under the type, then stores this one
    // (taking over the caller's reference). A null interface only removes.
    void insertFunction(int type, NSGameFunction::CCFunctionInterface* function);
    void removeFunction(int type) { safeRelease(type); }
    void safeRelease(int type);
    // True (and *out set) when a non-null interface is stored under the type.
    bool queryFunctionByType(int type, NSGameFunction::CCFunctionInterface** out) const;

    typedef std::map<int, kite::RefPtr<NSGameFunction::CCFunctionInterface>> Functions;
    const Functions& functions() const { return functions_; }

protected:
    // Empties the map, then lets every interface go (ascending type order).
    void releaseAll();

private:
    Functions functions_;
};
