#include "QX_SuitTemplate.h"

#include "kite/base/ObjectArray.h"

void QX_SuitTemplate::addActivateOption(int partCount) {
    options_.push_back(kite::RefPtr<QX_SuitActivateOption>::adopt(new QX_SuitActivateOption(partCount)));
}

bool QX_SuitTemplate::getActivateOptionsByPartCount(kite::ObjectArray* out, int partCount) const {
    if (out == nullptr) return false;
    for (const auto& option : options_)
        if (option->getPartCount() <= partCount) out->addObject(option.get());
    return out->count() > 0;
}
