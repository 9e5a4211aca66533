#pragma once
// The catalogue's sort: a bottom-up merge sort by ascending sort id. Within a merge the left element goes first only
// when the right one's sort id is greater, so records with equal sort ids do not keep their catalogue order (screens
// show the order that this gives).

#include "engine/core/Values.h"

namespace store_sorting {

/// Sorts the array of records in place; elements that are no records keep their places at the end.
void sortBySortId(eng::Array& records);

}  // namespace store_sorting
