#pragma once
// The journal window of a simulation (仕訳伝票): a slip typed in a grid of 20 lines under its
// title, with the running totals; the dataset's slips paged through in slip-number order.
// 起票 stores the typed slip as a draft, 承認 approves the slip shown (an appropriation slip after
// its own dialog), 逆仕訳 enters and approves the reverse of an approved slip; samples fill the
// accounts. While typing, the chosen account's balance is shown, a typed amount is checked against
// it, and the of-which part or the completed works per work type are asked for.
#include <QMessageBox>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "base/Prompter.h"
#include "dataset/DatasetLoader.h"
#include "journal/Samples.h"
#include "journal/Slip.h"
#include "journal/SlipApproval.h"
#include "ui/journal/SampleLibrary.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dorvo::ui {

class SlipGrid;

struct JournalServices {
    LoadedDataset& dataset;  // the simulation: its slips and the statements they are checked against
    Prompter& prompter;
    bool ofWhichSetting = false;  // うち数設定: always ask for the of-which part
    SampleLibrary samples;
    QString sampleAccessWord;
    // Approves slip `index` of the dataset's journal as one unit and saves the data file;
    // `typed` is the slip as the window holds it, with what its dialogs chose for the lines.
    std::function<ApprovalResult(std::size_t index, const Slip& typed)> approve;
    // Writes the dataset to its file (a draft was stored); false when it was not saved.
    std::function<bool()> save;
    // Asks whether to issue what is unsent before the window goes: Yes issues (起票), No discards
    // (破棄), Cancel stays.
    std::function<QMessageBox::StandardButton(const Notice&)> ask;
};

class JournalWindow : public QWidget {
    Q_OBJECT
  public:
    enum Command { Issue, Approve, Reverse, Samples, Register, Close, Previous, Next, CommandCount };

    explicit JournalWindow(JournalServices services, QWidget* parent = nullptr);

    QLineEdit* TitleBox() const { return title_; }
    SlipGrid* Grid() const { return grid_; }
    QPushButton* Button(Command command) const { return buttons_[command]; }
    // The page shown: a stored slip (0 to SlipCount() − 1) or the new one (SlipCount()).
    int Page() const { return page_; }
    int SlipCount() const { return static_cast<int>(slips_.size()); }
    // "k / n" over the stored slips, "新規 / n" on the new one.
    QString CounterText() const;
    // The slip shown, as typed so far (every one of the 20 lines).
    const Slip& Shown() const { return slip_; }

    void ShowPage(int page);
    void IssueSlip();
    void ApproveShown();
    void ReverseShown();
    // Opens the sample dialog and takes the sample it hands over.
    void ChooseSample();
    // Places a sample's accounts from the current line on, its title as the slip's title.
    void TakeSample(const AccountSample& sample);
    void RegisterUserSample();
    // (&C)閉じる: drafts and approved slips are kept; unsent work is asked about first.
    void CloseWindow();
    // A new slip typed and not issued, or a stored draft changed and not stored.
    bool HasUnsentWork() const;
    // Before the window or its dataset goes: with unsent work asks "伝票を起票しますか？" (起票
    // stores it as a draft, 破棄 drops it); false when the user chose to stay.
    bool MayLeave();
    // The dataset is going (another one is shown, or the sheets close): the window closes
    // without storing what was typed into a stored draft.
    void Discard() { discarded_ = true; }
    // Navigation mode: the window shows stored slip `page` as a navigation wrote it; one second
    // later every line is checked as if typed. When the window closes, NavigationClosed says
    // whether that slip was approved.
    void OpenInNavigation(int page);
    bool InNavigation() const { return navigationSlip_ >= 0; }
    // Checks every line of the slip shown as if its amounts had just been typed.
    void CheckLinesAsTyped();

  signals:
    // The account of the current cell: label, 加算 or 減算, and balance, for the status bar.
    void AccountShown(const QString& text);
    void Message(const QString& text);
    void NavigationClosed(bool approved);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* BuildButtons();
    void LoadSlips();
    SlipStatements Statements() const;
    bool IsEditable() const;
    void UpdateCommands();
    void OnLineEdited(int line, int column);
    void ShowAccount(int line, Side side);
    void CheckAmount(int line, Side side);
    void AskOfWhich(int line, Side side);
    void AskCompletedWorks(int line, Side side);
    void SetAmount(int line, Side side, double amount);
    Slip Typed() const;
    // A slip as stored: its lines up to the last used one, the dataset's label for an empty title.
    Slip Finished(Slip slip) const;
    // Stores a stored draft's edits in the dataset (and its file) before leaving it.
    void CommitDraft();
    // Appends a slip to the dataset's journal as a draft; its index.
    std::size_t Store(const Slip& slip);
    // Approves stored slip `index` (its own dialog first for an appropriation slip); false when
    // it was refused or abandoned, the refusal shown.
    bool ApproveStored(std::size_t index);
    // Takes a slip that was stored for an approval out of the journal again.
    void Unstore(std::size_t index);
    int CurrentLine() const;

    JournalServices s_;
    QLineEdit* title_;
    SlipGrid* grid_;
    QLabel* counter_;
    QLabel* state_;
    std::array<QPushButton*, CommandCount> buttons_{};
    std::vector<Slip> slips_;  // the dataset's slips as the window holds them
    Slip slip_;                // the page shown, 20 lines
    Slip fresh_;               // the new slip while another page is shown
    int page_ = 0;
    bool draftEdited_ = false;
    bool filling_ = false;
    bool discarded_ = false;
    int navigationSlip_ = -1;  // the slip of navigation mode
};

}  // namespace dorvo::ui
