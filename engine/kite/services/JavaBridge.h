// The Java side, reached through a bridge interface.
//
// Rules:
//  - A class is named by its path ("com/example/Helper"), a method by its name
//    and JNI signature ("(Ljava/lang/String;I)Z").
//  - Static calls go to the class; instance calls go to the singleton that
//    the class's static method `instance` returns (JNI signature "()L" + the
//    class path + ";"), asked afresh before every call.
//  - A missing class, field or method is skipped silently: the call does
//    nothing and the caller gets false, 0 or "". Every implementation checks
//    and clears a pending Java exception after each lookup and call, so one
//    failure never leaks into the next call.
//  - Arguments are simple values: booleans, ints, longs, floats, doubles and
//    strings (strings pass as java.lang.String; an empty string is "" in Java).
//  - JavaBridge::get() is the installed bridge, or a null bridge (everything
//    missing) when none is installed, as on a machine with no Java side.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kite {

struct JavaArg {
    enum class Kind { Bool, Int, Long, Float, Double, String };
    Kind kind = Kind::Int;
    long long i = 0;  // Bool, Int, Long
    double d = 0.0;   // Float, Double
    std::string s;    // String

    static JavaArg boolean(bool v) { return make(Kind::Bool, v ? 1 : 0, 0.0, std::string()); }
    static JavaArg integer(int v) { return make(Kind::Int, v, 0.0, std::string()); }
    static JavaArg longInt(long long v) { return make(Kind::Long, v, 0.0, std::string()); }
    static JavaArg floating(float v) { return make(Kind::Float, 0, v, std::string()); }
    static JavaArg doubleFloat(double v) { return make(Kind::Double, 0, v, std::string()); }
    static JavaArg string(const std::string& v) { return make(Kind::String, 0, 0.0, v); }
    static JavaArg make(Kind kind, long long i, double d, const std::string& s) {
        JavaArg a;
        a.kind = kind;
        a.i = i;
        a.d = d;
        a.s = s;
        return a;
    }
    bool operator==(const JavaArg& o) const { return kind == o.kind && i == o.i && d == o.d && s == o.s; }
};

typedef std::vector<JavaArg> JavaArgs;

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    // Does the class have this static method? (A lookup only; nothing is called.)
    virtual bool hasStaticMethod(const std::string& classPath, const std::string& method,
                                 const std::string& signature) = 0;

    // Static methods. callStaticVoid answers whether the method was found and called.
    virtual bool callStaticVoid(const std::string& classPath, const std::string& method,
                                const std::string& signature, const JavaArgs& args = JavaArgs()) = 0;
    virtual bool callStaticBoolean(const std::string& classPath, const std::string& method,
                                   const std::string& signature, const JavaArgs& args = JavaArgs()) = 0;
    virtual int callStaticInt(const std::string& classPath, const std::string& method,
                              const std::string& signature, const JavaArgs& args = JavaArgs()) = 0;
    // A method returning java.lang.String; null and missing both give "".
    virtual std::string callStaticString(const std::string& classPath, const std::string& method,
                                         const std::string& signature, const JavaArgs& args = JavaArgs()) = 0;

    // Instance methods of the singleton that the class's static instance() returns.
    virtual bool callInstanceVoid(const std::string& classPath, const std::string& method,
                                  const std::string& signature, const JavaArgs& args = JavaArgs()) = 0;
    virtual bool callInstanceBoolean(const std::string& classPath, const std::string& method,
                                     const std::string& signature, const JavaArgs& args = JavaArgs()) = 0;
    virtual int callInstanceInt(const std::string& classPath, const std::string& method,
                                const std::string& signature, const JavaArgs& args = JavaArgs()) = 0;
    virtual std::string callInstanceString(const std::string& classPath, const std::string& method,
                                           const std::string& signature, const JavaArgs& args = JavaArgs()) = 0;

    // The installed bridge (never null).
    static JavaBridge* get();
    // Installs a bridge (null puts the null bridge back); the previous one is destroyed.
    static void install(std::unique_ptr<JavaBridge> bridge);
    static bool isInstalled();
};

}  // namespace kite
