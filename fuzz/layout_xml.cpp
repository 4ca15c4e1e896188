// Arbitrary bytes as a layout file, then as a frame sheet; a parsed layout is read into nodes.
#include <cstddef>
#include <cstdint>

#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/base/Singletons.h"
#include "kite/layout/LayoutReader.h"
#include "kite/layout/LayoutXml.h"
#include "kite/render/FrameSheet.h"
#include "kite/scene/Node.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kite::setLogSilenced(true);
    const char* text = reinterpret_cast<const char*>(data);
    kite::LayoutDocument doc;
    if (kite::LayoutXml::parse(text, size, "fuzz.ccbi", &doc)) {
        kite::LayoutReader* r = kite::LayoutReader::create();
        kite::Node* root = r->readNodeGraphFromDocument(doc, nullptr);
        (void)root;
    }
    kite::FrameSheet sheet;
    sheet.parse(text, size, "fuzz.plist");
    kite::AutoreleasePool::drain();
    kite::Singletons::resetAll();
    kite::AutoreleasePool::drain();
    return 0;
}
