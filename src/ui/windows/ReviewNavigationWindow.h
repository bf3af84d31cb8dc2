#pragma once
// The review navigation window (経審ナビ): a what-if workbench on the dataset the data sheets show.
// Three option frames choose the averages, five tabs change the completed works (X1), the
// technical staff (Z), the equity and staff (X2), the social items (W) and the statement lines
// (Y), and the P line shows the scores after every change. The window only shows and steps the
// navigation session; reflecting it into the dataset is its owner's work.
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "reports/Page.h"
#include "ui/windows/NavigationForward.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace dorvo::ui {

class EquityStaffChart;
class NavigationLinesTab;
class NavigationSocialTab;
class PageCanvas;
class ScoreChart;
class StepBox;

// Positions of the three step selectors (0 = the smallest step).
struct NavigationSteps {
    int statement = 3;
    int works = 3;
    int equity = 3;
};

using NavigationOpener = std::function<std::unique_ptr<ReviewNavigation>()>;

class ReviewNavigationWindow : public QWidget {
    Q_OBJECT
  public:
    enum Tab { X1Tab, ZTab, X2Tab, WTab, YTab, TabCount };
    enum Score { X1, X2, Y, Z, W, P, ScoreCount };
    enum Option { AverageMode, StaffBasis, EquityBasis, OptionCount };
    enum Button { Reflect, Undo };
    enum Grade { Grade1, Grade2, Other };

    // `open` makes a session on the dataset as stored (on opening and for 元に戻す).
    ReviewNavigationWindow(Class経審Tables_Serach& tables, NavigationOpener open, NavigationSteps steps,
                           QWidget* parent = nullptr);
    ~ReviewNavigationWindow() override;

    ReviewNavigation& Session() { return *navigation_; }
    // 元に戻す: a new session on the stored dataset, the same work type selected.
    void Restart();
    NavigationSteps Steps() const;

    QTabWidget* Tabs() const { return tabs_; }
    QString ScoreText(Score s) const;
    QRadioButton* OptionButton(Option o, int value) const;
    QPushButton* ButtonOf(Button b) const { return b == Reflect ? reflect_ : undo_; }
    QListWidget* WorkTypes() const { return workTypes_; }
    StepBox* WorksBox() const { return worksBase_; }
    QComboBox* WorksStep() const { return worksStep_; }
    QString WorksText(int line) const;  // 0 to 3 the periods, 4 the average, 5 the total average
    StepBox* StaffBox(Grade g) const { return staff_[g]; }
    QString ZText() const;
    // The captions of the X2 columns' points and of Z.
    QString EquityCaption() const;
    QString StaffCaption() const;
    QString ZCaption() const;
    StepBox* EquityBox() const { return equityBox_; }
    StepBox* StaffCountBox() const { return staffCountBox_; }
    QComboBox* EquityStep() const { return equityStep_; }
    NavigationLinesTab* LinesTab() const { return lines_; }
    NavigationSocialTab* SocialTab() const { return social_; }
    ScoreChart* X1Chart() const { return x1Chart_; }
    ScoreChart* ZChart() const { return zChart_; }
    EquityStaffChart* X2Chart() const { return x2Chart_; }
    PageCanvas* YChart() const { return yChart_; }

    QSize sizeHint() const override { return {1000, 700}; }
    // Whether reflecting now would write or name anything (changes not yet in the dataset).
    bool HasUnreflectedChanges() const;
    // Asked before the window closes with unreflected changes; false keeps it open.
    void SetCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }

  signals:
    void ReflectRequested();
    // A refusal or a note for the status line.
    void Message(const QString& text);
    void EquityStepChanged(int position);
    void Closing(const NavigationSteps& steps);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* BuildOptions();
    QWidget* BuildX1Tab();
    QWidget* BuildZTab();
    QWidget* BuildX2Tab();
    QWidget* BuildScoreLine();
    void Attach();
    void FillWorkTypes();
    void ShowAll();
    void ShowX1();
    void ShowZ();
    void ShowX2();
    void ShowScores();
    void ShowY();
    void ShowOptionLabels();
    // A step of the arrows (the step chosen) or a typed amount (its difference from the one shown).
    void ChangeWorks(double change);
    void StepStaff(Grade g, int direction);
    void ChangeEquity(double change);
    void StepStaffCount(int direction);
    void PickAverage(double valueOku);
    void PickX2Target(int column, double points);
    void Refuse(const QString& reason);
    void Rest(QWidget* control);

    Class経審Tables_Serach& tables_;
    NavigationOpener open_;
    std::unique_ptr<ReviewNavigation> navigation_;
    bool filling_ = false;
    bool optionChosen_ = false;  // an option frame was clicked

    std::array<QButtonGroup*, OptionCount> options_{};
    QPushButton* reflect_ = nullptr;
    QPushButton* undo_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::array<QLabel*, ScoreCount> scores_{};

    QListWidget* workTypes_ = nullptr;
    StepBox* worksBase_ = nullptr;
    QComboBox* worksStep_ = nullptr;
    std::array<QLineEdit*, 6> works_{};
    QLabel* averageCaption_ = nullptr;
    QLabel* x1Shown_ = nullptr;
    ScoreChart* x1Chart_ = nullptr;

    QLabel* zWorkType_ = nullptr;
    std::array<StepBox*, 3> staff_{};
    std::array<QLineEdit*, 3> staffPrevious_{};
    std::array<QLineEdit*, 3> staffShown_{};
    QLineEdit* zValue_ = nullptr;
    QLabel* zCaption_ = nullptr;
    QLineEdit* zShown_ = nullptr;
    ScoreChart* zChart_ = nullptr;

    // X2: rows points, ratio, used, base, previous; columns equity, staff.
    std::array<std::array<QLineEdit*, 5>, 2> x2Figures_{};
    QLabel* equityCaption_ = nullptr;
    QLabel* staffCaption_ = nullptr;
    StepBox* equityBox_ = nullptr;
    StepBox* staffCountBox_ = nullptr;
    QComboBox* equityStep_ = nullptr;
    QLineEdit* x2Shown_ = nullptr;
    EquityStaffChart* x2Chart_ = nullptr;

    NavigationSocialTab* social_ = nullptr;
    NavigationLinesTab* lines_ = nullptr;
    PageCanvas* yChart_ = nullptr;
    reports::Page yPage_;  // the twelve indicators as the navigation computes them
    std::function<bool()> closeGuard_;
};

}  // namespace dorvo::ui
