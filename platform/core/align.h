#pragma once

// How a control follows its parent's client area: top items first, then
// bottom, left and right, each taking its edge of what is left, in
// declaration order within each kind; client items get the rest.
enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// Where a panel's caption starts; it is always centred vertically.
enum class TAlignment { taLeftJustify, taCenter };
