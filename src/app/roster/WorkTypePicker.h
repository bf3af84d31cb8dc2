#pragma once
// The work-type picker (適応業種の選択) of a practical-experience qualification: the work types
// ticked, in list order. The qualification takes the first two.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "operations/StaffRoster.h"

class QListWidget;

namespace dorvo::app {

// Asks for the work types; nothing when the user cancels.
using WorkTypePicker = std::function<std::vector<std::string>(const std::vector<WorkTypeCode>&)>;

class WorkTypePickerDialog : public QDialog {
    Q_OBJECT
  public:
    explicit WorkTypePickerDialog(const std::vector<WorkTypeCode>& types, QWidget* parent = nullptr);
    // The codes ticked, in list order.
    std::vector<std::string> Chosen() const;

  private:
    const std::vector<WorkTypeCode>& types_;
    QListWidget* list_;
};

// The picker as a modal dialog over `parent`.
WorkTypePicker DialogWorkTypePicker(QWidget* parent);

}  // namespace dorvo::app
