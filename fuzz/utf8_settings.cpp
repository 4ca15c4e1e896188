// Feeds arbitrary bytes to the UTF-8 helpers and to the settings-file reader,
// and round-trips them through the settings file as a key and a value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "kite/base/Utf8.h"
#include "kite/services/FileSystem.h"
#include "kite/services/SettingsStore.h"
#include "kite/testing/EngineTestHooks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::u16string wide;
    bool valid = kite::Utf8::toUtf16(text, wide);
    if (valid != kite::Utf8::isValid(text)) std::abort();
    if (valid) {
        std::string back;
        if (!kite::Utf8::toUtf8(wide, back) || back != text) std::abort();
    }
    size_t walked = 0;
    for (size_t i = 0; i < size;) {
        size_t n = kite::Utf8::sequenceLength(text.data() + i, size - i);
        if (n == 0 || n > size - i) std::abort();
        i += n;
        ++walked;
    }
    if (walked != kite::Utf8::charCount(text)) std::abort();

    static std::string dir = [] {
        char tmpl[] = "/tmp/qx_fuzz_settings_XXXXXX";
        return std::string(mkdtemp(tmpl) ? tmpl : "/tmp");
    }();
    kite::FileSystem::getInstance()->setWritablePath(dir);
    kite::FileSystem::writeFile(dir + "/" + kite::SettingsStore::kFileName, text);
    kite::SettingsStore::discardInstance();
    kite::SettingsStore* s = kite::SettingsStore::getInstance();
    (void)s->integerForKey("a");
    (void)s->floatForKey("a");

    // Any bytes, as a key and as a value, come back unchanged after a flush.
    kite::EngineTestHooks::resetSettings();
    const std::string other = text == "other" ? "another" : "other";
    s->setStringForKey(text, text);
    s->setStringForKey(other, "kept");
    if (!s->flush()) std::abort();
    kite::SettingsStore::discardInstance();
    s = kite::SettingsStore::getInstance();
    if (s->stringForKey(text) != text || s->stringForKey(other) != "kept") std::abort();
    kite::SettingsStore::discardInstance();
    return 0;
}
