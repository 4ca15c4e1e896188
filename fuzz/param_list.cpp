// Arbitrary bytes as a typed parameter list, then a template rendered with it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ParamListParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // The first byte splits the input into the list and the template.
    size_t split = data[0] < size ? data[0] : size - 1;
    QX_MsgBuffer b;
    for (size_t i = 1; i <= split && i < size; ++i) b.writeU8(data[i]);
    ParamListParser p;
    int n = p.parseParamList(&b);
    std::string tmpl(reinterpret_cast<const char*>(data) + split + (split < size ? 1 : 0),
                     size - split - (split < size ? 1 : 0));
    std::string out = p.calculateNewRbfStrByOldRbfStr(tmpl);
    for (int i = -1; i <= n; ++i) out += p.convertParamToRbfString(i);
    return out.size() == 0xFFFFFFFFu;
}
