#pragma once
// A numeric text box: only the keys of a number, Enter swallowed, the whole text selected on
// entry, and on leaving the text checked and rewritten as "###,###,##0" (a text that is no number
// within the box's limit is cleared). Entered through the keyboard it announces its value at once.
#include <QLineEdit>

namespace dorvo::ui {

class NumericBox : public QLineEdit {
    Q_OBJECT
  public:
    // Year boxes take up to 30000; amount and count boxes up to 999,999,999.
    static constexpr double kYearLimit = 30000;
    static constexpr double kAmountLimit = 999999999;

    explicit NumericBox(double limit, QWidget* parent = nullptr);

    // Shows a value as the box formats it (empty for nothing).
    void SetNumber(double value);
    void SetNumberText(const QString& text);
    // The value of the text (0 when empty or not a number).
    double Number() const;

  signals:
    // The user changed the value (typing, or leaving the box cleared or reformatted it).
    void NumberEdited(double value);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    double limit_;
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
