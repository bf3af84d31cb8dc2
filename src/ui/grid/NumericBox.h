#pragma once
// A numeric text box: only the keys of a number, Enter swallowed, the whole text selected on
// entry (so that typing replaces it), and on leaving the text checked and rewritten as
// "###,###,##0". A text that is no number is cleared; a number beyond the box's limits is refused
// with the grid's message and the value the box had before is kept. Entered through the keyboard
// it announces its value at once.
#include <QLineEdit>

namespace dorvo::ui {

class NumericBox : public QLineEdit {
    Q_OBJECT
  public:
    // Year boxes take up to 30000; amount and count boxes up to 999,999,999.
    static constexpr double kYearLimit = 30000;
    static constexpr double kAmountLimit = 999999999;

    // Values from 0 (or from −limit when `negatives`) to `limit`.
    explicit NumericBox(double limit, QWidget* parent = nullptr, bool negatives = false);

    // Shows a value as the box formats it (empty for nothing).
    void SetNumber(double value);
    void SetNumberText(const QString& text);
    // The value of the text (0 when empty or not a number).
    double Number() const;
    // A date's year: 0 (nothing entered) is shown as an empty box.
    void ShowZeroEmpty() { zeroEmpty_ = true; }

  signals:
    // The user changed the value (typing, or leaving the box cleared or reformatted it).
    void NumberEdited(double value);
    // A value beyond the limits was refused; `reason` says why, in the user's words.
    void EntryRefused(const QString& reason);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // Checks the text being left: rewrites it, clears it or puts the value before back.
    void CheckLeftText();

    double lowest_;
    double limit_;
    bool zeroEmpty_ = false;
    bool selectOnRelease_ = false;
    QString before_;  // the text last shown by the program or kept on leaving
};

// A count with a spin button: each step adds or subtracts one, never below zero.
class CountBox : public QWidget {
    Q_OBJECT
  public:
    explicit CountBox(QWidget* parent = nullptr);
    NumericBox* Box() const { return box_; }
    void Step(int delta);

  signals:
    void NumberEdited(double value);

  private:
    NumericBox* box_;
};

}  // namespace dorvo::ui
