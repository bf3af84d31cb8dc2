#pragma once
// The cells of the review-proposal page (経審のご提案): its caption row, the proposed work type,
// the five scores with their weights and weighted shares of P, and P; what the page shows, prints
// and the workbook holds. The shares keep their decimals so that the column adds up to the P
// beneath it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "scoring/ReviewResult.h"
#include "storage/Records.h"

namespace dorvo {

inline constexpr const char* kProposalTitle = "経審のご提案";

struct ProposalCell {
    std::string text;                             // a text cell
    std::optional<double> number = std::nullopt;  // a number cell, the value as shown (rounded to `decimals`)
    int decimals = 0;
};

inline constexpr int kProposalRows = 8;
inline constexpr int kProposalColumns = 4;
using ProposalGrid = std::array<std::array<ProposalCell, kProposalColumns>, kProposalRows>;

// Scores whole, weights and shares with two decimals; the last row holds P whole among the scores
// and with two decimals as the sum of the shares.
ProposalGrid ProposalCells(const ReviewResult& result);

// The proposal with the lines that say whose it is: the title, the company, its fiscal period,
// the dataset and, while provisional score tables are in use, the line that says so.
struct ProposalSheet {
    std::vector<std::string> heading;
    ProposalGrid grid;
};
ProposalSheet ProposalSheetOf(const ReviewResult& result, const CompanyInfoRow& company,
                              const std::vector<std::string>& provisionalTables);

}  // namespace dorvo
