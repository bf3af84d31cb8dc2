#pragma once
// The merged work-type row and its three tables: 完工高 (amounts; LockFlag holds the months),
// 申請許可 (applied and permit flags) and 技術職員 (staff per grade).
#include "storage/RecordFields.h"
#include "storage/Records.h"

namespace dorvo {

// A new row from a 完工高 row: key and amounts; the months from LockFlag (0 reads as 12).
WorkTypeRow WorksFromValues(const RowValues& row);
void ApplyPermitValues(const RowValues& row, WorkTypeRow& target);
void ApplyStaffValues(const RowValues& row, WorkTypeRow& target);

// The stored rows; `lockFlag` is what the row's LockFlag column receives.
RowValues WorksToValues(const WorkTypeRow& row, std::int16_t lockFlag);
RowValues PermitToValues(const WorkTypeRow& row);
RowValues StaffToValues(const WorkTypeRow& row);

}  // namespace dorvo
