#pragma once
// The 企業情報 tab: fiscal period, dates, company name and reading, address, the two permits and
// the other review items of the company row. The months of the period follow its first and last
// day; choosing a licensing authority ticks 大臣 or 知事.
#include <QWidget>
#include <vector>

#include "storage/Records.h"
#include "ui/sheets/CompanyRules.h"
#include "ui/grid/FormBinding.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace dorvo::ui {

class NumericBox;

class CompanyInfoPage : public QWidget {
    Q_OBJECT
  public:
    CompanyInfoPage(const std::vector<Authority>& authorities, QWidget* parent = nullptr);

    void Show(CompanyInfoRow& row);
    // 法人または個人の区分 is required before another tab is shown.
    bool KindMissing() const;
    void FocusKind();
    void FocusFiscalYear();
    // Shows `year` as the period's fiscal year (after a renumbering, a refusal or a new file's year).
    void ShowFiscalYear(int year);
    // Colours the empty fields (the balance watch calls it every half second).
    void MarkEmpty();

  signals:
    void Edited();
    // The fiscal year was typed and the box left with a year other than the period's.
    void FiscalYearEdited(int year);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct DateControls {
        NumericBox* year;
        QComboBox* month;
        QComboBox* day;
    };
    struct PermitControls {
        QComboBox* code;
        QCheckBox *minister, *governor, *special, *general;
        QLineEdit *year, *number;
    };
    QWidget* BuildCompanyGroup();
    QWidget* BuildPermitGroup();
    QWidget* BuildReviewGroup();
    DateControls MakeDate(const QString& name);
    QWidget* DateRow(const DateControls& d);
    PermitControls MakePermit(const QString& name, int listWidthFactor);
    QWidget* PermitRow(const PermitControls& p);
    void BindDates();
    void BindPermits();
    void BindReviewItems();
    void ChooseAuthority(const PermitControls& p, int index);
    void RecomputeMonths();
    void TakeReading(const QString& commit);

    const std::vector<Authority>& authorities_;
    FormBinding<CompanyInfoRow> binding_;
    NumericBox* fiscalYear_;
    int shownYear_ = 0;
    NumericBox* months_;
    DateControls start_, end_, application_, review_;
    QLineEdit *name_, *kana_, *postCode_, *address2_, *address3_, *applicant_, *phone_;
    QComboBox *prefecture_, *kind_;
    PermitControls permitA_, permitB_;
    NumericBox *equityA_, *equityB_, *staff_, *workersA_, *workersB_, *years_;
    std::vector<QWidget*> fields_;
    QString kanaPreedit_;  // the last reading the input method showed before converting
};

}  // namespace dorvo::ui
