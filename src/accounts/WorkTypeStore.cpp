#include "accounts/WorkTypeStore.h"

namespace dorvo {
namespace {

// 土木一式 (0), とび･土工･ｺﾝｸﾘｰﾄ (5) and 鋼構造物 (12); each sub-type follows its parent.
constexpr std::array<int, 3> kParents = {0, 5, 12};
constexpr std::int16_t kPresent = -1;

bool InRange(int index) {
    return index >= 0 && index < kWorkTypeCount;
}
bool ValidGrade(int grade) {
    return grade >= 1 && grade <= 3;
}

}  // namespace

bool IsParentWorkType(int index) {
    for (int p : kParents) {
        if (index == p)
            return true;
    }
    return false;
}

int PairedWorkType(int index) {
    for (int p : kParents) {
        if (index == p)
            return p + 1;
        if (index == p + 1)
            return p;
    }
    return -1;
}

void WorkTypeStore::SetInitial(int index, double amount, std::int16_t grade1, std::int16_t grade2,
                               std::int16_t grade3) {
    if (!InRange(index))
        return;
    amount_[index] = amount;
    staff_[0][index] = grade1;
    staff_[1][index] = grade2;
    staff_[2][index] = grade3;
    presence_[index] = kPresent;
}

double WorkTypeStore::Amount(int index) const {
    return InRange(index) ? amount_[index] : 0.0;
}

void WorkTypeStore::PostAmount(int index, double change) {
    if (!InRange(index))
        return;
    const int other = PairedWorkType(index);
    if (IsParentWorkType(index)) {
        // The sub-type keeps its share of the parent; a parent without completed works has no
        // share to keep, so its sub-type stays as it is.
        const double parent = amount_[index];
        const double share = parent == 0 ? 0.0 : amount_[other] / parent;
        amount_[other] += share * change;
    } else if (other >= 0) {
        amount_[other] += change;
    }
    amount_[index] += change;
}

void WorkTypeStore::SetStaff(int index, int grade, std::int16_t count) {
    if (!InRange(index) || !ValidGrade(grade))
        return;
    staff_[grade - 1][index] = count;
    const int other = PairedWorkType(index);
    if (other >= 0)
        staff_[grade - 1][other] = count;
}

std::int16_t WorkTypeStore::Staff(int index, int grade) const {
    if (!InRange(index) || !ValidGrade(grade))
        return 0;
    return staff_[grade - 1][index];
}

std::int16_t WorkTypeStore::Presence(int index) const {
    return InRange(index) ? presence_[index] : 0;
}

int WorkTypeStore::CopyStaffFromOne(Counts& grade1, Counts& grade2, Counts& grade3, Counts& presence) const {
    const int count = kWorkTypeCount - 1;
    for (int i = 1; i <= count; ++i) {
        grade1[i] = staff_[0][i - 1];
        grade2[i] = staff_[1][i - 1];
        grade3[i] = staff_[2][i - 1];
        presence[i] = presence_[i - 1];
    }
    return count;
}

}  // namespace dorvo
