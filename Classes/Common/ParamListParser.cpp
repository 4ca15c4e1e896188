/*
 * Decodes a list of typed parameters from a message buffer and writes their values into text
 * templates. parseParamList reads a 16-bit count, then for each parameter a type, a length if it
 * is a string, and the raw bytes. ParamCommonObject chooses the cell parser by type, both for the
 * size and for the later conversion to text. The bytes stay in wire order until converted, and
 * calculateNewRbfStrByOldRbfStr works on whichever list was parsed last.
 */
#include "ParamListParser.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "QX_Log.h"

namespace {

unsigned long long bigEndianValue(const void* data, int size) {
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    unsigned long long value = 0;
    // The first byte ends up highest: 01 2C gives 1 * 256 + 44 = 300. Up to 8 bytes fit.
    for (int i = 0; i < size; ++i) value = (value << 8) | bytes[i];
    return value;
}

// True when data holds exactly the bytes a fixed-width value needs.
bool fixedValue(const void* data, int size, int width) { return data != nullptr && size == width; }

}  // namespace

int ParamInt8::getSize(QX_MsgBuffer*) { return 1; }
std::string ParamInt8::convertToRbfString(void* data, int size) {
    // bigEndianValue reads its bytes unchecked, so a wrong width has to be turned away first.
    if (!fixedValue(data, size, 1)) return std::string();
    char text[16];
    // Narrowing to int8_t first brings the sign back: the byte FF prints as -1, not 255.
    std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<int8_t>(bigEndianValue(data, 1))));
    return text;
}

int ParamInt16::getSize(QX_MsgBuffer*) { return 2; }
std::string ParamInt16::convertToRbfString(void* data, int size) {
    if (!fixedValue(data, size, 2)) return std::string();
    char text[16];
    // Unlike the other integer widths this one is read as unsigned: FF FF prints as 65535.
    std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<uint16_t>(bigEndianValue(data, 2))));
    return text;
}

int ParamInt32::getSize(QX_MsgBuffer*) { return 4; }
std::string ParamInt32::convertToRbfString(void* data, int size) {
    if (!fixedValue(data, size, 4)) return std::string();
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<int32_t>(bigEndianValue(data, 4))));
    return text;
}

int ParamInt64::getSize(QX_MsgBuffer*) { return 8; }
std::string ParamInt64::convertToRbfString(void* data, int size) {
    if (!fixedValue(data, size, 8)) return std::string();
    char text[32];
    // int64_t is plain long on some platforms, so the cast makes the argument match %lld.
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(static_cast<int64_t>(bigEndianValue(data, 8))));
    return text;
}

int ParamBool::getSize(QX_MsgBuffer*) { return 1; }
std::string ParamBool::convertToRbfString(void* data, int size) {
    if (!fixedValue(data, size, 1)) return std::string();
    return *static_cast<unsigned char*>(data) != 0 ? "true" : "false";
}

int ParamString::getSize(QX_MsgBuffer* buffer) {
    unsigned short length = 0;
    // Reading the length moves the buffer on to the text itself, so this may be called only once
    // per string. A length of 0 is a valid empty string; -1 means the length could not be read.
    if (buffer == nullptr || !buffer->readU16(&length)) return -1;
    return length;
}
std::string ParamString::convertToRbfString(void* data, int size) {
    if (data == nullptr || size <= 0) return std::string();
    // Copies by size, so zero bytes inside the text are kept.
    return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

ParamCommonObject::ParamCommonObject() {}

ParamCommonObject* ParamCommonObject::getInstance() {
    static ParamCommonObject instance;
    return &instance;
}

// The parsers are members of the shared object, so callers must not delete them.
ParamTypeCellParser* ParamCommonObject::parserFor(int type) {
    switch (type) {
        case kmParamInt8: return &int8_;
        case kmParamInt16: return &int16_;
        case kmParamInt32: return &int32_;
        case kmParamInt64: return &int64_;
        case kmParamBool: return &bool_;
        case kmParamString: return &string_;
        default: return nullptr;
    }
}

int ParamCommonObject::getParamSize(kmParamType type, QX_MsgBuffer* buffer) {
    ParamTypeCellParser* parser = parserFor(type);
    // An unknown type has size 0, not -1, so parseParamList stores it as an empty item and later
    // indexes stay in step.
    return parser ? parser->getSize(buffer) : 0;
}

std::string ParamCommonObject::convertParamToRbfString(kmParamType type, void* data, int size) {
    ParamTypeCellParser* parser = parserFor(type);
    return parser ? parser->convertToRbfString(data, size) : std::string();
}

ParamListParser::ParamListParser() {}

ParamListParser::~ParamListParser() { removeList(); }

void ParamListParser::removeList() { params_.clear(); }

int ParamListParser::getParamType(QX_MsgBuffer* buffer) {
    unsigned char first = 0;
    if (buffer == nullptr || !buffer->readU8(&first)) return -1;
    // A first byte above 240 is the whole type; otherwise it is the high byte of two. F1 alone
    // gives 241, while 01 02 gives 258.
    if (first > 240) return first;
    unsigned char low = 0;
    if (!buffer->readU8(&low)) return -1;
    return (first << 8) | low;
}

int ParamListParser::parseParamList(QX_MsgBuffer* buffer) {
    // Clearing first means a failed parse leaves an empty list, not the previous message's
    // parameters.
    removeList();
    if (buffer == nullptr) return 0;
    unsigned short count = 0;
    if (!buffer->readU16(&count)) {
        QX_LOG("ParamListParser: no parameter count in the buffer");
        return 0;
    }
    ParamCommonObject* common = ParamCommonObject::getInstance();
    for (unsigned int i = 0; i < count; ++i) {
        int type = getParamType(buffer);
        // Parameters read before the cut are kept, so the returned number can be below the
        // announced count.
        if (type < 0) {
            QX_LOG("ParamListParser: list of %u parameters cut short at parameter %u (no type)", count, i);
            break;
        }
        if (type < kmParamInt8 || type > kmParamString)
            QX_LOG("ParamListParser: parameter %u has the unknown type %d and no value", i, type);
        // Must run before remaining() is read, because for a string it takes the two length bytes
        // out of the buffer.
        int size = common->getParamSize(static_cast<kmParamType>(type), buffer);
        // Checked before anything is allocated or read, so a length larger than the rest of the
        // message ends the list.
        if (size < 0 || static_cast<unsigned int>(size) > buffer->remaining()) {
            QX_LOG("ParamListParser: list of %u parameters cut short at parameter %u (type %d)", count, i, type);
            break;
        }
        ParamItem item;
        item.type = type;
        item.size = size;
        item.data.resize(static_cast<size_t>(size));
        if (size > 0) buffer->Read(item.data.data(), static_cast<unsigned int>(size));
        params_.push_back(std::move(item));
    }
    return static_cast<int>(params_.size());
}

const ParamItem* ParamListParser::getParamAtIndex(int index) const {
    // The pointer returned below stays valid only until the list is next cleared or parsed.
    if (index < 0 || static_cast<size_t>(index) >= params_.size()) return nullptr;
    return &params_[static_cast<size_t>(index)];
}

std::string ParamListParser::convertParamToRbfString(int index) {
    const ParamItem* item = getParamAtIndex(index);
    if (item == nullptr) return std::string();
    // The converters take a non-const pointer, so they get a copy and the stored bytes cannot
    // change. An empty item is passed as null and converts to an empty text.
    std::vector<unsigned char> copy = item->data;
    return ParamCommonObject::getInstance()->convertParamToRbfString(
        static_cast<kmParamType>(item->type), copy.empty() ? nullptr : copy.data(), item->size);
}

namespace {

// A placeholder at text[pos] of a text of `length` bytes: stores its index and
// returns the position after its closing "@", or -1. `close` caches the first
// ")@" at or after some earlier position (npos: none left), so a whole text is
// scanned for closings once.
long placeholderAt(const char* text, size_t length, size_t pos, size_t& close, int& index) {
    if (pos + 1 >= length || text[pos] != '@' || text[pos + 1] != '(') return -1;
    if (close == std::string::npos) return -1;
    // A cached closing still ahead of this opening is reused. The starting value 0 is below pos +
    // 2, so the first opening searches.
    if (close < pos + 2) {
        const char* found = nullptr;
        for (const char* p = text + pos + 2; p + 1 < text + length; ++p) {
            // The range leaves out the last byte, so p[1] below stays inside the text.
            p = static_cast<const char*>(std::memchr(p, ')', static_cast<size_t>(text + length - 1 - p)));
            if (p == nullptr) break;
            if (p[1] == '@') {
                found = p;
                break;
            }
        }
        if (found == nullptr) {
            // Remembers that no closing is left, so later openings fail at once without another
            // scan.
            close = std::string::npos;
            return -1;
        }
        close = static_cast<size_t>(found - text);
    }
    // The index is the decimal number the characters between the brackets start
    // with (0 when they do not start with one).
    const char* p = text + pos + 2;
    // The number ends at the first other character: "@(1 @(2)@" is one placeholder with index 1,
    // and the inner opening is swallowed.
    const char* end = text + close;
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = (*p++ == '-');
    long long value = 0;
    while (p < end && *p >= '0' && *p <= '9') {
        value = value * 10 + (*p++ - '0');
        // Clamping in each round keeps a long digit run from overflowing value.
        if (value > INT_MAX) value = INT_MAX;
    }
    index = static_cast<int>(negative ? -value : value);
    // Skips both closing characters: in "ab@(1)@c" close is 5 and the result is 7, the position of
    // "c".
    return static_cast<long>(close + 2);
}

}  // namespace

int ParamListParser::parseParamSign(const char* text, int start, int& index) {
    if (text == nullptr || start < 0) return -1;
    size_t close = 0;
    // A start at or beyond the end of the text gives -1 as well, through the length test in
    // placeholderAt.
    long next = placeholderAt(text, std::strlen(text), static_cast<size_t>(start), close, index);
    return static_cast<int>(next);
}

std::string ParamListParser::calculateNewRbfStrByOldRbfStr(std::string text) {
    // Without parameters the placeholders stay in the text as written.
    if (params_.empty()) return text;
    // With the parameters 300 and "ore", "Got @(1)@ x @(0)@" becomes "Got ore x 300".
    std::string out;
    out.reserve(text.size());
    const char* raw = text.c_str();
    // Placeholders are looked for up to the first zero byte, as in a C string.
    const size_t length = std::strlen(raw);
    size_t close = 0;  // no closing found yet
    size_t pos = 0;
    while (pos < text.size()) {
        // Copy up to the next '@' in one piece.
        const void* at = pos < length ? std::memchr(raw + pos, '@', length - pos) : nullptr;
        // Past the first zero byte no '@' is looked for, so the rest is copied in one piece, zero
        // bytes included.
        size_t stop = at ? static_cast<size_t>(static_cast<const char*>(at) - raw) : text.size();
        if (stop > pos) {
            out.append(raw + pos, stop - pos);
            pos = stop;
            continue;
        }
        int index = 0;
        long next = placeholderAt(raw, length, pos, close, index);
        if (next < 0) {
            // An '@' that opens no placeholder is ordinary text; moving on by one lets the next
            // character be tried.
            out.push_back(text[pos++]);
            continue;
        }
        // An index outside the list adds nothing to the output, but the placeholder itself is
        // still removed.
        if (index < 0 || static_cast<size_t>(index) >= params_.size())
            QX_LOG("ParamListParser: placeholder index %d outside the %zu parameters", index, params_.size());
        else
            out += convertParamToRbfString(index);
        // Continues in the source text, so a parameter whose own value contains "@(0)@" is not
        // expanded again.
        pos = static_cast<size_t>(next);
    }
    return out;
}
