// The calls a recording Java bridge saw to one method, each as an
// "arg,arg,..." text (strings as they are, numbers in decimal).
#pragma once

#include <string>
#include <vector>

#include "kite/testing/FakeJavaBridge.h"

namespace qxtest {

inline std::vector<std::string> javaCallArgs(const kite::FakeJavaBridge& java, const std::string& cls,
                                             const std::string& method) {
    std::vector<std::string> out;
    for (const auto& c : java.callsTo(cls, method)) {
        std::string line;
        for (size_t i = 0; i < c.args.size(); ++i) {
            if (i) line += ",";
            const kite::JavaArg& a = c.args[i];
            line += a.kind == kite::JavaArg::Kind::String ? a.s : std::to_string(a.i);
        }
        out.push_back(line);
    }
    return out;
}

}  // namespace qxtest
