#pragma once
// The two dialogs of the navigations, topmost and centred on the screen, with the caption and
// message of their caller: Dialog2 (OK alone, or OK and Cancel) and NaviDialog (the preview rows
// whose balance would become negative).
#include <QDialog>
#include <vector>

#include "journal/CapitalSlip.h"

class QTableWidget;

namespace dorvo::ui {

class Dialog2 : public QDialog {
    Q_OBJECT
  public:
    enum Answer { Ok = 1, Cancel = 2 };
    Dialog2(const QString& caption, const QString& message, bool withCancel, QWidget* parent = nullptr);
    // 1 for OK, 2 for Cancel (closing the dialog counts as Cancel).
    int Ask();
};

class NaviDialog : public QDialog {
    Q_OBJECT
  public:
    NaviDialog(const QString& caption, const QString& message, const std::vector<PreviewRow>& rows,
               QWidget* parent = nullptr);
    QTableWidget* Rows() const { return rows_; }

  private:
    QTableWidget* rows_;
};

// Fills a preview grid ("勘定科目", "現状残高", "増減金額", "結果残高"): amounts "###,###,##0", a row
// whose result is negative marked red.
void FillPreviewGrid(QTableWidget* grid, const std::vector<PreviewRow>& rows);
QTableWidget* NewPreviewGrid(QWidget* parent);

// Centres a dialog on the screen and keeps it above the other windows.
void CentreOnScreen(QDialog* dialog);

}  // namespace dorvo::ui
