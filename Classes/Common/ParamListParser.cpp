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
    for (int i = 0; i < size; ++i) value = (value << 8) | bytes[i];
    return value;
}

// True when data holds exactly the bytes a fixed-width value needs.
bool fixedValue(const void* data, int size, int width) { return data != nullptr && size == width; }

}  // namespace

int ParamInt8::getSize(QX_MsgBuffer*) { return 1; }
std::string ParamInt8::convertToRbfString(void* data, int size) {
    if (!fixedValue(data, size, 1)) return std::string();
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<int8_t>(bigEndianValue(data, 1))));
    return text;
}

int ParamInt16::getSize(QX_MsgBuffer*) { return 2; }
std::string ParamInt16::convertToRbfString(void* data, int size) {
    if (!fixedValue(data, size, 2)) return std::string();
    char text[16];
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
    if (buffer == nullptr || !buffer->readU16(&length)) return -1;
    return length;
}
std::string ParamString::convertToRbfString(void* data, int size) {
    if (data == nullptr || size <= 0) return std::string();
    return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

ParamCommonObject::ParamCommonObject() {}

ParamCommonObject* ParamCommonObject::getInstance() {
    static ParamCommonObject instance;
    return &instance;
}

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
    if (first > 240) return first;
    unsigned char low = 0;
    if (!buffer->readU8(&low)) return -1;
    return (first << 8) | low;
}

int ParamListParser::parseParamList(QX_MsgBuffer* buffer) {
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
        if (type < 0) {
            QX_LOG("ParamListParser: list of %u parameters cut short at parameter %u (no type)", count, i);
            break;
        }
        if (type < kmParamInt8 || type > kmParamString)
            QX_LOG("ParamListParser: parameter %u has the unknown type %d and no value", i, type);
        int size = common->getParamSize(static_cast<kmParamType>(type), buffer);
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
    if (index < 0 || static_cast<size_t>(index) >= params_.size()) return nullptr;
    return &params_[static_cast<size_t>(index)];
}

std::string ParamListParser::convertParamToRbfString(int index) {
    const ParamItem* item = getParamAtIndex(index);
    if (item == nullptr) return std::string();
    std::vector<unsigned char> copy = item->data;
    return ParamCommonObject::getInstance()->convertParamToRbfString(
        static_cast<kmParamType>(item->type), copy.empty() ? nullptr : copy.data(), item->size);
}

int ParamListParser::parseParamSign(const char* text, int start, int& index) {
    if (text == nullptr || start < 0) return -1;
    size_t length = std::strlen(text);
    size_t pos = static_cast<size_t>(start);
    if (pos + 1 >= length || text[pos] != '@' || text[pos + 1] != '(') return -1;
    const char* close = std::strstr(text + pos + 2, ")@");
    if (close == nullptr) return -1;
    // The index is the decimal number the characters between the brackets start
    // with (0 when they do not start with one).
    const char* p = text + pos + 2;
    while (p < close && (*p == ' ' || *p == '\t')) ++p;
    bool negative = false;
    if (p < close && (*p == '-' || *p == '+')) negative = (*p++ == '-');
    long long value = 0;
    while (p < close && *p >= '0' && *p <= '9') {
        value = value * 10 + (*p++ - '0');
        if (value > INT_MAX) value = INT_MAX;
    }
    index = static_cast<int>(negative ? -value : value);
    return static_cast<int>((close - text) + 2);
}

std::string ParamListParser::calculateNewRbfStrByOldRbfStr(std::string text) {
    if (params_.empty()) return text;
    std::string out;
    out.reserve(text.size());
    const char* raw = text.c_str();
    size_t pos = 0;
    while (pos < text.size()) {
        int index = 0;
        int next = parseParamSign(raw, static_cast<int>(pos), index);
        if (next < 0) {
            out.push_back(text[pos++]);
            continue;
        }
        if (index < 0 || static_cast<size_t>(index) >= params_.size())
            QX_LOG("ParamListParser: placeholder index %d outside the %zu parameters", index, params_.size());
        else
            out += convertParamToRbfString(index);
        pos = static_cast<size_t>(next);
    }
    return out;
}
