#!/usr/bin/env python3
"""Completeness checks of the smoke and fuzz tables, run by CTest.

  check_tables.py [--root DIR] smoke      every class of the game's sources that declares its layout
                                          (derives from kite::LayoutDeclarationSource or overrides
                                          layoutDeclaration()) or that is a scene, layer or window
                                          (derives, through classes and class templates of Classes/
                                          and engine/, from kite::Scene, kite::Layer or QX_ResWindow)
                                          has a row QX_SMOKE_WINDOW(Class, ...) in tests/smoke/*.cpp
  check_tables.py [--root DIR] replies    every message id the game's sources register a reply owner
                                          for (the ids of a QX_ReplyRegistration member, or a direct
                                          registerResponseObject(id, ...)) has a row
                                          QX_REPLY_FUZZ_ROW(id, ...) in fuzz/replies/*.cpp
  check_tables.py --self-test             checks the checks on a small tree of their own

An id is a number or a named constant that the game's sources define once (NAME = 10014). A
registration member names its ids in its declaration:
    QX_ReplyRegistration replies_{this, &QX_PetMgr::onMsgRecv, {10401, kGuardList}};
Each failure names the class or id and the file; the exit code is 1 when anything is missing.
"""
import os
import re
import sys
import tempfile

GAME_DIR = "Classes"
SMOKE_DIR = os.path.join("tests", "smoke")
REPLY_FUZZ_DIR = os.path.join("fuzz", "replies")


def source_files(root, folder, extensions):
    out = []
    for base, dirs, files in os.walk(os.path.join(root, folder)):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(extensions):
                out.append(os.path.join(base, name))
    return out


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def strip_comments(text):
    """Blanks out comments and string literals, keeping offsets and line breaks."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + " " * (j - i - 2) + (c if j - i >= 2 else ""))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def rel(root, path):
    return os.path.relpath(path, root)


# ---- smoke table

CLASS_RE = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::([^{;()]*))?\{")
DECL_HOOK_RE = re.compile(r"\blayoutDeclaration\s*\(\s*\)\s*const\s*(?:override|final)\b")
SMOKE_ROW_RE = re.compile(r"\bQX_SMOKE_WINDOW\s*\(\s*(?:\w+\s*::\s*)*(\w+)\s*,")


def class_body(code, brace):
    depth = 0
    for j in range(brace, len(code)):
        if code[j] == "{":
            depth += 1
        elif code[j] == "}":
            depth -= 1
            if depth == 0:
                return code[brace:j]
    return code[brace:]


def declaring_classes(root):
    found = {}
    for path in source_files(root, GAME_DIR, (".h", ".hpp", ".cpp")):
        code = strip_comments(read(path))
        for m in CLASS_RE.finditer(code):
            bases = m.group(2) or ""
            body = class_body(code, m.end() - 1)
            if "LayoutDeclarationSource" in bases or "DeclaredLayout" in bases or DECL_HOOK_RE.search(body):
                found.setdefault(m.group(1), rel(root, path))
    return found


ENGINE_DIR = "engine"
# The bases that make a class a scene, a layer or a window of its own.
WINDOW_BASES = ("kite::Scene", "kite::Layer", "QX_ResWindow")
TEMPLATE_RE = re.compile(r"\btemplate\s*<((?:[^<>]|<[^<>]*>)*)>\s*$")
ACCESS_RE = re.compile(r"^(?:(?:public|protected|private|virtual)\s+)+")


def split_top(text):
    """The comma-separated parts of a base or argument list, commas inside <> kept."""
    parts, depth, current = [], 0, ""
    for ch in text:
        if ch == "<":
            depth += 1
        elif ch == ">":
            depth -= 1
        if ch == "," and depth == 0:
            parts.append(current)
            current = ""
        else:
            current += ch
    parts.append(current)
    return [" ".join(p.split()) for p in parts if p.strip()]


def class_graph(root):
    """{qualified name: (bases, template parameters, path)} of the classes of the game and the engine.
    Engine classes are named kite::Name; the game's namespaces are dropped from its names."""
    graph = {}
    for folder, prefix in ((GAME_DIR, ""), (ENGINE_DIR, "kite::")):
        for path in source_files(root, folder, (".h", ".hpp", ".cpp")):
            code = strip_comments(read(path))
            for m in CLASS_RE.finditer(code):
                template = TEMPLATE_RE.search(code[max(0, m.start() - 300):m.start()])
                params = [p.split("=")[0].split()[-1] for p in split_top(template.group(1))] if template else []
                bases = ["".join(ACCESS_RE.sub("", b).split()) for b in split_top(m.group(2) or "")]
                graph.setdefault(prefix + m.group(1), (bases, params, rel(root, path)))
    return graph


def is_window(graph, name, seen=()):
    """True when the named class (a base as written, template arguments and all) is a scene, layer or window."""
    m = re.match(r"^([\w:]+)<(.*)>$", name)
    arguments = ["".join(a.split()) for a in split_top(m.group(2))] if m else []
    base = m.group(1) if m else name
    if base in WINDOW_BASES:
        return True
    if base not in graph:
        base = base.split("::")[-1]
        if base not in graph:
            return False
    if base in seen:
        return False
    bases, params, path = graph[base]
    in_engine = path.startswith(ENGINE_DIR + os.sep)
    for b in bases:
        if b in params:  # a class template deriving from its own parameter
            i = params.index(b)
            if i < len(arguments) and is_window(graph, arguments[i], seen + (base,)):
                return True
            continue
        if in_engine and not b.startswith("kite::"):
            b = "kite::" + b
        if is_window(graph, b, seen + (base,)):
            return True
    return False


def window_classes(root):
    """{class: path} of every class of the game's sources that is a scene, layer or window
    (class templates left out: their instances have the rows)."""
    graph = class_graph(root)
    return {name: path for name, (bases, params, path) in graph.items()
            if not name.startswith("kite::") and not params and is_window(graph, name)}


def smoke_rows(root):
    rows = set()
    for path in source_files(root, SMOKE_DIR, (".cpp",)):
        rows.update(SMOKE_ROW_RE.findall(strip_comments(read(path))))
    return rows


def check_smoke(root, out):
    declaring = declaring_classes(root)
    windows = window_classes(root)
    classes = dict(windows)
    classes.update(declaring)
    rows = smoke_rows(root)
    missing = sorted(c for c in classes if c not in rows)
    for c in missing:
        what = "declares its layout" if c in declaring else "is a scene, layer or window"
        out.append("smoke table: %s (%s) %s but has no row QX_SMOKE_WINDOW(%s, ...) in %s/rows_<subsystem>.cpp"
                   % (c, classes[c], what, c, SMOKE_DIR))
    return not missing, "smoke table: %d window classes (%d declare a layout), each has a row" \
        % (len(classes), len(declaring))


# ---- reply fuzz table

REGISTER_RE = re.compile(r"\bregisterResponseObject\s*\(")
MEMBER_RE = re.compile(r"\bQX_ReplyRegistration\s+(\w+)\s*\{")
# The registration member's own file: it registers the ids its members name.
MECHANISM = os.path.join("Classes", "Common", "QX_ReplyRegistration.cpp")
FUZZ_ROW_RE = re.compile(r"\bQX_REPLY_FUZZ_ROW\s*\(")
PARAMETER_RE = re.compile(r"^(?:const\s+)?(?:unsigned\s+|signed\s+)?(?:int|short|long|unsigned|u?int\d+_t)(?:\s+int)?\s+\w+$")
NUMBER_RE = re.compile(r"^(0x[0-9a-fA-F]+|\d+)[uUlL]*$")


def first_argument(code, start):
    depth, j = 0, start
    while j < len(code):
        c = code[j]
        if c in "([{<":
            depth += 1
        elif c in ")]}>":
            if depth == 0:
                break
            depth -= 1
        elif c == "," and depth == 0:
            break
        j += 1
    return " ".join(code[start:j].split())


class Constants:
    """Named integer constants of the game's sources (kName = number, NAME = number), by name, and the
    two ids of each request declaration (QX_RequestIds kName{10141, 10142}: kName.id, kName.replyId)."""

    CONSTANT = r"(?:k[A-Z]\w*|[A-Z][A-Z0-9_]*)"
    VALUE = r"(0x[0-9a-fA-F]+|\d+)[uUlL]*"

    def __init__(self, root):
        self.values = {}
        for path in source_files(root, GAME_DIR, (".h", ".hpp", ".cpp")):
            code = strip_comments(read(path))
            for m in re.finditer(r"\b(%s)\s*=\s*%s\b" % (self.CONSTANT, self.VALUE), code):
                self.values.setdefault(m.group(1), set()).add(int(m.group(2), 0))
            for m in re.finditer(r"\bQX_RequestIds\s+(\w+)\s*\{\s*%s\s*,\s*%s\s*\}" % (self.VALUE, self.VALUE), code):
                self.values.setdefault(m.group(1) + ".id", set()).add(int(m.group(2), 0))
                self.values.setdefault(m.group(1) + ".replyId", set()).add(int(m.group(3), 0))

    def resolve(self, expression):
        """The id an argument names, or None."""
        expression = expression.strip()
        cast = re.match(r"^static_cast<[^>]*>\((.*)\)$", expression)
        if cast:
            expression = cast.group(1).strip()
        number = NUMBER_RE.match(expression)
        if number:
            return int(number.group(1), 0)
        if re.match(r"^(?:\w+::)*\w+(?:\.(?:id|replyId))?$", expression):
            values = self.values.get(expression.split("::")[-1], set())
            if len(values) == 1:
                return next(iter(values))
        return None


def balanced(code, brace):
    """The text inside the braces that open at `brace`."""
    return class_body(code, brace)[1:]


def registered_ids(root, constants, out):
    """{id: first place} of every registration; failures for those that cannot be told."""
    ids, good = {}, True
    for path in source_files(root, GAME_DIR, (".h", ".hpp", ".cpp")):
        if rel(root, path) == MECHANISM:
            continue
        code = strip_comments(read(path))
        for m in REGISTER_RE.finditer(code):
            argument = first_argument(code, m.end())
            place = "%s:%d" % (rel(root, path), line_of(code, m.start()))
            if PARAMETER_RE.match(argument):
                continue  # the declaration or definition of the operation itself
            value = constants.resolve(argument)
            if value is None:
                out.append("reply fuzz table: cannot tell the id of registerResponseObject(%s, ...) at %s: "
                           "use a number or a constant whose name the game's sources define once (NAME = N), "
                           "or a QX_ReplyRegistration member that names its ids" % (argument, place))
                good = False
                continue
            ids.setdefault(value, place)
        for m in MEMBER_RE.finditer(code):
            place = "%s:%d" % (rel(root, path), line_of(code, m.start()))
            body = balanced(code, m.end() - 1)
            inner = body.rfind("{")
            listed = body[inner + 1:body.find("}", inner)] if inner >= 0 else ""
            entries = [e.strip() for e in listed.split(",") if e.strip()]
            if inner < 0 or not entries:
                out.append("reply fuzz table: the registration %s at %s names no ids {N, ...}" % (m.group(1), place))
                good = False
                continue
            for entry in entries:
                value = constants.resolve(entry)
                if value is None:
                    out.append("reply fuzz table: cannot tell the id %s of the registration %s at %s: use a number "
                               "or a constant whose name the game's sources define once (NAME = N)"
                               % (entry, m.group(1), place))
                    good = False
                    continue
                ids.setdefault(value, place)
    return ids, good


def fuzz_rows(root, constants, out):
    rows, good = set(), True
    for path in source_files(root, REPLY_FUZZ_DIR, (".cpp",)):
        code = strip_comments(read(path))
        for m in FUZZ_ROW_RE.finditer(code):
            argument = first_argument(code, m.end())
            value = constants.resolve(argument)
            if value is None:
                if argument != "id":  # the macro's own definition
                    out.append("reply fuzz table: cannot tell the id of the row QX_REPLY_FUZZ_ROW(%s, ...) at %s:%d"
                               % (argument, rel(root, path), line_of(code, m.start())))
                    good = False
                continue
            rows.add(value)
    return rows, good


def check_replies(root, out):
    constants = Constants(root)
    ids, good_ids = registered_ids(root, constants, out)
    rows, good_rows = fuzz_rows(root, constants, out)
    missing = sorted(i for i in ids if i not in rows)
    for i in missing:
        out.append("reply fuzz table: id %d (registered at %s) has no row QX_REPLY_FUZZ_ROW(%d, ...) in %s/rows_<subsystem>.cpp"
                   % (i, ids[i], i, REPLY_FUZZ_DIR))
    return good_ids and good_rows and not missing, \
        "reply fuzz table: %d registered ids, each has a row" % len(ids)


# ---- the checks of the checks

def write(root, relative, text):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def self_test():
    failures = []

    def expect(what, condition):
        if not condition:
            failures.append(what)

    with tempfile.TemporaryDirectory() as root:
        write(root, "Classes/Game/ui/QX_A.h", """
// class QX_Commented : public kite::LayoutDeclarationSource {};
class QX_A : public QX_ResWindow,
             public kite::LayoutDeclarationSource {
public:
    const kite::LayoutDeclaration* layoutDeclaration() const override;
};
class QX_B : public QX_A {
    const kite::LayoutDeclaration* layoutDeclaration() const override { return nullptr; }
};
class QX_Plain : public kite::Object { void f() {} };
class QX_C : public QX_ResWindow, public kite::DeclaredLayout<QX_C> {};
""")
        write(root, "engine/kite/scene/Layer.h", "namespace kite { class Layer : public Node {}; class Node : public Object {}; }\n")
        write(root, "engine/kite/ui/Menu.h", "namespace kite {\nclass Menu : public Layer {\n};\n}\n")
        write(root, "Classes/Game/ui/QX_Kinds.h", """
template <class Base, class Interface>
class QX_Of : public Base {};
class QX_Scene : public kite::Scene {};
class QX_Bar final : public kite::Menu {};
class QX_Entry : public QX_Of<QX_A, QX_Iface> {};
class QX_Holder : public QX_Of<kite::Object, QX_Scene> {};
class QX_Loop : public QX_Loop2 {}; class QX_Loop2 : public QX_Loop {};
struct QX_Cell : NSGameFunction::QX_B {};
""")
        write(root, "Classes/Game/pets/QX_PetMgr.cpp", """
namespace { const int kPetList = 10401; }
void QX_PetMgr::start() {
    // socket->registerResponseObject(10999, handler, this);
    socket->registerResponseObject(kPetList, QX_SOCKET_HANDLER(QX_PetMgr::onMsg), this);
    socket->registerResponseObject(10444, QX_SOCKET_HANDLER(QX_PetMgr::onMsg), this);
}

void QX_ClientSocket::registerResponseObject(int id, SocketResponseHandler handler, kite::Object* owner) {}
""")
        write(root, "Classes/Game/pets/QX_PetBook.h", """
namespace { constexpr unsigned short kBookTwo = 11602; }
class QX_PetBook : public kite::Object {
    static constexpr QX_RequestIds kBookThree{11603, 11604};
    // QX_ReplyRegistration old_{this, &QX_PetBook::onMsg, {10998}};
    QX_ReplyRegistration replies_{this, &QX_PetBook::onMsg, {11601, kBookTwo, kBookThree.replyId}};
};
""")
        write(root, "Classes/Common/QX_ReplyRegistration.cpp",
              "void QX_ReplyRegistration::start() { c->registerResponseObject(id, handler_, owner_); }\n")
        write(root, "tests/smoke/rows_ui.cpp", "QX_SMOKE_WINDOW(QX_A, \"\", make);\n")
        write(root, "fuzz/replies/rows_pets.cpp", "QX_REPLY_FUZZ_ROW(10444, \"guards\", setup);\n")

        out = []
        ok, _ = check_smoke(root, out)
        expect("smoke: a class without a row fails", not ok)
        expect("smoke: names the class without a row", any("QX_B " in line for line in out))
        expect("smoke: a DeclaredLayout class needs a row", any("QX_C " in line for line in out))
        expect("smoke: names no class with a row", not any("QX_A " in line for line in out))
        expect("smoke: ignores plain and commented classes",
               not any("QX_Plain" in line or "QX_Commented" in line for line in out))
        for c in ("QX_Scene", "QX_Bar", "QX_Entry", "QX_Cell"):
            expect("smoke: the scene, layer or window %s needs a row" % c,
                   any(("%s " % c) in line and "is a scene, layer or window" in line for line in out))
        for c in ("QX_Of", "QX_Holder", "QX_Loop", "QX_Loop2", "Menu"):
            expect("smoke: %s is no window" % c, not any((" %s " % c) in line for line in out))

        out = []
        ok, _ = check_replies(root, out)
        expect("replies: ids without rows fail", not ok)
        for i in (10401, 11601, 11602, 11604):
            expect("replies: names id %d" % i, any("id %d " % i in line for line in out))
        expect("replies: names the file", any("Classes/Game/pets/QX_PetMgr.cpp:5" in line for line in out))
        expect("replies: names no id with a row", not any("id 10444 " in line for line in out))
        expect("replies: ignores comments", not any("10999" in line or "10998" in line for line in out))
        expect("replies: names the member's file", any("Classes/Game/pets/QX_PetBook.h:6" in line for line in out))
        expect("replies: the mechanism itself is no registration", not any("QX_ReplyRegistration.cpp" in line for line in out))

        write(root, "tests/smoke/rows_more.cpp", "".join("QX_SMOKE_WINDOW(%s, \"\", make);\n" % c for c in
                                                       ("QX_B", "QX_C", "QX_Scene", "QX_Bar", "QX_Entry", "QX_Cell")))
        write(root, "fuzz/replies/rows_more.cpp",
              "QX_REPLY_FUZZ_ROW(kPetList, \"pets\", s);\nQX_REPLY_FUZZ_ROW(11601, \"a\", s);\n"
              "QX_REPLY_FUZZ_ROW(11602, \"b\", s);\nQX_REPLY_FUZZ_ROW(11604, \"c\", s);\n")
        out = []
        expect("smoke: passes once every class has a row", check_smoke(root, out)[0])
        expect("replies: passes once every id has a row", check_replies(root, out)[0])
        expect("no failure lines once complete", not out)

        write(root, "Classes/Game/pets/QX_Odd.cpp",
              "void f() { unsigned short id = 0; s->registerResponseObject(id, h, this); s->registerResponseObject(base + 1, h, this); }\n")
        out = []
        expect("replies: an id it cannot tell fails", not check_replies(root, out)[0])
        expect("replies: says which registration", any("base + 1" in line and "QX_Odd.cpp:1" in line for line in out))
        expect("replies: a local variable is no constant", any("registerResponseObject(id" in line for line in out))
        write(root, "Classes/Game/pets/QX_Odd.cpp", "struct QX_Odd { QX_ReplyRegistration r_{this, &QX_Odd::f, {kUnknown}}; };\n")
        out = []
        expect("replies: a member id it cannot tell fails", not check_replies(root, out)[0])
        expect("replies: says which member", any("kUnknown" in line and "QX_Odd.cpp:1" in line for line in out))

    for f in failures:
        print("self-test failed: " + f)
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    args = list(argv)
    if len(args) >= 2 and args[0] == "--root":
        root = args[1]
        args = args[2:]
    if args == ["--self-test"]:
        return self_test()
    checks = {"smoke": check_smoke, "replies": check_replies}
    if len(args) != 1 or args[0] not in checks:
        print(__doc__)
        return 2
    out = []
    ok, summary = checks[args[0]](root, out)
    for line in out:
        print(line)
    print(summary if ok else "%d missing or unreadable" % len(out))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
