/*
 * Keeps one table entry's columns and converts the text picked last by queryValue, while valueOf
 * and parseInt work without touching that selection.
 */
#include "DescriptionCommonUnit.h"

#include <cctype>
#include <climits>

namespace {
// valueOf returns a reference, so the text for an absent column must outlive the call.
const std::string kEmpty;
}

void DescriptionCommonUnit::insertPair(const std::string& column, const std::string& value) {
    columns_.emplace(column, value);
}

bool DescriptionCommonUnit::contains(const std::string& column) const { return columns_.count(column) != 0; }

std::string DescriptionCommonUnit::queryValue(const std::string& column) {
    selected_ = valueOf(column);
    return selected_;
}

const std::string& DescriptionCommonUnit::valueOf(const std::string& column) const {
    auto it = columns_.find(column);
    return it == columns_.end() ? kEmpty : it->second;
}

int DescriptionCommonUnit::toInt() const { return parseInt(selected_); }

bool DescriptionCommonUnit::toBoolean() {
    // std::tolower is undefined for negative values, which a plain char above 127 may have, hence
    // the unsigned cast.
    for (char& c : selected_) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return selected_ == "true";
}

int DescriptionCommonUnit::parseInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Stops before long digit runs can overflow, yet lets 2147483648 through so that INT_MIN
        // can be read. "99999999999" stops at 9999999999 and is clamped to 2147483647.
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}
