#pragma once
// The cells of the review-proposal page (経審のご提案): its caption row, the proposed work type,
// the five scores with their weights and shares of P, and P; what the page shows and the
// workbook holds.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "scoring/ReviewResult.h"

namespace dorvo {

struct ProposalCell {
    std::string text;               // a text cell
    std::optional<double> number;   // a number cell, shown whole ("#0")
};

inline constexpr int kProposalRows = 8;
inline constexpr int kProposalColumns = 4;
using ProposalGrid = std::array<std::array<ProposalCell, kProposalColumns>, kProposalRows>;

ProposalGrid ProposalCells(const ReviewResult& result);

}  // namespace dorvo
