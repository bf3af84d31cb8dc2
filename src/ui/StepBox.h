#pragma once
// An up-down control whose value belongs to someone else: a step of the arrows, the keys or the
// wheel is reported as a direction, and the owner shows the value it then computes. The text
// cannot be typed.
#include <QAbstractSpinBox>

namespace dorvo::ui {

class StepBox : public QAbstractSpinBox {
    Q_OBJECT
  public:
    explicit StepBox(QWidget* parent = nullptr);

    void SetText(const QString& text);
    QString Text() const;
    void stepBy(int steps) override;

  signals:
    // +1 for each step up, -1 for each step down.
    void Stepped(int direction);

  protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
};

}  // namespace dorvo::ui
