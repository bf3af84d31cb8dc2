#pragma once
// The options dialog (パラメータの設定): the linkage of the completed works and of the tax into the
// income statement and the journal's of-which input; the lengths of the six periods a new data file
// starts with; the carry-forward mode and rules of each section. The tax column, the simulation's
// tax link and the of-which input take effect when chosen; 更新 stores the months (refused when
// they add up to 35 or less, and then nothing is stored), the links and the carry-forward modes.
#include <QDialog>
#include <array>

#include "base/AppSettings.h"
#include "base/Prompter.h"
#include "dataset/PeriodRecord.h"
#include "ui/windows/CarryRuleGrid.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace dorvo::ui {

class SheetView;

struct OptionsContext {
    SettingsStore& settings;
    Prompter& prompter;
    CarryRuleBook& rules;                  // kept by the caller while the program runs
    CompletedWorksLinks links;             // as the program holds them
    bool simulation = false;               // the dataset shown is a simulation
    const PeriodRecord* record = nullptr;  // the dataset shown (the balances of the rules), if any
};

class OptionsDialog : public QDialog {
    Q_OBJECT
  public:
    enum Page { LinkPage, MonthsPage, CarryPage };
    static constexpr int kMonthSlots = 6;

    explicit OptionsDialog(OptionsContext context, QWidget* parent = nullptr);

    // 更新; false when the months were refused.
    bool Update();
    // Brings up the carry-forward panel of a section, keeping the rules of the one shown.
    void ShowSection(CarrySection section);

    QTabWidget* Pages() const { return pages_; }
    QCheckBox* RealWorksLink() const { return realWorksLink_; }
    QCheckBox* SimulationTaxLink() const { return simulationTaxLink_; }
    QGroupBox* TaxColumnFrame() const { return taxColumnFrame_; }
    QRadioButton* TaxColumn(int column) const { return taxColumns_[static_cast<std::size_t>(column)]; }
    QRadioButton* OfWhichInput(int option) const { return ofWhich_[static_cast<std::size_t>(option)]; }
    QComboBox* Months(int slot) const { return months_[static_cast<std::size_t>(slot)]; }
    QRadioButton* CarryMode(int mode) const { return carryModes_[static_cast<std::size_t>(mode)]; }
    CarryRuleGrid* Rules() const { return rules_; }
    QPushButton* UpdateButton() const { return update_; }

  signals:
    // 更新 stored the completed-works links: the data sheets follow them.
    void LinksApplied(const CompletedWorksLinks& links);
    // The tax linkage changed: the tax sheet is computed again.
    void TaxLinkageChanged();

  protected:
    void done(int result) override;

  private:
    QWidget* BuildLinkPage();
    QWidget* BuildMonthsPage();
    QWidget* BuildCarryPage();
    void ApplyControls();
    void ChooseTaxColumn(int column);
    void TickSimulationTaxLink(bool linked);
    void ChooseCarryMode(int mode);
    void KeepRules();
    std::int32_t& ModeOf(CarrySection section);

    OptionsContext c_;
    TaxLinkage linkage_;
    CarryForwardModes modes_;
    CarrySection section_ = CarrySection::CompanyInfo;
    QTabWidget* pages_ = nullptr;
    QCheckBox* realWorksLink_ = nullptr;
    QCheckBox* simulationTaxLink_ = nullptr;
    QGroupBox* realFrame_ = nullptr;
    QGroupBox* simulationFrame_ = nullptr;
    QGroupBox* taxColumnFrame_ = nullptr;
    std::array<QRadioButton*, 2> taxColumns_{};
    std::array<QRadioButton*, 2> ofWhich_{};
    std::array<QComboBox*, kMonthSlots> months_{};
    std::array<QRadioButton*, 2> carryModes_{};
    QButtonGroup* sections_ = nullptr;
    QLabel* carryCaption_ = nullptr;
    CarryRuleGrid* rules_ = nullptr;
    SheetView* rulesView_ = nullptr;
    QPushButton* update_ = nullptr;
    bool applying_ = false;
    bool sectionShown_ = false;  // the rule grid holds a section's rules
};

}  // namespace dorvo::ui
