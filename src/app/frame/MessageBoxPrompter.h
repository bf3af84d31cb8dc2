#pragma once
// The core's messages and questions as message boxes.
#include "base/Prompter.h"

#include <QString>

class QWidget;

namespace dorvo::app {

// The text of a notice as rich text: line breaks and tabs kept, the emphasised parts in red.
QString NoticeHtml(const Notice& notice);

class MessageBoxPrompter : public Prompter {
  public:
    explicit MessageBoxPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void Show(const Notice& notice) override;
    bool Confirm(const Notice& notice) override;

  private:
    QWidget* parent_;
};

}  // namespace dorvo::app
