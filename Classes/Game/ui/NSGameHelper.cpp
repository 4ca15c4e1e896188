#include "NSGameHelper.h"

#include "QX_LayerUnTouchable.h"

namespace NSGameHelper {

std::vector<std::string> splitEx(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        if (!text.empty()) pieces.push_back(text);
        return pieces;
    }
    size_t from = 0;
    while (true) {
        size_t at = text.find(separator, from);
        if (at == std::string::npos) {
            if (from < text.size()) pieces.push_back(text.substr(from));
            break;
        }
        pieces.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    return pieces;
}

QX_LayerUnTouchable* createDisableTouchLayer() { return QX_LayerUnTouchable::create(); }

int getSrcType() { return 68; }

}  // namespace NSGameHelper
