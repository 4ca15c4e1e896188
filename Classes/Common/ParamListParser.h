// Typed parameter lists carried by server texts.
//
// A list is a 16-bit count followed by (type, value) pairs. A type is one byte
// when the first byte is above 240, otherwise that byte is the high byte of a
// 16-bit code whose low byte follows. Codes 241 to 246 carry values; every other
// code carries none (it still counts as a parameter, renders as an empty text
// and is logged). A text template names parameters with placeholders of the
// form "@(" index ")@", which calculateNewRbfStrByOldRbfStr replaces with the
// parameters' text forms.
#pragma once

#include <string>
#include <vector>

#include "QX_MsgBuffer.h"

enum kmParamType : int {
    kmParamInt8 = 241,
    kmParamInt16 = 242,
    kmParamInt32 = 243,
    kmParamInt64 = 244,
    kmParamBool = 245,
    kmParamString = 246,
};

// Knows one value type's size on the wire and its text form.
class ParamTypeCellParser {
public:
    // The value's size in bytes; strings read (and consume) their 16-bit length.
    // -1 when the size cannot be read.
    virtual int getSize(QX_MsgBuffer* buffer) = 0;
    // The text form of size raw bytes in wire order.
    virtual std::string convertToRbfString(void* data, int size) = 0;
    virtual ~ParamTypeCellParser() {}
};

class ParamInt8 : public ParamTypeCellParser {
public:
    int getSize(QX_MsgBuffer* buffer) override;
    std::string convertToRbfString(void* data, int size) override;
};

class ParamInt16 : public ParamTypeCellParser {
public:
    int getSize(QX_MsgBuffer* buffer) override;
    std::string convertToRbfString(void* data, int size) override;
};

class ParamInt32 : public ParamTypeCellParser {
public:
    int getSize(QX_MsgBuffer* buffer) override;
    std::string convertToRbfString(void* data, int size) override;
};

class ParamInt64 : public ParamTypeCellParser {
public:
    int getSize(QX_MsgBuffer* buffer) override;
    std::string convertToRbfString(void* data, int size) override;
};

class ParamBool : public ParamTypeCellParser {
public:
    int getSize(QX_MsgBuffer* buffer) override;
    std::string convertToRbfString(void* data, int size) override;
};

class ParamString : public ParamTypeCellParser {
public:
    int getSize(QX_MsgBuffer* buffer) override;
    std::string convertToRbfString(void* data, int size) override;
};

// The parsers of the six value types, by code.
class ParamCommonObject {
public:
    static ParamCommonObject* getInstance();
    // 0 for a code without a parser; -1 when a string's length cannot be read.
    int getParamSize(kmParamType type, QX_MsgBuffer* buffer);
    // An empty text for a code without a parser.
    std::string convertParamToRbfString(kmParamType type, void* data, int size);

private:
    ParamCommonObject();
    ParamTypeCellParser* parserFor(int type);

    ParamInt8 int8_;
    ParamInt16 int16_;
    ParamInt32 int32_;
    ParamInt64 int64_;
    ParamBool bool_;
    ParamString string_;
};

// One parameter: its type code, its size and its raw value bytes (wire order).
struct ParamItem {
    int type;
    int size;
    std::vector<unsigned char> data;
};

class ParamListParser {
public:
    ParamListParser();
    ~ParamListParser();

    // Replaces the list by the one at the buffer's cursor and returns the number
    // of parameters read. A list cut short keeps the parameters read before the cut.
    int parseParamList(QX_MsgBuffer* buffer);
    const std::vector<ParamItem>& getParamList() const { return params_; }
    const ParamItem* getParamAtIndex(int index) const;
    std::string convertParamToRbfString(int index);
    std::string calculateNewRbfStrByOldRbfStr(std::string text);
    // The type code at the cursor, or -1 when the buffer holds none.
    int getParamType(QX_MsgBuffer* buffer);
    // When text[start] begins a placeholder, stores its index and returns the
    // position just after its closing "@"; otherwise returns -1.
    int parseParamSign(const char* text, int start, int& index);
    void removeList();

private:
    std::vector<ParamItem> params_;
};
