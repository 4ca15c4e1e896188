// An item template of the item table. Only what the analytics bridge, the
// formation and the shared helpers read stands so far: the id, the 8-bit item
// type, the suit id (0: no suit), the star, the name, the icon picture and the
// fragment flag.
#pragma once

#include <string>

#include "kite/base/Object.h"

class QX_ItemTemplate : public kite::Object {
public:
    QX_ItemTemplate(unsigned short id, unsigned char type, int suitId = 0) : id_(id), type_(type), suitId_(suitId) {}
    unsigned short getItemID() const { return id_; }
    unsigned char getItemType() const { return type_; }
    int getSuitID() const { return suitId_; }
    // For a pet piece: the pieces one compose needs (0 for other templates).
    unsigned short getComposeNum() const { return composeNum_; }
    void setComposeNum(unsigned short count) { composeNum_ = count; }
    unsigned char getItemStar() const { return star_; }
    void setItemStar(unsigned char star) { star_ = star; }
    const char* getItemName() const { return name_.c_str(); }
    void setItemName(const char* name) { name_ = name ? name : ""; }
    const char* getItemIcon() const { return icon_.c_str(); }
    void setItemIcon(const char* icon) { icon_ = icon ? icon : ""; }
    bool getIsDebris() const { return debris_; }
    void setIsDebris(bool debris) { debris_ = debris; }

private:
    unsigned short id_;
    unsigned char type_;
    int suitId_;
    unsigned short composeNum_ = 0;
    unsigned char star_ = 1;
    std::string name_;
    std::string icon_;
    bool debris_ = false;
};
