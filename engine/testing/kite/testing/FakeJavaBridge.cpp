#include "kite/testing/FakeJavaBridge.h"

namespace kite {

FakeJavaBridge* FakeJavaBridge::installNew() {
    FakeJavaBridge* fake = new FakeJavaBridge();
    JavaBridge::install(std::unique_ptr<JavaBridge>(fake));
    return fake;
}

bool FakeJavaBridge::record(CallKind kind, ReturnKind returns, const std::string& c, const std::string& m,
                            const std::string& sig, const JavaArgs& a) {
    bool found = missingClasses_.count(c) == 0 && missingMethods_.count(key(c, m)) == 0;
    calls_.push_back(Call{kind, returns, c, m, sig, a, found});
    return found;
}

bool FakeJavaBridge::hasStaticMethod(const std::string& c, const std::string& m, const std::string& sig) {
    return record(CallKind::Lookup, ReturnKind::Void, c, m, sig, JavaArgs());
}

bool FakeJavaBridge::callStaticVoid(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) {
    return record(CallKind::Static, ReturnKind::Void, c, m, sig, a);
}

bool FakeJavaBridge::callStaticBoolean(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) {
    if (!record(CallKind::Static, ReturnKind::Boolean, c, m, sig, a)) return false;
    auto it = bools_.find(key(c, m));
    return it != bools_.end() && it->second;
}

int FakeJavaBridge::callStaticInt(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) {
    if (!record(CallKind::Static, ReturnKind::Int, c, m, sig, a)) return 0;
    auto it = ints_.find(key(c, m));
    return it == ints_.end() ? 0 : it->second;
}

std::string FakeJavaBridge::callStaticString(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) {
    if (!record(CallKind::Static, ReturnKind::String, c, m, sig, a)) return std::string();
    auto it = strings_.find(key(c, m));
    return it == strings_.end() ? std::string() : it->second;
}

bool FakeJavaBridge::callInstanceVoid(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) {
    return record(CallKind::Instance, ReturnKind::Void, c, m, sig, a);
}

bool FakeJavaBridge::callInstanceBoolean(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) {
    if (!record(CallKind::Instance, ReturnKind::Boolean, c, m, sig, a)) return false;
    auto it = bools_.find(key(c, m));
    return it != bools_.end() && it->second;
}

int FakeJavaBridge::callInstanceInt(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) {
    if (!record(CallKind::Instance, ReturnKind::Int, c, m, sig, a)) return 0;
    auto it = ints_.find(key(c, m));
    return it == ints_.end() ? 0 : it->second;
}

std::string FakeJavaBridge::callInstanceString(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) {
    if (!record(CallKind::Instance, ReturnKind::String, c, m, sig, a)) return std::string();
    auto it = strings_.find(key(c, m));
    return it == strings_.end() ? std::string() : it->second;
}

std::vector<FakeJavaBridge::Call> FakeJavaBridge::callsTo(const std::string& classPath, const std::string& method) const {
    std::vector<Call> out;
    for (const Call& c : calls_)
        if (c.kind != CallKind::Lookup && c.found && c.classPath == classPath && c.method == method) out.push_back(c);
    return out;
}

}  // namespace kite
