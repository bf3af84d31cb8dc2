#pragma once
// The three review options as the 経審結果 tab shows them (完工高 2年/3年平均, 自己資本額 基準決算/
// 2期平均, 職員数 審査基準日/2期平均), one group of two radio buttons each. A click announces the
// options chosen.
#include <QWidget>

#include "base/ReviewOptions.h"

class QButtonGroup;

namespace dorvo::ui {

class ReviewOptionsFrame : public QWidget {
    Q_OBJECT
  public:
    explicit ReviewOptionsFrame(QWidget* parent = nullptr);

    void SetOptions(const ReviewOptions& options);
    ReviewOptions Options() const;

  signals:
    void OptionsChanged(const ReviewOptions& options);

  private:
    QButtonGroup* completedWorks_;
    QButtonGroup* equity_;
    QButtonGroup* staff_;
};

}  // namespace dorvo::ui
