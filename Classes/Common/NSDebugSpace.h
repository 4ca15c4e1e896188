// The developers' hooks that the running system calls: both do nothing.
#pragma once

namespace NSDebugSpace {
void beginDebugCode();
void endDebugCode();
}  // namespace NSDebugSpace
