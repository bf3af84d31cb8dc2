#pragma once
// The frame's options command (ツール → オプション設定, toolbar PPROP): the options dialog over the
// settings, for the dataset the data sheets show. Links stored by the dialog are the program's
// from then on and the open sheets follow them; the carry-forward rules typed in it are kept here
// until the program ends.
#include <QObject>
#include <QPointer>

#include "ui/windows/CarryRuleGrid.h"

namespace dorvo::ui {
class OptionsDialog;
}

namespace dorvo::app {

struct AppServices;
class FrameController;
class MainWindow;

class OptionsCommand : public QObject {
    Q_OBJECT
  public:
    OptionsCommand(AppServices& services, FrameController& controller, MainWindow& frame);

    // Opens the dialog, modal to the frame.
    void Show();
    ui::OptionsDialog* Dialog() const;

  private:
    AppServices& s_;
    FrameController& controller_;
    MainWindow& frame_;
    ui::CarryRuleBook rules_;
    QPointer<ui::OptionsDialog> dialog_;
};

}  // namespace dorvo::app
