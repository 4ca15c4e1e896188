// The store of the feature registry: function type -> interface, iterated in
// ascending type order.
//
// The map owns its values: each holds the one reference it was created with,
// released when the entry is replaced or removed and when the operator dies.
// Storing the interface that is already stored under the type does nothing
// (it would release the one reference and keep a freed pointer).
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

    const std::map<int, NSGameFunction::CCFunctionInterface*>& functions() const { return functions_; }

protected:
    // Releases every interface (ascending type order) and empties the map.
    void releaseAll();

private:
    std::map<int, NSGameFunction::CCFunctionInterface*> functions_;
};
