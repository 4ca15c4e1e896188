// Reading the tables' elements: the fixed-order attribute cursor and the value
// rules that the pet tables and the card looks by star share.
//
// The cursor: several tables write an element's attributes in a fixed order
// (the card table's `general`, `rank`, `level`, the breakthrough table's `pet`
// and `item`, the picture book's entries). The cursor stands on the element's
// first attribute; the reader offers the names it expects, in their order:
// when the attribute under the cursor has the offered name, its text is taken
// and the cursor moves on; when it has not, nothing is taken and the next name
// is offered to the same attribute. So an attribute written before one that
// comes earlier in the order is never taken, and a name outside the order stops
// the reading of everything after it (unless a later expected name is its own).
//
// Numbers: optional blanks, an optional sign and the leading decimal digits (0
// when there are none); a value beyond 64 bits saturates at the signed 64-bit
// limit, and the field it is stored in keeps its low bits ("300" in an 8-bit
// field is 44). Decimal values (talent and bonus values) are read as a double
// and stored as the nearest float (infinite past the float range).
//
// Picture names (faces, cards, skill icons): a name that is absolute or has a
// ".." step would leave the resource folders, so it is kept empty, logged.
#pragma once

#include <libxml/tree.h>
#include <string>

class QX_AttributeCursor {
public:
    explicit QX_AttributeCursor(const xmlNode* element) : at_(element ? element->properties : nullptr) {}

    // Offers the next expected name: true (the text in `out`, the cursor moved
    // on) when the attribute under the cursor has it; false, nothing changed,
    // otherwise or at the end.
    bool take(const char* name, std::string& out);
    bool atEnd() const { return at_ == nullptr; }

    // Offers every name of the order in turn; values[k] receives the text of
    // names[k] when it was taken (found[k] tells which were).
    static void readInOrder(const xmlNode* element, const char* const* names, int count, std::string* values,
                            bool* found);

    static bool named(const xmlNode* node, const char* name);
    static bool named(const xmlAttr* attribute, const char* name);
    // The attribute's text ("" without one).
    static std::string text(const xmlAttr* attribute);
    // The first attribute of that name (null when absent).
    static const xmlAttr* find(const xmlNode* element, const char* name);

    // The number rule above.
    static long long number(const std::string& text);
    // The decimal rule above.
    static float decimal(const std::string& text);
    // The picture rule above: the name, or "" (logged with `what`) when it could leave the resource folders.
    static std::string pictureName(const std::string& name, const char* what);

private:
    const xmlAttr* at_;
};
