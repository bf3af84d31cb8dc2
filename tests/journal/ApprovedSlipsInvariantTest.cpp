// The stored statements of a simulation are the statements it started from with every approved
// slip posted onto them, in the order of approval, whatever sequence of approvals, reversals,
// saves and reloads led there. A seeded random sequence of such operations on the sample
// company's simulation, with the tax link off and on, checked after every reload.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "journal/Slip.h"
#include "journal/SlipApproval.h"
#include "journal/TaxLinkageOnSheets.h"
#include "storage/RecordFields.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

// The slips the sequence draws from, each with an amount of the draw. Some will be refused: a
// repayment beyond the cash, a slip of zeros.
Slip Drawn(int kind, double a) {
    switch (kind) {
        case 0:
            return {"借入", {SlipLine{"現金預金", a, "短期借入金", a}}};
        case 1:
            return {"返済", {SlipLine{"短期借入金", a, "現金預金", a}}};
        case 2:
            return {"完工", {SlipLine{"完成工事未収入金", a, "完成工事高...", a}}};
        case 3:
            return {"値引", {SlipLine{"完成工事高...", a, "未払金", a}}};
        case 4:
            return {"外注", {SlipLine{"外注費", a, "現金預金", a}}};
        case 5: {
            Slip s{"労務", {SlipLine{"労務費...", a, "未払金", a}}};
            s.lines[0].debitOfWhich = std::floor(a / 2);
            return s;
        }
        case 6:
            return {"収益", {SlipLine{"その他流動資産", a, "特別利益", a}}};
        case 7: {
            Slip s{"土地", {SlipLine{"有形固定資産", a, "長期借入金", a}}};
            s.lines[0].debitOfWhich = std::floor(a / 4);
            return s;
        }
        case 8:
            return {"税", {SlipLine{"法人税､住民税及び事業税", a, "未払法人税等", a}}};
        case 9:
            return {"見本", {SlipLine{"現金預金", 0, "短期借入金", 0}}};
        default:
            return {"利息",
                    {SlipLine{"支払利息割引料", a, "現金預金", a},
                     SlipLine{"現金預金", 2 * a, "長期借入金", 2 * a}}};
    }
}
constexpr int kKinds = 11;

// The columns a save writes from the dataset's link amounts: compared as those amounts.
bool IsLinkColumn(const std::string& column) {
    for (const char* c :
         {"仕訳税", "仕訳_その他流動負債", "仕訳_未払法人税", "連動_未払法人税", "連動_流動資産"}) {
        if (column == c)
            return true;
    }
    return false;
}

template <typename Row>
::testing::AssertionResult SameRow(const Row& got, const Row& want, const std::vector<Field<Row>>& fields,
                                   const char* what) {
    RowValues g, w;
    AppendValues(got, fields, g);
    AppendValues(want, fields, w);
    for (std::size_t i = 0; i < g.size(); ++i) {
        if (!IsLinkColumn(g[i].column) && !(g[i].value == w[i].value))
            return ::testing::AssertionFailure() << what << " " << g[i].column << " differs";
    }
    return ::testing::AssertionSuccess();
}

class ApprovedSlipsInvariant : public ::testing::TestWithParam<std::int32_t> {
  protected:
    void SetUp() override {
        linkage_.simulationLinked = GetParam();
        Reload();
        base_ = sim_.record;
        real_ = LoadDataset(test::SampleSelection(file_, 3, 0), LoadCause::Other);
    }
    void Reload() { sim_ = LoadDataset(test::SampleSelection(file_, 3, 1), LoadCause::Switch); }

    void Approve(std::size_t index) {
        if (!ApproveSlip(sim_, index, real_.record, linkage_).refused)
            approved_.push_back(index);
    }

    // The base statements with the approved slips posted in order; the completed works moved by
    // the split each slip stored, each split checked against its line's amount and a reversal's
    // against the slip it reverses. With the link on, the tax is linked after each slip, as each
    // approval links it: the sheet linkage keeps a refund in other current assets once it was
    // taken (a tax payable is what they hold above their base plus Z), so what it gives depends
    // on the order of the slips and not only on the slips.
    PeriodRecord Expected() {
        PeriodRecord e = base_;
        const std::vector<Slip> slips = SlipsOf(sim_.record.journal);
        for (const std::size_t k : approved_) {
            Slip slip = slips.at(k);
            EXPECT_TRUE(slip.approved) << k;
            for (std::size_t i = 0; i < slip.lines.size(); ++i) {
                const SlipLine& l = slip.lines[i];
                const double J = (l.creditAccount == kCompletedWorksAccount ? l.creditAmount : 0) -
                                 (l.debitAccount == kCompletedWorksAccount ? l.debitAmount : 0);
                if (J == 0)
                    continue;
                EXPECT_TRUE(l.worksChanges && DistributionTotal(*l.worksChanges) == J) << "slip " << k + 1;
                if (!l.worksChanges)
                    continue;
                if (const auto reversed = ReversedSlipNumber(slip)) {
                    const auto& original = slips.at(*reversed - 1).lines.at(i).worksChanges;
                    EXPECT_TRUE(original) << "slip " << k + 1;
                    for (std::size_t w = 0; original && w < original->size(); ++w)
                        EXPECT_EQ((*l.worksChanges)[w], -(*original)[w]) << "slip " << k + 1 << " type " << w;
                }
                for (std::size_t w = 0; w < l.worksChanges->size(); ++w)
                    e.works.at(0).blocks[w].completed += (*l.worksChanges)[w];
            }
            StoredStatements s{e.income.at(0), e.income.at(1), e.balance.at(0), e.link};
            PostApprovedSlip(slip, s);
            RelinkSimulationTax(e, sim_.selection, real_.record, linkage_);
        }
        return e;
    }

    void CheckInvariant(int step) {
        Reload();
        const PeriodRecord e = Expected();
        const PeriodRecord& got = sim_.record;
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_TRUE(SameRow(got.income.at(0), e.income.at(0), IncomeStatementFields(), "income"));
        EXPECT_TRUE(SameRow(got.income.at(1), e.income.at(1), IncomeStatementFields(), "previous income"));
        EXPECT_TRUE(SameRow(got.balance.at(0), e.balance.at(0), BalanceSheetFields(), "balance"));
        EXPECT_EQ(got.link.journalTax, e.link.journalTax);
        EXPECT_EQ(got.link.journalUnpaidTax, e.link.journalUnpaidTax);
        EXPECT_EQ(got.link.journalOtherCurrentLiabilities, e.link.journalOtherCurrentLiabilities);
        EXPECT_EQ(got.link.debtForgiveness, e.link.debtForgiveness);
        EXPECT_EQ(got.link.currentAssetBase, e.link.currentAssetBase);
        for (std::size_t w = 0; w < e.works.at(0).blocks.size(); ++w)
            EXPECT_EQ(got.works.at(0).blocks[w].completed, e.works.at(0).blocks[w].completed)
                << "work type " << w;
    }

    test::TempFolder tmp_;
    std::filesystem::path file_ = test::MakeSampleCompany(tmp_.Path());
    TaxLinkage linkage_;
    LoadedDataset sim_, real_;
    PeriodRecord base_;
    std::vector<std::size_t> approved_;  // journal positions in the order of approval
};

TEST_P(ApprovedSlipsInvariant, StoredStatementsAreTheBasePlusTheApprovedSlips) {
    std::mt19937 random(20250125u + static_cast<unsigned>(GetParam()));
    const auto draw = [&random](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    const auto drawSlip = [&draw] {
        const int kind = draw(0, kKinds - 1);
        return VoucherOf(Drawn(kind, draw(1, 150000)));
    };
    int reversals = 0, refusedTwice = 0, checks = 0;
    for (int step = 0; step < 80; ++step) {
        auto& journal = sim_.record.journal;
        switch (draw(0, 5)) {
            case 0:  // a draft, approved at once
            case 1:
                journal.push_back(drawSlip());
                Approve(journal.size() - 1);
                break;
            case 2: {  // a draft left for later, or a draft approved now
                std::vector<std::size_t> drafts;
                for (std::size_t k = 0; k < journal.size(); ++k) {
                    if (!SlipOf(journal[k]).approved)
                        drafts.push_back(k);
                }
                if (drafts.empty() || draw(0, 1) == 0)
                    journal.push_back(drawSlip());
                else
                    Approve(drafts[static_cast<std::size_t>(draw(0, static_cast<int>(drafts.size()) - 1))]);
                break;
            }
            case 3: {  // the reversal of an approved slip, approved at once
                const std::vector<Slip> slips = SlipsOf(journal);
                const auto k = static_cast<std::size_t>(draw(0, static_cast<int>(slips.size()) - 1));
                if (const auto refused = CheckReversal(slips, k)) {
                    if (slips[k].approved) {
                        EXPECT_EQ(refused->text, "この伝票は逆仕訳済みです。");
                        ++refusedTwice;
                    }
                    break;
                }
                journal.push_back(VoucherOf(ReversalOf(slips, k)));
                Approve(journal.size() - 1);
                ++reversals;
                break;
            }
            case 4:
                SaveDataset(sim_.selection, sim_.record, sim_.images);
                break;
            default:
                CheckInvariant(step);
                ++checks;
                break;
        }
        if (HasFailure())
            return;
    }
    CheckInvariant(-1);
    // The sequence means something: it approved slips on completed works, reversed slips, was
    // refused a second reversal and reloaded on the way.
    const std::vector<Slip> slips = SlipsOf(sim_.record.journal);
    const auto onWorks = std::count_if(approved_.begin(), approved_.end(), [&slips](std::size_t k) {
        return slips[k].lines[0].worksChanges.has_value();
    });
    EXPECT_GE(approved_.size(), 15u);
    EXPECT_GE(onWorks, 3);
    EXPECT_GE(reversals, 3);
    EXPECT_GE(refusedTwice, 1);
    EXPECT_GE(checks, 5);
}

INSTANTIATE_TEST_SUITE_P(TaxLink, ApprovedSlipsInvariant, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "Linked" : "Unlinked"; });

}  // namespace
}  // namespace dorvo
