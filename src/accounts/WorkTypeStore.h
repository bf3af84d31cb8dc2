#pragma once
// Completed works and technical staff per work type, as the review navigation adjusts them on
// the working income statement. Three work types include a sub-type whose amount is part of the
// parent's: 土木一式 / its PC part, とび･土工･ｺﾝｸﾘｰﾄ / 法面処理, 鋼構造物 / 鋼橋上部.
#include <array>
#include <cstdint>

#include "storage/WorkTypes.h"

namespace dorvo {

class WorkTypeStore {
  public:
    using Counts = std::array<std::int16_t, kWorkTypeCount>;

    // One work type as loaded: its amount, its three staff counts, and marked as present.
    void SetInitial(int index, double amount, std::int16_t grade1, std::int16_t grade2, std::int16_t grade3);
    double Amount(int index) const;
    // A change of completed works; a parent carries its sub-type along in proportion, a sub-type
    // moves its parent by the same change.
    void PostAmount(int index, double change);
    // Grade 1, 2 or 3; a pair always shares its staff.
    void SetStaff(int index, int grade, std::int16_t count);
    std::int16_t Staff(int index, int grade) const;
    std::int16_t Presence(int index) const;
    // Copies the staff and presence of every work type but その他 into entries 1 to 31 of the
    // caller's arrays (entry 0 is left alone); returns the count copied.
    int CopyStaffFromOne(Counts& grade1, Counts& grade2, Counts& grade3, Counts& presence) const;

  private:
    std::array<double, kWorkTypeCount> amount_{};
    std::array<Counts, 3> staff_{};
    Counts presence_{};
};

// The other member of a parent/sub-type pair, or -1 for a work type outside the three pairs.
int PairedWorkType(int index);
bool IsParentWorkType(int index);

}  // namespace dorvo
