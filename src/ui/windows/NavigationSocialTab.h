#pragma once
// The social-items tab of the review navigation: the labour-welfare answers, the accidents of the
// last year, the years in business and the accounting clerks, with W1 to W4 and W as the
// navigation computes them after each change.
#include <QWidget>
#include <array>

#include "ui/windows/NavigationForward.h"

class QComboBox;
class QLabel;
class QScrollBar;
class QSpinBox;

namespace dorvo::ui {

class StepBox;

class NavigationSocialTab : public QWidget {
    Q_OBJECT
  public:
    enum Figure { W1, W2, SafetyMetric, W3, W4, ClerkCount, W, FigureCount };
    enum Count { DeathsLastYear, InjuriesLastYear, Clerks1, Clerks2, Clerks3, CountKinds };

    explicit NavigationSocialTab(const Class経審Tables_Serach& tables, QWidget* parent = nullptr);

    void Attach(ReviewNavigation* navigation) { navigation_ = navigation; }
    void Show();

    QComboBox* Answer(int item) const { return answers_.at(static_cast<std::size_t>(item)); }
    StepBox* CountBox(Count c) const { return counts_.at(c); }
    QScrollBar* Years() const { return years_; }
    QString FigureText(Figure f) const;
    // The points shown beside labour-welfare answer ① to ⑦ (0 to 6).
    QString ItemPointsText(int item) const;

  signals:
    void Changed();

  private:
    void TakeAnswers();
    void StepCount(Count c, int direction);
    void Edited();

    const Class経審Tables_Serach& tables_;
    ReviewNavigation* navigation_ = nullptr;
    bool filling_ = false;
    std::array<QComboBox*, 6> answers_{};  // ①, ②, ④ to ⑦
    QSpinBox* unpaid_ = nullptr;           // ③
    std::array<QLabel*, 7> itemPoints_{};
    std::array<StepBox*, CountKinds> counts_{};
    std::array<QLabel*, 2> yearBefore_{};  // deaths and injuries of the year before, shown only
    QScrollBar* years_ = nullptr;
    QLabel* yearsShown_ = nullptr;
    std::array<QLabel*, FigureCount> figures_{};
};

}  // namespace dorvo::ui
