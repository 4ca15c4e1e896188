/*
 * Keeps the table of smoke rows and the helpers their factories use. Static initialisers made by
 * QX_SMOKE_WINDOW fill the table through addRow before main, and rows() hands out a sorted view
 * from which the parameterised tests are made. While a row runs, its factory gets callback targets
 * and fixture files through Context.
 */
#include "SmokeTable.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "CCFunctionInterface.h"
#include "QX_FunctionMgr.h"
#include "QX_LayerRoleInfoHeader.h"
#include "TempDirs.h"
#include "kite/scene/Scene.h"
#include "kite/ui/Menu.h"

namespace smoke {

namespace {

std::vector<std::unique_ptr<Row>>& table() {
    // Built on first call, so a row file's static initialiser may run before this file's. Owning
    // pointers keep each Row at its address as the vector grows, so references from addRow stay
    // valid.
    static std::vector<std::unique_ptr<Row>> rows;
    return rows;
}

}  // namespace

Sink* Context::sink() {
    Sink* s = new Sink();
    hold(s);
    // Drops the creator's reference, leaving the one in held_ to keep the sink alive until
    // Context::release().
    s->release();
    return s;
}

// For example, "config/functions.xml" is read from config/config/functions.xml under
// QX_TEST_FIXTURES. A missing fixture fails the test without stopping the caller.
void Context::useFixture(const std::string& relative) const {
    std::ifstream in(std::string(QX_TEST_FIXTURES "/config/") + relative, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "no fixture config/" << relative;
        return;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    dirs_->writeResource(relative, bytes.str());
}

std::vector<const Row*> rows() {
    std::vector<const Row*> out;
    for (const std::unique_ptr<Row>& r : table()) out.push_back(r.get());
    std::sort(out.begin(), out.end(), [](const Row* a, const Row* b) {
        // An empty variant sorts ahead of the class's named ones.
        return a->className != b->className ? a->className < b->className : a->variant < b->variant;
    });
    return out;
}

Row& addRow(const char* className, const char* variant, Factory make,
            std::function<bool(const kite::Node*)> isClass) {
    std::unique_ptr<Row> row(new Row());
    row->className = className;
    row->variant = variant ? variant : "";
    row->make = std::move(make);
    row->isClass = std::move(isClass);
    table().push_back(std::move(row));
    return *table().back();
}

void homeScene(Context& c) {
    kite::Node* home = kite::Node::create();
    c.scene()->addChild(home, 0, 101);
    QX_LayerRoleInfoHeader* header = QX_LayerRoleInfoHeader::create();
    // Declared layouts put every window's first buttons in the same corner: keep the header's own buttons
    // away from the window under test, which must get its touches (the header has a row of its own).
    header->setPosition(-4000, -4000);
    kite::Menu* menu = kite::Menu::create();
    header->addChild(menu);
    header->onAssignMember(header, "headinfo", menu);
    kite::Node* mainLayer = kite::Node::create();
    mainLayer->addChild(header, 11);
    home->addChild(mainLayer);
}

kite::Node* functionEntry(Context& c, int type) {
    c.useFixture("config/functions.xml");
    NSGameFunction::CCFunctionInterface* function = nullptr;
    // A null return makes the smoke test report that the factory made nothing.
    if (!QX_FunctionMgr::getInstance()->queryFunctionByType(type, &function)) return nullptr;
    return function->createEntryDialog();
}

}  // namespace smoke
