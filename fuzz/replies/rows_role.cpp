// Reply rows of the role windows: the role header, the detail panel, the
// rename dialog and the head chooser (each registers when built).
#include "QX_ChangeHead.h"
#include "QX_LayerChangeName.h"
#include "QX_LayerRoleDetail.h"
#include "QX_LayerRoleInfoHeader.h"
#include "ReplyTable.h"
#include "kite/scene/Scene.h"

namespace {

// hold gives back the pointer it receives, so a single expression keeps the window with the
// context and puts it in the scene. No release follows, unlike after new in the other rows, since
// what create() returns is not the caller's to release.
void header(replyfuzz::Context& c) { c.scene()->addChild(c.hold(QX_LayerRoleInfoHeader::create())); }
void panel(replyfuzz::Context& c) { c.scene()->addChild(c.hold(QX_LayerRoleDetail::create())); }

}  // namespace

// The header rows share one builder and differ only in id and label. None chains runClock, so they
// ask for no clock run after the reply.
QX_REPLY_FUZZ_ROW(10106, "role header: energy", header);
QX_REPLY_FUZZ_ROW(10107, "role header: level", header);
QX_REPLY_FUZZ_ROW(10108, "role header: experience", header);
QX_REPLY_FUZZ_ROW(10109, "role header: coins", header);
QX_REPLY_FUZZ_ROW(10110, "role header: berries", header);
QX_REPLY_FUZZ_ROW(10111, "role header: gems", header);
QX_REPLY_FUZZ_ROW(10112, "role header: bonus gems", header);
QX_REPLY_FUZZ_ROW(10113, "role header: vip", header);
QX_REPLY_FUZZ_ROW(10114, "role header: energy update", header);
QX_REPLY_FUZZ_ROW(10142, "role header: rename", header);
QX_REPLY_FUZZ_ROW(10158, "role header: head", header);
QX_REPLY_FUZZ_ROW(10186, "role header: energy maximum", header);
QX_REPLY_FUZZ_ROW(10440, "role header: fight power", header);

// 10142 and 10158 have header rows too; here the builder adds the panel without the header, so
// each window meets the reply separately.
QX_REPLY_FUZZ_ROW(10142, "role detail panel: rename", panel);
QX_REPLY_FUZZ_ROW(10158, "role detail panel: head", panel);
QX_REPLY_FUZZ_ROW(10331, "role detail panel: text request", panel);
QX_REPLY_FUZZ_ROW(12202, "role detail panel: gift code", panel);

// Taking the id from the dialog's own constant keeps this row in step if the class changes its
// number.
QX_REPLY_FUZZ_ROW(QX_LayerChangeName::kRenameReplyId, "rename dialog", [](replyfuzz::Context& c) {
    c.scene()->addChild(c.hold(QX_LayerChangeName::create()));
});
QX_REPLY_FUZZ_ROW(QX_ChangeHead::kHeadReplyId, "head chooser", [](replyfuzz::Context& c) {
    c.scene()->addChild(c.hold(QX_ChangeHead::create()));
});
