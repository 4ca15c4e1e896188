// An item template: one `Item` element of config/item/item.xml.
//
// The attributes of an `Item` are read strictly in this order, each optional
// and compared only with the next attribute still unread (one out of its place
// is not read): Id, Type, Name, Desc, Icon, Card, Star, RankMax, Cost, Stack,
// ComposeItemID, ComposeNeedNum, ComposeCommonMaxNum. Numbers are decimal and
// cut to their width; Stack is true unless its text is exactly "false". The
// children: `Attribute` (Type, default 0, then Value, kept as an unsigned
// 16-bit number: "-5" is 65531; a later Attribute of a type replaces the
// earlier) and `Suit` (its first attribute `id` is the suit id).
//
// Icon and Card name pictures found through the search paths: the table can be
// patched, so an absolute name or one with a ".." step is refused (logged) and
// the picture stays empty.
//
// Attribute values by level and rank: attack (1) and hit points (2) grow as
// base x (1 + (level - 1) x 0.1) x 4 ^ (rank x 0.1), computed in double and
// rounded to float at the end (level 0 gives 0.9 x base); every other type is
// its base value.
#pragma once

#include <map>
#include <string>

#include "QX_ClientData.h"

class QX_ItemData;

class QX_ItemTemplate : public QX_ClientData {
public:
    QX_ItemTemplate() = default;
    // A template made in code (star 1 unless set).
    QX_ItemTemplate(unsigned short id, unsigned char type, int suitId = 0);
    // Reads one `Item` element; false for an element without attributes.
    bool init(QX_XmlNode* node) override;

    virtual unsigned short getItemID() const { return id_; }
    virtual void setItemID(unsigned short v) { id_ = v; }
    virtual unsigned char getItemType() const { return type_; }
    virtual void setItemType(unsigned char v) { type_ = v; }
    virtual bool getItemStack() const { return stack_; }
    virtual void setItemStack(bool v) { stack_ = v; }
    virtual unsigned short getItemCost() const { return cost_; }
    virtual void setItemCost(unsigned short v) { cost_ = v; }
    virtual unsigned char getItemStar() const { return star_; }
    virtual void setItemStar(unsigned char v) { star_ = v; }
    virtual unsigned char getItemRankMax() const { return rankMax_; }
    virtual void setItemRankMax(unsigned char v) { rankMax_ = v; }
    virtual unsigned short getComposeItemID() const { return composeItemId_; }
    virtual void setComposeItemID(unsigned short v) { composeItemId_ = v; }
    virtual unsigned short getComposeNum() const { return composeNum_; }
    virtual void setComposeNum(unsigned short v) { composeNum_ = v; }
    virtual unsigned short getComposeCommonMaxNum() const { return composeCommonMax_; }
    virtual void setComposeCommonMaxNum(unsigned short v) { composeCommonMax_ = v; }
    virtual unsigned short getSuitID() const { return suitId_; }
    virtual void setSuitID(unsigned short v) { suitId_ = v; }

    // The four texts of the table.
    const char* getItemName() const { return name_.c_str(); }
    void setItemName(const char* name) { name_ = name ? name : ""; }
    const char* getItemDesc() const { return desc_.c_str(); }
    void setItemDesc(const char* desc) { desc_ = desc ? desc : ""; }
    const char* getItemIcon() const { return icon_.c_str(); }
    void setItemIcon(const char* icon) { icon_ = icon ? icon : ""; }
    const char* getItemCard() const { return card_.c_str(); }
    void setItemCard(const char* card) { card_ = card ? card : ""; }

    // Equipment and treasures: types 1 to 3 and 33 to 36.
    bool getIsEquip() const { return (type_ >= 1 && type_ <= 3) || (type_ >= 33 && type_ <= 36); }
    // Debris pieces: types 11 to 16 (or marked so in code).
    bool getIsDebris() const { return debris_ || (type_ >= 11 && type_ <= 16); }
    void setIsDebris(bool debris) { debris_ = debris; }

    // Attribute type -> base value.
    const std::map<int, int>& getAtrributeMap() const { return attributes_; }
    bool containsAtrribute(int type) const { return attributes_.count(type) != 0; }
    // Overwrites an existing entry, else inserts.
    void setAttribute(int type, int value) { attributes_[type] = value; }
    // The value of an attribute for an owned item (the base without one), or
    // at a level and rank; the base is 0 when the type is absent.
    float getAtrribute(int type, QX_ItemData* item) const;
    float getAtrribute(int type, unsigned char level, unsigned char rank) const;
    static float calculateAttribute(int type, int base, QX_ItemData* item);
    static float calculateAttribute(int type, int base, unsigned char level, unsigned char rank);
    // An attribute value as an int for display: a rank grows a value fourfold
    // every ten steps, far past the int range, so it is held at the range's ends
    // (a value that is not a number is 0).
    static int attributeAsInt(double value);

    // True for a picture name the search paths may resolve: not absolute, no "..".
    static bool isSearchPathName(const char* name);

private:
    void readPicture(const char* text, std::string& out, const char* what);

    unsigned short id_ = 0;
    unsigned char type_ = 0;
    bool stack_ = false;
    unsigned short cost_ = 0;
    unsigned char star_ = 0;
    unsigned char rankMax_ = 0;
    unsigned short composeItemId_ = 0;
    unsigned short composeNum_ = 0;
    unsigned short composeCommonMax_ = 0;
    unsigned short suitId_ = 0;
    bool debris_ = false;
    std::string name_;
    std::string desc_;
    std::string icon_;
    std::string card_;
    std::map<int, int> attributes_;
};
