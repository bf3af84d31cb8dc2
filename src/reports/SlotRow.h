#pragma once
// The stored row of a period slot (0 = the base period) for a report, or an empty row when the
// dataset has no such slot.
#include <cstddef>
#include <vector>

namespace dorvo::reports {

template <class Row>
Row SlotRow(const std::vector<Row>& rows, std::size_t slot) {
    return slot < rows.size() ? rows[slot] : Row{};
}

}  // namespace dorvo::reports
