#pragma once
// The statement tab of the review navigation: the lines of the base period's income statement,
// the assets and the liabilities and capital, each changeable line with an up-down control that
// posts a change of the chosen step. While the two totals differ they stand on red.
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "ui/windows/NavigationForward.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QVBoxLayout;

namespace dorvo::ui {

class StepBox;

class NavigationLinesTab : public QWidget {
    Q_OBJECT
  public:
    // The step choices in thousands of yen, and the one chosen at first.
    static const QStringList& StepTexts();
    static constexpr int kDefaultStep = 3;

    explicit NavigationLinesTab(QWidget* parent = nullptr);

    void Attach(ReviewNavigation* navigation) { navigation_ = navigation; }
    void Show();
    // A chart below the balance sheet's lines.
    void SetChart(QWidget* chart);

    StepBox* Line(NaviLine line) const { return boxes_.at(line); }
    QComboBox* StepChoice() const { return step_; }
    QLineEdit* AssetsTotal() const { return assets_; }
    QLineEdit* LiabilitiesTotal() const { return liabilities_; }
    bool TotalsMarked() const { return marked_; }

  signals:
    void Changed();
    void Refused(const QString& reason);

  private:
    struct Shown {
        QString caption;
        std::function<double(const ReviewNavigation&)> value;
        std::optional<NaviLine> line;  // changeable
    };
    void AddColumn(QGridLayout* grid, int column, const QString& heading, const std::vector<Shown>& lines);
    // A step of the arrows (the step chosen) or a typed amount (its difference from the one shown).
    void Change(NaviLine line, double change);
    void PauseLines(int milliseconds);
    double StepAmount() const;

    ReviewNavigation* navigation_ = nullptr;
    QComboBox* step_;
    QVBoxLayout* right_ = nullptr;
    std::map<NaviLine, StepBox*> boxes_;
    std::vector<std::pair<QLineEdit*, std::function<double(const ReviewNavigation&)>>> figures_;
    std::vector<std::pair<NaviLine, std::function<double(const ReviewNavigation&)>>> lineValues_;
    QLineEdit* assets_ = nullptr;
    QLineEdit* liabilities_ = nullptr;
    bool marked_ = false;
};

}  // namespace dorvo::ui
