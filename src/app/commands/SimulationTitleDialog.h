#pragma once
// The simulation-title dialog: a title for the new simulation and the dataset it is copied from.
// The title is checked before the dialog closes; a refused title keeps the dialog open.
#include <QDialog>

#include "base/Prompter.h"
#include "dataset/Catalogue.h"

class QLineEdit;
class QListWidget;

namespace dorvo::app {

class SimulationTitleDialog : public QDialog {
    Q_OBJECT
  public:
    // `preselected`: 0 for the real data, else the number of the simulation the user clicked.
    SimulationTitleDialog(const CataloguePeriod& period, int preselected, Prompter& prompter,
                          QWidget* parent = nullptr);

    QString Title() const;
    // 0 for the real data, else the source simulation's number.
    int Source() const;

    QLineEdit* TitleBox() const { return title_; }
    QListWidget* Sources() const { return sources_; }

    void accept() override;

  private:
    const CataloguePeriod& period_;
    Prompter& prompter_;
    QLineEdit* title_;
    QListWidget* sources_;
    std::vector<int> numbers_;  // source number of each list row
};

}  // namespace dorvo::app
