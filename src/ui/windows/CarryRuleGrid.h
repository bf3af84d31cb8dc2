#pragma once
// The carry-forward rules of the options dialog: for each section of a period (企業情報 … 貸借対照表)
// the accounts with their balance in the dataset shown, an operator and a constant per account,
// and the value carried into the new period: what the carry-forward itself gives the account,
// with the rule applied to it. The rules live while the program runs and are never stored.
#include <QObject>
#include <QString>
#include <array>
#include <map>
#include <vector>

#include "dataset/PeriodRecord.h"

namespace dorvo::ui {

class SheetModel;

// The sections in the order of the dialog's buttons.
enum class CarrySection {
    CompanyInfo,
    Social,
    CompletedWorks,
    TechnicalStaff,
    IncomeStatement,
    BalanceSheet
};
inline constexpr int kCarrySections = 6;

struct CarryRule {
    QString op;        // " ＋", " －", " ×", " CP", " CPO", " DEL" or nothing
    QString constant;  // "---", "0.0" … "1.5" or nothing
};

// The rules typed so far, per section and account.
using CarryRuleBook = std::array<std::map<QString, CarryRule>, kCarrySections>;

struct CarryAccount {
    QString label;
    QString balance;  // as the rule reads it: a plain number, a list "(5,3,0)", or a text
    QString carried;  // the same account in the new period the carry-forward makes
};

// The accounts of a section with their balances in `record` and in `carried`, the new period
// made from it (empty without one).
std::vector<CarryAccount> CarryAccounts(CarrySection section, const PeriodRecord* record,
                                        const PeriodRecord* carried);

class CarryRuleGrid : public QObject {
    Q_OBJECT
  public:
    enum Column { AccountColumn, BalanceColumn, OperatorColumn, ConstantColumn, ValueColumn, ColumnCount };
    static constexpr int kRows = 60;

    explicit CarryRuleGrid(QObject* parent = nullptr);

    SheetModel* Model() const { return model_; }
    // Shows the accounts with the rules kept for them.
    void Show(const std::vector<CarryAccount>& accounts, const std::map<QString, CarryRule>& rules);
    // The rules as the grid holds them, by account.
    std::map<QString, CarryRule> Rules() const;

  private:
    void ShowValue(int row);

    SheetModel* model_;
    int accounts_ = 0;
    std::vector<QString> carried_;  // by account row
};

}  // namespace dorvo::ui
