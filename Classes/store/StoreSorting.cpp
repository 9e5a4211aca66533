/*
 * Records are first gathered ahead of the other elements, then merged in runs of 1, 2, 4 and so on
 * until one run spans the array. The comparison decides ties in favour of the right run, which
 * gives equal sort ids their particular order.
 */
#include "store/StoreSorting.h"

#include <algorithm>
#include <vector>

#include "store/StoreBaseItem.h"

namespace store_sorting {

namespace {
bool rightGoesLater(const eng::Ref<eng::Object>& left, const eng::Ref<eng::Object>& right) {
    const auto* l = dynamic_cast<const StoreBaseItem*>(left.get());
    const auto* r = dynamic_cast<const StoreBaseItem*>(right.get());
    // A right element that is no record lets the left go first, which keeps the tail of such
    // elements in its order.
    if (!l || !r) return r == nullptr;
    return r->compare(l);
}
}  // namespace

void sortBySortId(eng::Array& records) {
    auto& items = records.items();
    std::stable_partition(items.begin(), items.end(),
                          [](const eng::Ref<eng::Object>& o) { return dynamic_cast<StoreBaseItem*>(o.get()); });
    const size_t n = items.size();
    std::vector<eng::Ref<eng::Object>> merged;
    merged.reserve(n);
    // With five elements the widths are 1, 2 and 4. Three records A, B, C with equal sort ids
    // become B, A, C after the first pass and C, B, A after the second.
    for (size_t width = 1; width < n; width *= 2) {
        merged.clear();
        for (size_t start = 0; start < n; start += 2 * width) {
            // Clamping to n leaves a last run without a partner, which is then copied over
            // unchanged.
            const size_t mid = std::min(start + width, n);
            const size_t end = std::min(start + 2 * width, n);
            size_t i = start, j = mid;
            while (i < mid && j < end)
                merged.push_back(rightGoesLater(items[i], items[j]) ? items[i++] : items[j++]);
            while (i < mid)
                merged.push_back(items[i++]);
            while (j < end)
                merged.push_back(items[j++]);
        }
        items.swap(merged);
    }
}

}  // namespace store_sorting
