#pragma once
// Amounts per period slot, base period first. A loaded record has at most kMaxWorkSlots slots,
// which are held in place so that copying a work type's figures allocates nothing; a longer
// record keeps all its amounts on the heap instead, none dropped.
#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

#include "dataset/PeriodSlots.h"

namespace dorvo {

class SlotAmounts {
  public:
    using value_type = double;
    using const_iterator = const double*;
    using iterator = const_iterator;

    SlotAmounts() = default;
    SlotAmounts(std::initializer_list<double> amounts) {
        for (double a : amounts)
            push_back(a);
    }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const double* data() const { return OnHeap() ? heap_.data() : fixed_.data(); }
    const double* begin() const { return data(); }
    const double* end() const { return data() + count_; }
    double operator[](std::size_t i) const { return data()[i]; }
    operator std::span<const double>() const { return {data(), count_}; }

    // Room for `n` amounts: the heap is taken only beyond the slots held in place.
    void reserve(std::size_t n) {
        if (n > fixed_.size())
            heap_.reserve(n);
    }
    void push_back(double amount) {
        if (count_ < fixed_.size()) {
            fixed_[count_++] = amount;
            return;
        }
        if (count_ == fixed_.size())
            heap_.assign(fixed_.begin(), fixed_.end());
        heap_.push_back(amount);
        ++count_;
    }

    friend bool operator==(const SlotAmounts& a, const SlotAmounts& b) {
        return std::ranges::equal(std::span<const double>(a), std::span<const double>(b));
    }
    friend bool operator==(const SlotAmounts& a, const std::vector<double>& b) {
        return std::ranges::equal(std::span<const double>(a), b);
    }

  private:
    bool OnHeap() const { return count_ > fixed_.size(); }

    std::array<double, kMaxWorkSlots> fixed_{};
    std::size_t count_ = 0;
    std::vector<double> heap_;  // every amount, once there are more than kMaxWorkSlots
};

}  // namespace dorvo
