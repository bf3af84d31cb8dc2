/*
 * Builds one WorkTypeRow from three stored rows and splits it back into them. WorksFromValues
 * creates the row from a 完工高 row, and ApplyPermitValues and ApplyStaffValues then fill in the
 * flags and staff counts of that existing row. Each table keeps its own LockFlag: months for 完工高,
 * and appliedLock and staffLock for the other two. The three To functions write the same key with
 * each table's own LockFlag.
 */
#include "dataset/WorkTypeRows.h"

#include "dataset/PeriodSlots.h"
#include "dataset/SectionRows.h"
#include "storage/WorkTypes.h"

namespace dorvo {
namespace {

// A missing column reads 0. The integer is cast to int16, so a value outside 16 bits does not keep
// its number.
std::int16_t Int16Of(const RowValues& row, const std::string& column) {
    const Value* v = FindValue(row, column);
    return v ? static_cast<std::int16_t>(ValueAsInteger(*v)) : 0;
}

// A copy of the key with only LockFlag replaced, because the three tables store different values
// in that column.
DatasetKey KeyWithLock(const DatasetKey& key, std::int16_t lockFlag) {
    DatasetKey k = key;
    k.LockFlag = lockFlag;
    return k;
}

}  // namespace

// The months come from the 完工高 row's LockFlag through PeriodMonths. Work type w reads the column
// named kWorkTypeNames[w], and a missing column reads 0.
WorkTypeRow WorksFromValues(const RowValues& row) {
    WorkTypeRow r;
    r.key = KeyFromValues(row);
    r.months = static_cast<std::int16_t>(PeriodMonths(r.key.LockFlag));
    for (int w = 0; w < kWorkTypeCount; ++w) {
        const Value* v = FindValue(row, kWorkTypeNames[static_cast<std::size_t>(w)]);
        r.blocks[static_cast<std::size_t>(w)].completed = v ? ValueAsDouble(*v) : 0;
    }
    return r;
}

// The row's own LockFlag is kept in appliedLock, so PermitToValues can write it back unchanged.
void ApplyPermitValues(const RowValues& row, WorkTypeRow& target) {
    target.appliedLock = Int16Of(row, "LockFlag");
    for (int w = 0; w < kWorkTypeCount; ++w) {
        auto& b = target.blocks[static_cast<std::size_t>(w)];
        b.applied = Int16Of(row, AppliedColumn(w));
        b.permit = Int16Of(row, PermitColumn(w));
    }
}

// Same pattern as the permit row: LockFlag goes to staffLock, then three staff counts per work
// type.
void ApplyStaffValues(const RowValues& row, WorkTypeRow& target) {
    target.staffLock = Int16Of(row, "LockFlag");
    for (int w = 0; w < kWorkTypeCount; ++w) {
        auto& b = target.blocks[static_cast<std::size_t>(w)];
        b.grade1 = Int16Of(row, StaffGrade1Column(w));
        b.grade2 = Int16Of(row, StaffGrade2Column(w));
        b.other = Int16Of(row, StaffOtherColumn(w));
    }
}

// The LockFlag column takes the caller's lockFlag, not row.key.LockFlag.
RowValues WorksToValues(const WorkTypeRow& row, std::int16_t lockFlag) {
    RowValues out;
    AppendKeyValues(KeyWithLock(row.key, lockFlag), false, out);
    for (int w = 0; w < kWorkTypeCount; ++w) {
        out.push_back(
            {kWorkTypeNames[static_cast<std::size_t>(w)], row.blocks[static_cast<std::size_t>(w)].completed});
    }
    return out;
}

// Each work type writes its applied and permit flags as 64-bit integers, and the key carries
// appliedLock.
RowValues PermitToValues(const WorkTypeRow& row) {
    RowValues out;
    AppendKeyValues(KeyWithLock(row.key, row.appliedLock), false, out);
    for (int w = 0; w < kWorkTypeCount; ++w) {
        const auto& b = row.blocks[static_cast<std::size_t>(w)];
        out.push_back({AppliedColumn(w), std::int64_t{b.applied}});
        out.push_back({PermitColumn(w), std::int64_t{b.permit}});
    }
    return out;
}

// Three counts per work type, with the key carrying staffLock.
RowValues StaffToValues(const WorkTypeRow& row) {
    RowValues out;
    AppendKeyValues(KeyWithLock(row.key, row.staffLock), false, out);
    for (int w = 0; w < kWorkTypeCount; ++w) {
        const auto& b = row.blocks[static_cast<std::size_t>(w)];
        out.push_back({StaffGrade1Column(w), std::int64_t{b.grade1}});
        out.push_back({StaffGrade2Column(w), std::int64_t{b.grade2}});
        out.push_back({StaffOtherColumn(w), std::int64_t{b.other}});
    }
    return out;
}

}  // namespace dorvo
