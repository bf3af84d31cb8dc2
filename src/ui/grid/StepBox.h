#pragma once
// An up-down control whose value belongs to someone else: a step of the arrows, the keys or the
// wheel is reported as a direction, and the owner shows the value it then computes. An amount box
// also takes a typed amount (digits, commas, a minus sign): on Enter or on leaving it, the change
// from the amount shown is reported, and the owner shows what it then holds (its own limits kept).
// Otherwise the text cannot be typed.
#include <QAbstractSpinBox>

namespace dorvo::ui {

class StepBox : public QAbstractSpinBox {
    Q_OBJECT
  public:
    explicit StepBox(QWidget* parent = nullptr);

    // Lets the amount be typed (an amount box).
    void AcceptTyping();
    void SetText(const QString& text);
    QString Text() const;
    void stepBy(int steps) override;

  signals:
    // +1 for each step up, -1 for each step down.
    void Stepped(int direction);
    // A typed amount: its difference from the amount shown before.
    void TypedChange(double change);

  protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

  private:
    void TakeTyped();

    QString shown_;  // the text the owner showed last
};

}  // namespace dorvo::ui
