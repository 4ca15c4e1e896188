/*
 * Turns a suit attribute into its display text by finding the type in a fixed table of formats; an
 * unlisted type is logged and gives an empty text.
 */
#include "QX_SuitAttribute.h"

#include <cstdio>

#include "QX_Log.h"

std::string QX_SuitAttribute::getAttrDescribe() const {
    struct Text {
        int type;
        const char* format;
        bool percent;
    };
    static const Text kTexts[] = {
        {1, "+%d攻击", false},    {2, "+%d生命", false},     {3, "+%d破甲", false},     {4, "+%d护甲", false},
        {5, "+%d法穿", false},    {6, "+%d法抗", false},     {7, "+%d暴击", false},     {8, "+%d韧性", false},
        {9, "+%d命中", false},    {10, "+%d闪避", false},    {11, "+%d初始能量", false}, {12, "+%d能量上限", false},
        {13, "+%d%%吸血", true},  {14, "+%d%%反弹", true},   {15, "+%d击晕", false},    {16, "+%d抗晕", false},
        {21, "+%d%%攻击", true},  {22, "+%d%%生命", true},
    };
    for (const Text& t : kTexts) {
        if (t.type != type_) continue;
        char buf[64];
        // Percent types hold hundredths of a percent: 1550 for type 21 shows as +15%, the integer
        // division dropping the rest.
        std::snprintf(buf, sizeof buf, t.format, t.percent ? value_ / 100 : value_);
        return buf;
    }
    QX_LOG("Unknow attribute:%d", type_);
    return std::string();
}
