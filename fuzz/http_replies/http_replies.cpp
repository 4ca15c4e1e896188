// Arbitrary bodies for every reader of an HTTP reply. The input's layout and
// the rows are described in HttpReplyTable.h; with no rows yet an input does
// nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzEngine.h"
#include "HttpReplyTable.h"

namespace httpfuzz {

namespace {

std::vector<std::unique_ptr<Row>>& table() {
    static std::vector<std::unique_ptr<Row>> rows;
    return rows;
}

}  // namespace

std::vector<const Row*> rows() {
    std::vector<const Row*> out;
    for (const std::unique_ptr<Row>& r : table()) out.push_back(r.get());
    std::sort(out.begin(), out.end(), [](const Row* a, const Row* b) { return a->name < b->name; });
    return out;
}

Row& addRow(const char* name, std::function<void(const std::string&)> read) {
    table().push_back(std::unique_ptr<Row>(new Row{name ? name : "", std::move(read)}));
    return *table().back();
}

}  // namespace httpfuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<const httpfuzz::Row*> rows = httpfuzz::rows();
    if (size < 1 || rows.empty()) return 0;
    const httpfuzz::Row* row = rows[data[0] % rows.size()];
    // The body as the HTTP client hands it over.
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    const long before = qxfuzz::startEngine();
    row->read(body);
    qxfuzz::stepFrames(3);
    qxfuzz::stopEngine(before);
    return 0;
}
