// Reading configuration tables into libxml2 documents.
//
// Lookup rule for a table path P (config/item/item.xml):
//  1. the scrambled sibling S is P with its extension replaced by "cb"
//     (config/item/item.cb; a name without an extension gets ".cb" appended);
//  2. S through the engine's file utilities (search paths first, so a patched
//     table wins over the packaged one); when it yields data, descramble and parse;
//  3. else S opened as given; when it yields data, descramble and parse;
//  4. else the plain file at the engine's full path of P.
// An empty file counts as absent at steps 2 and 3.
//
// Parsing: UTF-8, libxml2's recover option (trailing bytes after the root, a
// repeated attribute and the like do not make a table unreadable), and the safe
// options for outside input: no entity substitution, no DTD loading, no network
// access. Not parsed, so an empty result: a document without a root element, and
// one whose element structure is broken (an element left open at the end, as in
// a cut download, or closed by the wrong tag) - a partial table is never used.
// Parse errors are logged with the table's path and line; a recovered table
// logs its first error.
#pragma once

#include <cstddef>
#include <libxml/tree.h>
#include <string>

class QX_XmlReader {
public:
    // The parsed table (the caller frees it with xmlFreeDoc), or null.
    static xmlDoc* readXml(const char* path);
    // Parses a zero-terminated text; null when nothing could be parsed.
    static xmlDoc* readFromString(const char* text);
    static const char* saveXml(const char* path) { return path; }

    // Parses size bytes; label names the source in log lines.
    static xmlDoc* parseMemory(const char* data, size_t size, const char* label);
    // The scrambled sibling of a table path.
    static std::string scrambledSibling(const std::string& path);
    // The libxml2 options every table is parsed with.
    static int parseOptions();
};
