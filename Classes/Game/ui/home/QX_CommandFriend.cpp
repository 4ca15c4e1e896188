/*
 * Builds the friends entrance, passing it this interface, and the friends window, each anew on
 * request.
 */
#include "QX_CommandFriend.h"

#include "FunctionEntryBuild.h"
#include "QX_LayerFriend.h"
#include "QX_NodeFriendEntry.h"

NSGameFunction::CCFunctionWnd* QX_CommandFriend::createEntryDialog() { return NSGameFunction::buildEntry<QX_NodeFriendEntry>(this); }

QX_ResWindow* QX_CommandFriend::createFunctionDialog() { return QX_LayerFriend::create(false); }
