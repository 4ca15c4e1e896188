// One entry of a description table: its columns by name and a selected value.
//
// queryValue selects a column's value (or "" when the column is absent) and
// returns it; toInt, toString and toBoolean then read the selected value. The
// selected value is shared, so a query and its conversion must not be
// interleaved with another query on the same entry.
#pragma once

#include <map>
#include <string>

class DescriptionCommonUnit {
public:
    // Ignored when the column exists (the first attribute of a name wins).
    void insertPair(const std::string& column, const std::string& value);
    bool contains(const std::string& column) const;
    std::string queryValue(const std::string& column);
    // The column's value, "" when absent; leaves the selected value alone.
    const std::string& valueOf(const std::string& column) const;

    // Decimal integer of the selected value: leading blanks, a sign, digits; 0 when it is not a number.
    int toInt() const;
    std::string toString() const { return selected_; }
    // Lower-cases the selected value in place; true when it then reads "true".
    bool toBoolean();

    // The decimal reading used by toInt (clamped to int).
    static int parseInt(const std::string& text);

private:
    std::map<std::string, std::string> columns_;
    std::string selected_;
};
