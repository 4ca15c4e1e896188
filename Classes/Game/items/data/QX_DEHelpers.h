// The analytics helpers: they turn the game's item and reward notions into the
// analytics service's item type texts, then report through QX_DEMgr.
//
// Item type text: for kind 1 (an item) the item template's type as a decimal
// text, or "item" when the item manager has no template of that id; for any
// other kind "pet".
#pragma once

#include <string>

namespace kite {
class ObjectArray;
}

std::string vqItemTypeText(int kind, int id);
void vqBuyItem(int kind, int id, int number1, int number2, std::string currency, std::string reason);
void vqConsumeItem(int kind, int id, int count, const char* reason);
// One getItem per reward of the array, in order; the walk stops at the first
// element that is not a RewardTempleteValue.
void vqGetItem(kite::ObjectArray* rewards, const char* reason);
void vqGetItem(int kind, unsigned short id, int count, const char* reason);
