/*
 * Lists the accounts of one section with their balances and shows them in a sheet: a heading row,
 * then kRows rule rows whose operator and constant are picked from lists. CarryAccounts runs the
 * section through Balances twice, once for the shown record and once for the carried record, and
 * pairs the results by index. Show fills every row and keeps the carried texts. Each operator or
 * constant edit then recomputes that row's value through CarryRuleValue. Rules reads the rows
 * back, keyed by account label.
 */
#include "ui/windows/CarryRuleGrid.h"

#include <initializer_list>

#include "base/LenientNumber.h"
#include "base/OptionRules.h"
#include "ui/grid/SheetModel.h"
#include "accounts/SheetLines.h"

namespace dorvo::ui {

namespace {

// Whole numbers without grouping, e.g. 1234.6 gives "1235".
QString Plain(double v) {
    return QString::number(v, 'f', 0);
}

// The typed lines of a statement's grids, with the base period's amounts.
template <class Row>
void AddStatement(std::vector<CarryAccount>& out, const std::vector<Row>* periods,
                  std::initializer_list<const std::vector<StatementLine<Row>>*> grids) {
    // Only the first period's row supplies amounts. With no periods, every balance is empty, but
    // the labels are still listed, so the list depends only on the grids passed.
    const Row* base = periods && !periods->empty() ? &periods->front() : nullptr;
    for (const auto* lines : grids) {
        for (const auto& line : *lines) {
            // Only input lines are listed, in grid order and then line order; line.field picks the
            // amount out of the base row.
            if (line.kind == LineKind::Input)
                out.push_back({QString::fromUtf8(line.label), base ? Plain(base->*(line.field)) : QString()});
        }
    }
}

// The empty first entry means no operator; Rules() drops a row whose operator and constant are
// both empty.
QStringList Operators() {
    return {QString(),
            QStringLiteral(" ＋"),
            QStringLiteral(" －"),
            QStringLiteral(" ×"),
            QStringLiteral(" CP"),
            QStringLiteral(" CPO"),
            QStringLiteral(" DEL")};
}

// "---", then 0.0 to 1.5 in steps of 0.1.
QStringList Constants() {
    // The empty entry means no constant. Integer tenths keep each step exact before the one
    // division, e.g. tenths 7 gives "0.7", for 18 items in all.
    QStringList items{QString(), QStringLiteral("---")};
    for (int tenths = 0; tenths <= 15; ++tenths)
        items << QString::number(tenths / 10.0, 'f', 1);
    return items;
}

// The label list does not depend on record. A null record gives the same labels with empty
// balances, which is what lets CarryAccounts pair two calls by index.
std::vector<CarryAccount> Balances(CarrySection section, const PeriodRecord* record) {
    std::vector<CarryAccount> out;
    const auto add = [&out](const char* label, QString balance) {
        out.push_back({QString::fromUtf8(label), std::move(balance)});
    };
    // With no record the result is empty text, so the 0 and "" fallbacks below only give the
    // conditionals a type and are never shown.
    const auto number = [record](auto value) {
        return record ? Plain(static_cast<double>(value)) : QString();
    };
    const auto text = [record](const std::string& value) {
        return record ? QString::fromStdString(value) : QString();
    };
    const CompanyInfoRow* c = record ? &record->company : nullptr;
    const SocialRow* s = record ? &record->social : nullptr;
    // Work-type figures come only from the first entry of works; with none, each work-type row
    // still appears, with an empty balance.
    const WorkTypeRow* works = record && !record->works.empty() ? &record->works.front() : nullptr;
    switch (section) {
        case CarrySection::CompanyInfo:
            add("基準決算の自己資本額", number(c ? c->基準決算の自己資本額 : 0));
            add("前期決算の自己資本額", number(c ? c->前期決算の自己資本額 : 0));
            add("技術職員数", number(c ? c->技術職員数 : 0));
            add("建設業に従事する職員の数A", number(c ? c->建設業に従事する職員の数A : 0));
            add("建設業に従事する職員の数B", number(c ? c->建設業に従事する職員の数B : 0));
            add("営業年度", number(c ? c->営業年度 : 0));
            break;
        case CarrySection::Social:
            add("賃金不払の件数", text(s ? s->賃金不払の件数 : ""));
            add("前年業務災害による死亡者の数", text(s ? s->前年業務災害による死亡者の数 : ""));
            add("前年業務災害による負傷者の数", text(s ? s->前年業務災害による負傷者の数 : ""));
            add("前々年業務災害による死亡者の数", text(s ? s->前々年業務災害による死亡者の数 : ""));
            add("前々年業務災害による負傷者の数", text(s ? s->前々年業務災害による負傷者の数 : ""));
            add("1級建設業経理事務士の数", number(s ? s->建設業経理事務士1級 : 0));
            add("2級建設業経理事務士の数", number(s ? s->建設業経理事務士2級 : 0));
            add("3級建設業経理事務士の数", number(s ? s->建設業経理事務士3級 : 0));
            break;
        case CarrySection::CompletedWorks:
        case CarrySection::TechnicalStaff:
            for (int w = 0; w < kWorkTypeCount; ++w) {
                QString balance;
                if (works) {
                    const WorkTypeBlock& b = works->blocks[static_cast<std::size_t>(w)];
                    // Staff are counted by grade: 1級, 2級 and the others.
                    balance = section == CarrySection::CompletedWorks
                                  ? Plain(b.completed)
                                  : QStringLiteral("(%1,%2,%3)").arg(b.grade1).arg(b.grade2).arg(b.other);
                }
                out.push_back(
                    {QString::fromUtf8(kWorkTypeLines[static_cast<std::size_t>(w)].label), balance});
            }
            break;
        case CarrySection::IncomeStatement:
            AddStatement(out, record ? &record->income : nullptr, {&kIncomeLines, &kIncomeLinesLower});
            break;
        case CarrySection::BalanceSheet:
            AddStatement(out, record ? &record->balance : nullptr, {&kAssetLines, &kLiabilityLines});
            break;
    }
    // The grid has kRows rule rows, so longer lists are cut; accounts past the limit get no row
    // and no rule.
    if (out.size() > static_cast<std::size_t>(CarryRuleGrid::kRows))
        out.resize(static_cast<std::size_t>(CarryRuleGrid::kRows));
    return out;
}

}  // namespace

// Both calls use the same section, so index i names the same account in each list. A null carried
// record leaves every carried text empty.
std::vector<CarryAccount> CarryAccounts(CarrySection section, const PeriodRecord* record,
                                        const PeriodRecord* carried) {
    std::vector<CarryAccount> out = Balances(section, record);
    const std::vector<CarryAccount> next = Balances(section, carried);
    for (std::size_t i = 0; i < out.size() && i < next.size(); ++i)
        out[i].carried = next[i].balance;
    return out;
}

CarryRuleGrid::CarryRuleGrid(QObject* parent) : QObject(parent) {
    // Row 0 holds the headings, so account i sits in row i + 1 throughout this class.
    model_ = new SheetModel(kRows + 1, ColumnCount, this);
    static const char* const kHeads[ColumnCount] = {"科　目", "当期残高", "演算子", "常数", "繰越す値"};
    for (int c = 0; c < ColumnCount; ++c) {
        model_->SetCell(0, c, CaptionCell());
        model_->SetValue(0, c, QString::fromUtf8(kHeads[c]));
    }
    // Only operator and constant edits recompute the value. ShowValue's own writes go to
    // ValueColumn, which this test leaves out, so they never call it again.
    connect(model_, &SheetModel::CellChanged, this, [this](int row, int column) {
        if (column == OperatorColumn || column == ConstantColumn)
            ShowValue(row);
    });
}

void CarryRuleGrid::Show(const std::vector<CarryAccount>& accounts,
                         const std::map<QString, CarryRule>& rules) {
    accounts_ = static_cast<int>(accounts.size());
    carried_.clear();
    for (const CarryAccount& a : accounts)
        carried_.push_back(a.carried);
    const SheetCell figure = FigureTextCell();
    // Every row is rewritten, so rows left from a longer earlier list become empty figure cells
    // without lists.
    for (int i = 0; i < kRows; ++i) {
        const int row = i + 1;
        const bool used = i < accounts_;
        model_->SetCell(row, AccountColumn, CaptionCell(Qt::AlignVCenter | Qt::AlignLeft));
        model_->SetCell(row, BalanceColumn, figure);
        // A row without an account takes no rule.
        model_->SetCell(row, OperatorColumn, used ? ListCell(Operators()) : figure);
        model_->SetCell(row, ConstantColumn, used ? ListCell(Constants()) : figure);
        // Unused rows get an empty account, and the used test keeps them from taking a rule stored
        // under an empty label. A kept rule whose label is not among the accounts is not shown,
        // and Rules() will not return it.
        const CarryAccount account = used ? accounts[static_cast<std::size_t>(i)] : CarryAccount{};
        const auto rule = rules.find(account.label);
        model_->SetValue(row, AccountColumn, account.label);
        model_->SetValue(row, BalanceColumn, account.balance);
        model_->SetValue(row, OperatorColumn, used && rule != rules.end() ? rule->second.op : QString());
        model_->SetValue(row, ConstantColumn,
                         used && rule != rules.end() ? rule->second.constant : QString());
        ShowValue(row);
    }
}

void CarryRuleGrid::ShowValue(int row) {
    const auto text = [this, row](int column) { return model_->Value(row, column).toString().toStdString(); };
    // Row r reads carried_[r - 1] because of the heading row. Rows past the accounts get an empty
    // value without calling CarryRuleValue.
    const std::string value = row <= accounts_
                                  ? CarryRuleValue(carried_[static_cast<std::size_t>(row - 1)].toStdString(),
                                                   text(OperatorColumn), text(ConstantColumn))
                                  : std::string();
    // Numbers and lists of numbers stand right, as figures do; any other text stands left.
    SheetCell cell = FigureTextCell();
    // rfind at position 0 tests whether the value starts with "(", as a list like "(5,3,0)" does.
    // Such values and plain numbers keep the right-aligned cell.
    if (value.rfind('(', 0) != 0 && !ParsePlainNumber(value))
        cell.alignment = Qt::AlignVCenter | Qt::AlignLeft;
    model_->SetCell(row, ValueColumn, cell);
    model_->SetValue(row, ValueColumn, QString::fromStdString(value));
}

std::map<QString, CarryRule> CarryRuleGrid::Rules() const {
    std::map<QString, CarryRule> rules;
    // Rows with neither operator nor constant are skipped. If two rows share a label, the later
    // row's rule wins.
    for (int row = 1; row <= accounts_; ++row) {
        const CarryRule rule{model_->Value(row, OperatorColumn).toString(),
                             model_->Value(row, ConstantColumn).toString()};
        if (!rule.op.isEmpty() || !rule.constant.isEmpty())
            rules[model_->Value(row, AccountColumn).toString()] = rule;
    }
    return rules;
}

}  // namespace dorvo::ui
