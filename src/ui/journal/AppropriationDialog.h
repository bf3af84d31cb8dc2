#pragma once
// The profit-appropriation dialog (利益処分): before an appropriation slip is approved its lines
// are shown again with their totals; OK hands them on when debit and credit agree, ｷｬﾝｾﾙ abandons
// the approval and the slip stays a draft.
#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "base/Notice.h"
#include "base/Prompter.h"
#include "journal/Slip.h"

class QPushButton;

namespace dorvo::ui {

class SlipGrid;

class AppropriationDialog : public QDialog {
    Q_OBJECT
  public:
    // Takes the lines of OK, or refuses them with the system's message (the dialog stays).
    using Accept = std::function<std::optional<Notice>(std::vector<SlipLine> lines)>;

    AppropriationDialog(const std::vector<SlipLine>& lines, Accept take, Prompter& prompter,
                        QWidget* parent = nullptr);

    SlipGrid* Grid() const { return grid_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    void accept() override;

  private:
    Accept take_;
    Prompter& prompter_;
    SlipGrid* grid_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace dorvo::ui
