/*
 * Writes straight into the manager's own formulas_ table through a pointer to that member.
 */
#include "ComposeFormulas.h"

#include <map>

#include "PrivateAccess.h"
#include "QX_ComposeMgr.h"
#include "QX_ComposeTemplate.h"

namespace qxtest {
struct FormulasOfComposeMgr {
    typedef std::map<unsigned short, kite::RefPtr<QX_ComposeTemplate>> QX_ComposeMgr::*type;
    friend type privateMember(FormulasOfComposeMgr);
};
template struct PrivateMember<FormulasOfComposeMgr, &QX_ComposeMgr::formulas_>;

void addComposeFormula(QX_ComposeTemplate* formula) {
    if (formula == nullptr) return;
    auto& table = QX_ComposeMgr::getInstance()->*privateMember(FormulasOfComposeMgr());
    // emplace does nothing when the key exists: a second formula with id 7 leaves the first in
    // place.
    table.emplace(formula->getComposeID(), formula);
}
}  // namespace qxtest
