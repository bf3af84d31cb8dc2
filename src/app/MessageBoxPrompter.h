#pragma once
// The core's messages and questions as message boxes.
#include "base/Prompter.h"

class QWidget;

namespace dorvo::app {

class MessageBoxPrompter : public Prompter {
  public:
    explicit MessageBoxPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void Show(const Notice& notice) override;
    bool Confirm(const Notice& notice) override;

  private:
    QWidget* parent_;
};

}  // namespace dorvo::app
