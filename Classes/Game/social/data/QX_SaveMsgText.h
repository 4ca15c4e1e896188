// What the message cache writes and reads of one record's attributes.
//
// Writing: a text goes into an attribute as valid UTF-8 that XML 1.0 can
// carry. The C0 controls other than tab, line feed and carriage return, bytes
// that are not UTF-8, encoded surrogates and U+FFFE / U+FFFF each become
// U+FFFD: libxml2 writes a control byte of an attribute raw, and the reader,
// which recovers, would cut the attribute there and drop the later ones of the
// record. Numbers are decimal: a 64-bit time with "%lld", every other number
// with "%d" (a u32 at or above 2^31 is written negative).
//
// Reading: an absent attribute is empty text and 0. Numbers saturate at the
// 64-bit range; a 32-bit (or narrower) field keeps the low bits of what was
// read, so a negative "%d" reads back to the same u32.
#pragma once

#include <libxml/tree.h>
#include <string>

class QX_XmlNode;

namespace QX_SaveMsgText {

std::string xmlSafe(const std::string& text);
// Appends the text made safe and escaped for a double-quoted attribute value.
void appendEscaped(std::string& out, const std::string& text);

void putText(xmlNode* node, const char* name, const std::string& text);
void putInt(xmlNode* node, const char* name, unsigned int value);
void putTime(xmlNode* node, const char* name, unsigned long long value);

// Where a record writes its attributes, in its order: a libxml2 element
// (saveEmail) or the text of one element (the cache file's own serialiser).
struct NodeWriter {
    xmlNode* node;
    void text(const char* name, const std::string& value) { putText(node, name, value); }
    void number(const char* name, unsigned int value) { putInt(node, name, value); }
    void time(const char* name, unsigned long long value) { putTime(node, name, value); }
};
struct TextWriter {
    std::string& out;
    void text(const char* name, const std::string& value);
    void number(const char* name, unsigned int value);
    void time(const char* name, unsigned long long value);
};

std::string getText(QX_XmlNode* node, const char* name);
long long getLong(QX_XmlNode* node, const char* name);
inline unsigned int getU32(QX_XmlNode* node, const char* name) {
    return static_cast<unsigned int>(static_cast<unsigned long long>(getLong(node, name)));
}

}  // namespace QX_SaveMsgText
