// One description table: entries by 16-bit id.
//
// Table shape: the root element's children; each element with attributes is an
// entry whose first attribute (whatever its name) holds its id, read as a
// decimal integer and kept in 16 bits (65543 is entry 7); every following
// attribute is a column. The first entry with an id wins; text between
// elements is ignored.
#pragma once

#include <map>
#include <string>

#include "DescriptionCommonUnit.h"

class QX_DescriptionCommon {
public:
    // Reads the table once by the lookup rule of the configuration reader; later calls do nothing.
    // False when the table could not be read.
    bool load(const std::string& path);
    bool isLoaded() const { return loaded_; }
    bool contains(unsigned short id) const { return entries_.count(id) != 0; }
    // The entry, or null.
    DescriptionCommonUnit* getDesCommon(unsigned short id);
    size_t size() const { return entries_.size(); }

private:
    std::map<unsigned short, DescriptionCommonUnit> entries_;
    bool loaded_ = false;
};
