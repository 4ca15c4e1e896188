#include "kite/services/JavaBridge.h"

#include "kite/base/Singletons.h"

namespace kite {

namespace {

// The bridge of a machine with no Java side: every class is missing.
class NullJavaBridge : public JavaBridge {
public:
    // These answers equal a real false, 0 or "" from Java; a caller that must tell them apart asks
    // hasStaticMethod or isInstalled.
    bool hasStaticMethod(const std::string&, const std::string&, const std::string&) override { return false; }
    bool callStaticVoid(const std::string&, const std::string&, const std::string&, const JavaArgs&) override { return false; }
    bool callStaticBoolean(const std::string&, const std::string&, const std::string&, const JavaArgs&) override { return false; }
    int callStaticInt(const std::string&, const std::string&, const std::string&, const JavaArgs&) override { return 0; }
    std::string callStaticString(const std::string&, const std::string&, const std::string&, const JavaArgs&) override { return std::string(); }
    bool callInstanceVoid(const std::string&, const std::string&, const std::string&, const JavaArgs&) override { return false; }
    bool callInstanceBoolean(const std::string&, const std::string&, const std::string&, const JavaArgs&) override { return false; }
    int callInstanceInt(const std::string&, const std::string&, const std::string&, const JavaArgs&) override { return 0; }
    std::string callInstanceString(const std::string&, const std::string&, const std::string&, const JavaArgs&) override { return std::string(); }
};

// The slot is allocated once and never freed, so it stays usable while other static objects are
// destroyed at exit.
std::unique_ptr<JavaBridge>& installed() {
    static std::unique_ptr<JavaBridge>* slot = new std::unique_ptr<JavaBridge>();
    return *slot;
}

}  // namespace

// Do not keep the result across install(), which destroys the bridge it replaces.
JavaBridge* JavaBridge::get() {
    static NullJavaBridge* none = new NullJavaBridge();
    JavaBridge* b = installed().get();
    return b ? b : none;
}

void JavaBridge::install(std::unique_ptr<JavaBridge> bridge) {
    // The registered reset puts the null bridge back and so destroys the installed one.
    Singletons::registerReset("kite.JavaBridge", [] { JavaBridge::install(nullptr); });
    installed() = std::move(bridge);
}

// Asks the slot itself, because get() is never null.
bool JavaBridge::isInstalled() { return installed() != nullptr; }

}  // namespace kite
