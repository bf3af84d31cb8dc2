#pragma once
// The 現行基準 tab: what the current review scheme needs and the older tabs do not hold. Above,
// the grid of prime-contract completed works and staff value classes per work type; below, the
// items of W (W1 to W8) and the balances of the period before the previous one that the previous
// period's operating cash flow needs. What the user enters goes into the dataset's row at once.
// Its controls are made the first time the tab is needed: they would otherwise slow every switch
// between the other tabs.
#include <QWidget>
#include <string>
#include <vector>

#include "storage/CurrentSchemeRow.h"
#include "storage/Records.h"
#include "ui/grid/FormBinding.h"

class QComboBox;
class QGridLayout;
class QGroupBox;

namespace dorvo::ui {

class CurrentWorksSheet;
class NumericBox;
class SheetView;

class CurrentSchemePage : public QWidget {
    Q_OBJECT
  public:
    explicit CurrentSchemePage(QWidget* parent = nullptr);

    // The certificates the W1 work-life-balance list offers, as the current tables name them.
    void SetWlbCertificates(const std::vector<std::string>& names);
    void Show(CurrentSchemeRow& row, const std::vector<WorkTypeRow>& works);
    // The work types applied for may have changed on the completed-works sheet.
    void RefreshApplications();

    // Makes the controls if they are not there yet and shows the row given last.
    void EnsureBuilt();
    CurrentWorksSheet* Works() {
        EnsureBuilt();
        return works_;
    }
    SheetView* WorksView() {
        EnsureBuilt();
        return worksView_;
    }

  signals:
    void Edited();
    void EntryRefused(const QString& reason);

  private:
    struct Form {
        QGroupBox* group;
        QGridLayout* grid;
        int row = 0;
    };
    void Build();
    void Fill();
    Form NewGroup(const QString& title);
    void AddCheck(Form& f, const char* name, const char* label, std::int16_t CurrentSchemeRow::*field);
    template <class Number>
    void AddNumber(Form& f, const char* name, const char* label, double limit, Number CurrentSchemeRow::*field);
    QComboBox* AddChoice(Form& f, const char* name, const char* label, const QStringList& items,
                         std::int16_t CurrentSchemeRow::*field);

    FormBinding<CurrentSchemeRow> binding_;
    CurrentWorksSheet* works_ = nullptr;
    SheetView* worksView_ = nullptr;
    QComboBox* wlb_ = nullptr;
    std::vector<std::string> certificates_;
    CurrentSchemeRow* row_ = nullptr;
    const std::vector<WorkTypeRow>* rowWorks_ = nullptr;
};

}  // namespace dorvo::ui
