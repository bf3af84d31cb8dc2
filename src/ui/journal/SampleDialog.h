#pragma once
// The sample dialog (自動仕訳　科目サンプルの設定と追加): the stored account samples by category,
// one toggle button each; the titles of the pressed category in a list; the chosen sample's debit
// and credit accounts in a read-only grid. 採用 hands the sample to the journal window. Typing the
// access word into the title box and clicking the picture beside the grid opens the maintenance
// of the samples: 登録 and 削除, and account lists in the grid.
#include <QDialog>
#include <array>
#include <optional>
#include <vector>

#include "base/Prompter.h"
#include "journal/Samples.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;

namespace dorvo::ui {

class SampleLibrary;
class SheetModel;
class SheetView;

class SampleDialog : public QDialog {
    Q_OBJECT
  public:
    enum Category { Review, Tax, CashFlow, Investment, CostCut, User, CategoryCount };
    enum Command { Adopt, Register, Clear, Delete, CommandCount };
    static constexpr int kRows = 10;           // accounts shown per column
    static constexpr int kMaintainedRows = 9;  // rows that offer account lists in maintenance

    SampleDialog(SampleLibrary& library, QString accessWord, Prompter& prompter, QWidget* parent = nullptr);

    // The 分類 value of a category toggle.
    static std::string CategoryValue(Category category);

    QAbstractButton* Toggle(Category category) const;
    QComboBox* Titles() const { return titles_; }
    SheetModel* Grid() const { return grid_; }
    QPushButton* Button(Command command) const { return buttons_[command]; }
    QLabel* Picture() const { return picture_; }
    bool InMaintenance() const { return maintenance_; }

    void ChooseCategory(Category category);
    void ChooseTitle(int index);
    // 採用: the grid's accounts (old labels renamed) and the title as the chosen sample.
    void AdoptShown();
    void ClearShown();
    // The picture was clicked: with the access word in the title box, maintenance begins.
    void PictureClicked();
    void RegisterShown();
    void DeleteShown();
    // What 採用 handed over; nothing when the dialog closed any other way.
    const std::optional<AccountSample>& Chosen() const { return chosen_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Reload();
    std::vector<std::string> Column(int column) const;
    Category Pressed() const;

    SampleLibrary& library_;
    QString accessWord_;
    Prompter& prompter_;
    std::vector<AccountSample> samples_;
    std::vector<std::size_t> listed_;  // the samples behind the title list
    QButtonGroup* toggles_;
    QComboBox* titles_;
    SheetModel* grid_;
    SheetView* view_;
    QLabel* picture_;
    std::array<QPushButton*, CommandCount> buttons_{};
    bool maintenance_ = false;
    std::optional<AccountSample> chosen_;
};

}  // namespace dorvo::ui
