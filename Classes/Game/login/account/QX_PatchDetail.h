// One resource patch of the update information's patch list.
#pragma once

#include <string>

#include "kite/base/Object.h"

class QX_PatchDetail : public kite::Object {
public:
    static QX_PatchDetail* create() { return kite::createAutoreleased<QX_PatchDetail>(); }
    bool init() { return true; }

    virtual const std::string& getVersion() const { return version_; }
    virtual void setVersion(const std::string& version) { version_ = version; }
    virtual const std::string& getUpdateUrl() const { return updateUrl_; }
    virtual void setUpdateUrl(const std::string& url) { updateUrl_ = url; }
    // 0 required, 1 optional.
    virtual int getType() const { return type_; }
    virtual void setType(int type) { type_ = type; }
    // A display text, shown unchanged.
    virtual const std::string& getSize() const { return size_; }
    virtual void setSize(const std::string& size) { size_ = size; }

private:
    std::string version_;
    std::string updateUrl_;
    int type_ = 0;
    std::string size_;
};
