// The key-value settings store, persisted as an XML file in the writable
// directory (FileSystem::writablePath() + SettingsStore::kFileName).
//
// Rules:
//  - The file is read once, when the store is first used. A missing file gives
//    an empty store; an unreadable or corrupt one gives an empty store and a
//    log line (the broken file is left in place until the next flush replaces it).
//  - Setters change memory only; flush() writes the whole store to the file
//    (through a temporary file renamed over the old one, so a failed write
//    never leaves half a file). destroyInstance() flushes pending changes, as
//    an application does when it exits.
//  - Keys are plain strings of any content; values are kept as text. Reading
//    a key that is absent, or whose text does not fit the asked type, gives the
//    default. Booleans are stored as "true"/"false".
//  - Tests empty the store and delete its file through EngineTestHooks
//    (engine/testing); the singleton reset hook discards the store unflushed.
//
// File format:
//   <?xml version="1.0" encoding="UTF-8"?>
//   <settings><entry key="musicOff">false</entry>...</settings>
//   A key or value that XML cannot carry as text (invalid UTF-8, NUL or other
//   control characters) is written in hex instead: the attribute hexKey in place
//   of key, the attribute hexValue in place of the content. An entry that cannot
//   be read is skipped with a log line; the others are kept.
#pragma once

#include <map>
#include <string>

namespace kite {

// Not a Singleton<T>: it has two ends, destroyInstance() writing pending
// changes to disk first and the reset hook dropping them, and the launch and
// the tests choose which one runs.
class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.xml";

    static SettingsStore* getInstance();
    // Flushes pending changes, then destroys the store.
    static void destroyInstance();
    // Destroys the store without writing (the singleton reset hook).
    static void discardInstance();

    bool boolForKey(const std::string& key, bool defaultValue = false) const;
    int integerForKey(const std::string& key, int defaultValue = 0) const;
    float floatForKey(const std::string& key, float defaultValue = 0.0f) const;
    std::string stringForKey(const std::string& key, const std::string& defaultValue = std::string()) const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    void removeKey(const std::string& key);

    // Writes the store to its file; false (with a log line) when that fails.
    bool flush();
    bool isDirty() const { return dirty_; }
    std::string filePath() const;

private:
    friend class EngineTestHooks;  // tests empty the store (engine/testing)
    SettingsStore();
    void load();

    std::map<std::string, std::string> values_;
    bool dirty_ = false;
};

}  // namespace kite
