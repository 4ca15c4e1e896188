// The reward icons of a gift row and of a sign-in row: reward i (a
// RewardTempleteValue) centred at x = 126 i + 63 in its holder; an item (type
// 1) as an item icon with its count, name and name background, touched
// through the row's delegate; any other as a pet icon of level 0, rank 0,
// round, with its name and name background. A holder that already shows the
// same kinds in the same order has its icons filled again.
#pragma once

namespace kite {
class Node;
class ObjectArray;
}  // namespace kite
class QX_NodeItemDelegate;

namespace QX_RewardIconRow {

constexpr float kIconWidth = 126.0f;

void fill(kite::Node* holder, kite::ObjectArray* rewards, float itemY, float petY, QX_NodeItemDelegate* delegate);

}  // namespace QX_RewardIconRow
