// Fills the compose manager's formula table, which no file fills in the
// shipped game, so that formula compose can be built and tested.
#pragma once

class QX_ComposeTemplate;

namespace qxtest {
// The first formula of an id stays; a null formula is ignored.
void addComposeFormula(QX_ComposeTemplate* formula);
}  // namespace qxtest
