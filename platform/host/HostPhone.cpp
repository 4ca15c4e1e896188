/*
 * Answers the library's Java calls out of the settings store, a kept file and fixed values. The
 * bridge class goes by the last name of the class path and by the method, and falls back to false,
 * zero or an empty text. The device id is read or made on first use and then held in the object,
 * and the MAC is computed from it, so the two agree for the whole run. The version is worked out
 * at each call, from a setting or from the folder that QX_RESOURCE_ROOT names, so that variable
 * has to be set before the game asks.
 */
#include "HostPhone.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <sys/stat.h>

#include "kite/services/FileSystem.h"
#include "kite/services/JavaBridge.h"
#include "kite/services/SettingsStore.h"

namespace qxhost {

namespace {

// Classes of the same name in different packages are answered alike; a path without a slash is
// taken whole.
std::string className(const std::string& classPath) {
    const size_t slash = classPath.rfind('/');
    return slash == std::string::npos ? classPath : classPath.substr(slash + 1);
}

// Upper-case digits are refused: deviceIdIn writes lower case, and a kept id in any other form is
// replaced.
bool isHex(const std::string& text, size_t length) {
    if (text.size() != length) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// A setting stored as an empty text counts as not set.
std::string setting(const char* key, const char* fallback) {
    const std::string v = kite::SettingsStore::getInstance()->stringForKey(key);
    return v.empty() ? fallback : v;
}

// Makes every folder of the path (the part before its last '/').
bool makeFolders(const std::string& path) {
    const size_t last = path.rfind('/');
    if (last == std::string::npos || last == 0) return last == 0;
    for (size_t at = path.find('/', 1); at != std::string::npos && at <= last; at = path.find('/', at + 1)) {
        const std::string folder = path.substr(0, at);
        // mkdir also fails when the folder is already there, which is the usual case, so the
        // failure counts only if no folder is found.
        if (mkdir(folder.c_str(), 0700) != 0 && !kite::FileSystem::isDirectoryExist(folder)) return false;
    }
    return true;
}

class Phone : public kite::JavaBridge {
public:
    // Has to agree with the calls below: a method answered there but not named here would be
    // reported as missing. isconnect3G is named because its false is an answer too.
    bool hasStaticMethod(const std::string& classPath, const std::string& method, const std::string&) override {
        const std::string c = className(classPath);
        if (c == "JavaToCppHelper")
            return method == "isconnectWIFI" || method == "isconnect3G" || method == "getRam" ||
                   method == "getMacAddress" || method == "createfile" || method == "getVersion" ||
                   method == "getProjectID" || method == "getProductName" || method == "getDevID" || method == "update";
        return takesAll(c);
    }
    bool callStaticVoid(const std::string& classPath, const std::string& method, const std::string&,
                        const kite::JavaArgs&) override {
        const std::string c = className(classPath);
        if (c == "JavaToCppHelper" && method == "update") {
            std::printf("host: phone: update asked for\n");
            return true;
        }
        return takesAll(c);
    }
    bool callStaticBoolean(const std::string& classPath, const std::string& method, const std::string&,
                           const kite::JavaArgs& args) override {
        if (className(classPath) != "JavaToCppHelper") return false;
        if (method == "isconnectWIFI") return true;
        // The added slash makes the last name a folder as well: "/d/x" becomes "/d/x/", which
        // makes "/d" and then "/d/x".
        if (method == "createfile") return !args.empty() && makeFolders(args[0].s + "/");
        return false;
    }
    int callStaticInt(const std::string& classPath, const std::string& method, const std::string&,
                      const kite::JavaArgs&) override {
        return className(classPath) == "JavaToCppHelper" && method == "getRam" ? 2048 : 0;
    }
    std::string callStaticString(const std::string& classPath, const std::string& method, const std::string&,
                                 const kite::JavaArgs&) override {
        if (className(classPath) != "JavaToCppHelper") return std::string();
        if (method == "getVersion") {
            const std::string v = kite::SettingsStore::getInstance()->stringForKey("device_version");
            if (!v.empty()) return v;
            const char* root = std::getenv("QX_RESOURCE_ROOT");
            return versionIn(root ? root : ".");
        }
        if (method == "getDevID") return deviceId();
        if (method == "getMacAddress") return macOf(deviceId());
        if (method == "getProductName") return setting("device_product_name", "qxclient");
        if (method == "getProjectID") return setting("device_project_id", "1");
        return std::string();
    }
    bool callInstanceVoid(const std::string& classPath, const std::string& method, const std::string&,
                          const kite::JavaArgs&) override {
        const std::string c = className(classPath);
        if (c == "GVSDKManager") std::printf("host: sdk %s\n", method.c_str());
        return takesAll(c);
    }
    bool callInstanceBoolean(const std::string&, const std::string&, const std::string&,
                             const kite::JavaArgs&) override {
        return false;
    }
    int callInstanceInt(const std::string&, const std::string&, const std::string&, const kite::JavaArgs&) override {
        return 0;
    }
    std::string callInstanceString(const std::string&, const std::string&, const std::string&,
                                   const kite::JavaArgs&) override {
        return std::string();
    }

private:
    // Void calls on these classes report success and do nothing more. The lookup and both void
    // calls share this list, so they cannot disagree.
    static bool takesAll(const std::string& c) {
        return c == "GVSDKManager" || c == "PushMessageManager" || c == "DataEyeSDKManager" || c == "LocationHelper" ||
               c == "VideoMgr";
    }
    // The writable path is read at the first question only, so setting another path later does not
    // change the id of this run.
    const std::string& deviceId() {
        if (deviceId_.empty()) deviceId_ = deviceIdIn(kite::FileSystem::getInstance()->writablePath());
        return deviceId_;
    }
    std::string deviceId_;
};

}  // namespace

void installPhone() { kite::JavaBridge::install(std::unique_ptr<kite::JavaBridge>(new Phone())); }

std::string deviceIdIn(const std::string& writableFolder) {
    const std::string path = kite::FileSystem::withSlash(writableFolder) + "device/device_id";
    std::ifstream in(path);
    std::string kept;
    // getline drops the line end written below, so a kept id is exactly 32 characters. A missing,
    // short or altered file falls through to a new id, which is written over it.
    if (in && std::getline(in, kept) && isHex(kept, 32)) return kept;
    std::random_device source;
    static const char kHex[] = "0123456789abcdef";
    std::string id;
    // The mask keeps four bits, 0 to 15, so the index stays within the digits; 32 of them make 128
    // bits.
    for (int i = 0; i < 32; ++i) id += kHex[source() & 15];
    // A failure here is only reported: the id still serves this run, but the next run makes
    // another.
    if (!makeFolders(path) || !kite::FileSystem::writeFile(path, id + "\n"))
        std::fprintf(stderr, "host: phone: the device id cannot be kept in %s\n", path.c_str());
    return id;
}

// An id starting "0123456789" gives "02:01:23:45:67:89". Pairs the id is too short for become
// "00", so the text always has six parts.
std::string macOf(const std::string& deviceId) {
    std::string mac = "02";
    for (size_t i = 0; i < 10; i += 2) {
        mac += ':';
        mac += i + 1 < deviceId.size() ? deviceId.substr(i, 2) : std::string("00");
    }
    return mac;
}

std::string versionIn(const std::string& resourceRoot) {
    std::ifstream in(kite::FileSystem::withSlash(resourceRoot) + "version/res.xml");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    static const std::string kKey = "svnversion=\"";
    const size_t at = xml.find(kKey);
    if (at == std::string::npos) return "1.0.0";
    std::string number;
    // Stops at the first character that is no digit: svnversion="345M" gives "1.0.345", and an
    // empty value gives "1.0.0". A file that cannot be opened leaves the text empty and ends in
    // the same default.
    for (size_t i = at + kKey.size(); i < xml.size() && xml[i] >= '0' && xml[i] <= '9'; ++i) number += xml[i];
    return number.empty() ? "1.0.0" : "1.0." + number;
}

}  // namespace qxhost
