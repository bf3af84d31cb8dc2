#pragma once
// The key filter of the numeric boxes and number cells: a number is typed with the digits, "-"
// and "." (and "," in grid cells, which show digit grouping); every other character key is
// swallowed, navigation and editing keys pass. The input method is switched off so that digits
// arrive as they are typed.
#include <QObject>

class QWidget;

namespace dorvo::ui {

class NumberKeys : public QObject {
    Q_OBJECT
  public:
    // Filters the keys of `editor`; with `swallowEnter` the Enter key does nothing in it.
    static void Install(QWidget* editor, bool allowComma, bool swallowEnter);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    NumberKeys(QObject* parent, bool allowComma, bool swallowEnter)
        : QObject(parent), allowComma_(allowComma), swallowEnter_(swallowEnter) {}
    bool allowComma_;
    bool swallowEnter_;
};

}  // namespace dorvo::ui
