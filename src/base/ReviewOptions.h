#pragma once
// The three averaging choices of the review, kept between sessions in the settings store.
#include <cstdint>

namespace dorvo {

struct ReviewOptions {
    std::int16_t KanAvrg = 0;  // completed-works average: 0 = 2年平均, 1 = 3年平均
    std::int16_t jikoshn = 0;  // equity basis: 0 = 基準決算, 1 = 2期平均
    std::int16_t shokuin = 0;  // staff basis: 0 = 審査基準日, 1 = 2期平均

    bool operator==(const ReviewOptions&) const = default;
};

}  // namespace dorvo
