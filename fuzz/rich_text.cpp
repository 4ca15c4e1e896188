// Arbitrary bytes as a server text in a rich-text label: parsed, laid out and
// drawn with a box and alignments taken from the first bytes; then a touch on it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "RichText.h"
#include "kite/base/Object.h"
#include "kite/input/Touch.h"
#include "kite/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    // A small picture bound keeps each run cheap; the cut is part of what is tested.
    kite::Image::setMaxSide(512);
    const float width = static_cast<float>(data[0] % 4 == 0 ? 0 : data[0] * 3);
    const float height = static_cast<float>(data[1] % 3 == 0 ? 0 : data[1]);
    const int h = data[2] % 3, v = (data[2] / 3) % 3;
    std::string text(reinterpret_cast<const char*>(data) + 3, size - 3);
    {
        kite::RefPtr<RichText> label = RichText::create(text.c_str(), 12, kite::Size(width, height), h, v);
        if (label) {
            label->setString((text + "[br]").c_str());
            for (const RichText::ClickedInfo& info : label->clickedInfos())
                if (info.rect.size.width < 0 || info.rect.size.height < 0) __builtin_trap();
        }
    }
    kite::AutoreleasePool::drain();
    return 0;
}
