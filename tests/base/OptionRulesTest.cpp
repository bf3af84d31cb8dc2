// The options dialog's rules: the linkage controls per dataset and the carry-forward rule values.
#include <gtest/gtest.h>

#include "base/OptionRules.h"

namespace dorvo {
namespace {

TEST(OptionRules, TheLinkageControlsFollowTheDatasetAndTheChosenColumn) {
    TaxLinkage linkage;  // link on, 自動計算
    const OptionControls real = OptionControlsFor(false, linkage);
    EXPECT_TRUE(real.realWorksLink);
    EXPECT_FALSE(real.taxColumnFrame);
    EXPECT_FALSE(real.simulationTaxLink);
    EXPECT_EQ(real.shownColumn, kManualTaxColumn);  // real data always shows 手入力

    const OptionControls automatic = OptionControlsFor(true, linkage);
    EXPECT_FALSE(automatic.realWorksLink);
    EXPECT_TRUE(automatic.taxColumnFrame);
    EXPECT_EQ(automatic.shownColumn, kAutomaticTaxColumn);
    EXPECT_FALSE(automatic.simulationTaxLink);  // the link cannot be cleared under 自動計算
    EXPECT_TRUE(automatic.automaticColumn);

    linkage.postingType = 1;
    linkage.simulationLinked = 0;
    const OptionControls manualOff = OptionControlsFor(true, linkage);
    EXPECT_TRUE(manualOff.simulationTaxLink);
    EXPECT_FALSE(manualOff.automaticColumn);  // 自動計算 only with the link on
}

TEST(OptionRules, ACarryForwardRuleGivesItsValueAsTheGridShowsIt) {
    struct Case {
        const char* balance;
        const char* op;
        const char* constant;
        const char* shown;
    };
    const Case cases[] = {
        {"10", " ＋", "0.5", "11"},            // 10.5 shown whole, rounded
        {"1234", " －", "0.4", "1,234"},        // 1,233.6
        {"200", " ×", "1.5", "300"},
        {"200", " CP", "0.3", "200"},
        {"200", " CPO", "---", "200"},
        {"200", " DEL", "1.0", ""},
        {"200", " ＋", "---", "200"},           // no constant chosen
        {"(1,2,30)", " ＋", "1.0", "(002,003,031)"},
        {"(1,x)", " ＋", "1.0", "(1,x)"},       // not numbers: left as it is
        {"未設定", " ×", "2.0", "未設定"},
    };
    for (const auto& c : cases) EXPECT_EQ(CarryRuleValue(c.balance, c.op, c.constant), c.shown) << c.balance << c.op;
}

}  // namespace
}  // namespace dorvo
