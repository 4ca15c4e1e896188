// One compose recipe: its id and the template ids of its materials (a template
// needed twice is listed twice).
#pragma once

#include <vector>

#include "kite/base/Object.h"

class QX_ComposeTemplate : public kite::Object {
public:
    QX_ComposeTemplate(unsigned short id, std::vector<unsigned short> materials)
        : id_(id), materials_(std::move(materials)) {}
    unsigned short getComposeID() const { return id_; }
    const std::vector<unsigned short>& getMaterialsArray() const { return materials_; }
    int getMaterialCount() const { return static_cast<int>(materials_.size()); }

private:
    unsigned short id_;
    std::vector<unsigned short> materials_;
};
