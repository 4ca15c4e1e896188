/*
 * Answers Java calls from scripted tables and keeps a log of them. Void calls and lookups return
 * what record() found, while the others go through answer(), which records first and then reads
 * the map of its return type. Scripts and missing marks are keyed by class and method alone, so
 * the signature is logged but changes no answer, and a static and an instance call of the same
 * name share one scripted value.
 */
#include "kite/testing/FakeJavaBridge.h"

namespace kite {

// Ownership passes to JavaBridge; the returned pointer is for scripting and reading back, and the
// caller must not delete it.
FakeJavaBridge* FakeJavaBridge::installNew() {
    FakeJavaBridge* fake = new FakeJavaBridge();
    JavaBridge::install(std::unique_ptr<JavaBridge>(fake));
    return fake;
}

bool FakeJavaBridge::record(CallKind kind, ReturnKind returns, const std::string& c, const std::string& m,
                            const std::string& sig, const JavaArgs& a) {
    // A missing class hides all its methods. The outcome is fixed at call time: marking a method
    // missing later leaves earlier records as they are.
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
    return answer(bools_, CallKind::Static, ReturnKind::Boolean, c, m, sig, a);
}

int FakeJavaBridge::callStaticInt(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) {
    return answer(ints_, CallKind::Static, ReturnKind::Int, c, m, sig, a);
}

std::string FakeJavaBridge::callStaticString(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) {
    return answer(strings_, CallKind::Static, ReturnKind::String, c, m, sig, a);
}

bool FakeJavaBridge::callInstanceVoid(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) {
    return record(CallKind::Instance, ReturnKind::Void, c, m, sig, a);
}

bool FakeJavaBridge::callInstanceBoolean(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) {
    return answer(bools_, CallKind::Instance, ReturnKind::Boolean, c, m, sig, a);
}

int FakeJavaBridge::callInstanceInt(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) {
    return answer(ints_, CallKind::Instance, ReturnKind::Int, c, m, sig, a);
}

std::string FakeJavaBridge::callInstanceString(const std::string& c, const std::string& m, const std::string& sig, const JavaArgs& a) {
    return answer(strings_, CallKind::Instance, ReturnKind::String, c, m, sig, a);
}

// Returns copies in call order, so the result outlives clearCalls().
std::vector<FakeJavaBridge::Call> FakeJavaBridge::callsTo(const std::string& classPath, const std::string& method) const {
    std::vector<Call> out;
    for (const Call& c : calls_)
        if (c.kind != CallKind::Lookup && c.found && c.classPath == classPath && c.method == method) out.push_back(c);
    return out;
}

}  // namespace kite
