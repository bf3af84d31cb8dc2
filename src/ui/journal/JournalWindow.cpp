/*
 * Edits, issues, approves and reverses the journal slips of a dataset one page at a time: pages 0
 * to SlipCount() - 1 show the stored slips and page SlipCount() a new slip. slips_ mirrors
 * s_.dataset.record.journal index for index, and Store, Unstore and CommitDraft change both
 * together. slip_ holds the page being shown, fresh_ keeps the new page's content while a stored
 * page is shown, and draftEdited_ marks unsaved changes to a stored draft, written back by
 * CommitDraft before any page change. Grid edits reach OnLineEdited, whose checks run after the
 * cell editor closes and may open the of-which or completed-works dialog.
 */
#include "ui/journal/JournalWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "base/NumberMask.h"
#include "journal/AccountRules.h"
#include "journal/Appropriation.h"
#include "journal/WorkingBalances.h"
#include "ui/journal/AccountListCell.h"
#include "ui/journal/AppropriationDialog.h"
#include "ui/journal/CompletedWorksDialog.h"
#include "ui/journal/JournalTexts.h"
#include "ui/journal/OfWhichDialog.h"
#include "ui/journal/SampleDialog.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"
#include "ui/journal/SlipGrid.h"
#include "ui/grid/SubWindow.h"

namespace dorvo::ui {

// The message about a full grid names 20 lines, so the grid size is tied to it here.
static_assert(kSlipLines == 20, "the message of a full grid names 20 lines");

namespace {

constexpr const char* kCompletedWorksParent = "完成工事高...";
constexpr const char* kShortageTitle = "警告　仕訳伝票の起票の際に、残高不足が発生しました。";

// Indexed by the window's command enum, so the captions must follow its order.
constexpr const char* kCommandCaptions[JournalWindow::CommandCount] = {
    "起票", "承認", "逆仕訳", "自動仕訳の選択", "任意仕訳登録", "(&C)閉じる", "◀ 前の伝票", "次の伝票 ▶"};

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QString AmountText(double v) {
    return Q(FormatMask(v, "###,###,##0"));
}

// A new slip starts with kSlipLines empty lines, as many as the grid shows.
Slip NewSlip() {
    Slip s;
    s.lines.resize(kSlipLines);
    return s;
}

// The lines up to the last one that holds anything.
Slip Trimmed(Slip slip) {
    std::size_t used = 0;
    for (std::size_t i = 0; i < slip.lines.size(); ++i) {
        const SlipLine& l = slip.lines[i];
        if (!l.debitAccount.empty() || !l.creditAccount.empty() || l.debitAmount != 0 ||
            l.creditAmount != 0 || !l.memo.empty())
            used = i + 1;
    }
    slip.lines.resize(used);
    return slip;
}

// These three pick the debit or credit field of a line by side, as references that callers assign
// through.
std::string& AccountOf(SlipLine& l, Side side) {
    return side == Side::Debit ? l.debitAccount : l.creditAccount;
}
double& AmountOf(SlipLine& l, Side side) {
    return side == Side::Debit ? l.debitAmount : l.creditAmount;
}
double& OfWhichOf(SlipLine& l, Side side) {
    return side == Side::Debit ? l.debitOfWhich : l.creditOfWhich;
}

}  // namespace

JournalWindow::JournalWindow(JournalServices services, QWidget* parent)
    : QWidget(parent), s_(std::move(services)) {
    setObjectName(QStringLiteral("journal"));
    setWindowTitle(QString::fromUtf8(journal::kWindowTitle));
    title_ = new QLineEdit(this);
    title_->setObjectName(QStringLiteral("slipTitle"));
    // The prompt is shown in grey while the title is empty, and never stored.
    title_->setPlaceholderText(QString::fromUtf8(journal::kTitlePrompt));
    // Only textEdited, not setText, arrives here, so filling the title in ShowPage marks nothing
    // edited; on the new page the text lives in slip_ alone.
    connect(title_, &QLineEdit::textEdited, this, [this](const QString& text) {
        slip_.title = text.toStdString();
        draftEdited_ = page_ < SlipCount();
    });
    counter_ = new QLabel(this);
    counter_->setObjectName(QStringLiteral("slipCounter"));
    counter_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    counter_->setAlignment(Qt::AlignCenter);
    counter_->setMinimumWidth(TwipsToPixels(1400));
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("slipState"));
    grid_ = new SlipGrid(kSlipLines, this);
    connect(grid_, &SlipGrid::LineEdited, this, &JournalWindow::OnLineEdited);
    connect(grid_->Model(), &SheetModel::EntryRefused, this, [this](int, int, const QString& reason) {
        s_.prompter.Show({reason.toStdString(), FailureTitle("データの入力"), NoticeIcon::Exclamation});
    });
    // Queued, so the message box opens after the view has finished handling the key that ran past
    // the end.
    connect(
        grid_->View(), &SheetView::EndReached, this,
        [this] { s_.prompter.Show({journal::kLinesShort, journal::kWindowTitle, NoticeIcon::Exclamation}); },
        Qt::QueuedConnection);
    connect(grid_->View()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // Moving onto an account cell of a slip line shows that account; rows outside the
                // lines give a negative line and are ignored.
                if (SlipGrid::IsAccountColumn(current.column()) && SlipGrid::LineOf(current.row()) >= 0)
                    ShowAccount(SlipGrid::LineOf(current.row()), SlipGrid::SideOf(current.column()));
            });

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("タイトル"), this));
    top->addWidget(title_, 1);
    top->addWidget(state_);
    // Previous and Next are created here, in the top row, so BuildButtons only gives them captions
    // and connections.
    top->addWidget(buttons_[Previous] = new QPushButton(this));
    top->addWidget(counter_);
    top->addWidget(buttons_[Next] = new QPushButton(this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_);
    layout->addWidget(BuildButtons());
    layout->addStretch(1);
    LoadSlips();
    fresh_ = NewSlip();
    ShowPage(SlipCount());
}

QWidget* JournalWindow::BuildButtons() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int c = 0; c < CommandCount; ++c) {
        // Buttons made elsewhere are not added to this row; the stretch puts Close at the right
        // end.
        if (!buttons_[c]) {
            buttons_[c] = new QPushButton(row);
            if (c == Close)
                layout->addStretch(1);
            layout->addWidget(buttons_[c]);
        }
        buttons_[c]->setText(QString::fromUtf8(kCommandCaptions[c]));
        buttons_[c]->setAutoDefault(false);
    }
    connect(buttons_[Issue], &QPushButton::clicked, this, &JournalWindow::IssueSlip);
    connect(buttons_[Approve], &QPushButton::clicked, this, &JournalWindow::ApproveShown);
    connect(buttons_[Reverse], &QPushButton::clicked, this, &JournalWindow::ReverseShown);
    connect(buttons_[Samples], &QPushButton::clicked, this, &JournalWindow::ChooseSample);
    connect(buttons_[Register], &QPushButton::clicked, this, &JournalWindow::RegisterUserSample);
    connect(buttons_[Close], &QPushButton::clicked, this, &JournalWindow::CloseWindow);
    connect(buttons_[Previous], &QPushButton::clicked, this, [this] { ShowPage(page_ - 1); });
    connect(buttons_[Next], &QPushButton::clicked, this, [this] { ShowPage(page_ + 1); });
    return row;
}

void JournalWindow::LoadSlips() {
    slips_.clear();
    for (const JournalVoucher& v : s_.dataset.record.journal)
        slips_.push_back(SlipOf(v));
}

SlipStatements JournalWindow::Statements() const {
    // at() throws std::out_of_range when the record has fewer income or balance entries than these
    // indices.
    const PeriodRecord& r = s_.dataset.record;
    return {r.income.at(0), r.income.at(1), r.balance.at(0), r.link.currentAssetBase};
}

bool JournalWindow::IsEditable() const {
    // The new-slip page is always editable; a stored slip only while it is not approved.
    return page_ >= SlipCount() || !slips_[static_cast<std::size_t>(page_)].approved;
}

QString JournalWindow::CounterText() const {
    const QString of = QStringLiteral(" / %1").arg(SlipCount());
    // With 3 stored slips, page 1 reads "2 / 3" and page 3 reads the new-slip caption followed by
    // " / 3".
    return page_ < SlipCount() ? QString::number(page_ + 1) + of : QString::fromUtf8(journal::kNewSlip) + of;
}

void JournalWindow::ShowPage(int page) {
    // Out-of-range pages are ignored, which is how Previous on page 0 and Next on the new page do
    // nothing.
    if (page < 0 || page > SlipCount())
        return;
    // Pending draft edits are written back before slip_ is replaced below.
    CommitDraft();
    // Leaving the new page keeps what was typed there in fresh_, so coming back shows it again.
    if (page_ == SlipCount() && page != page_)
        fresh_ = slip_;
    page_ = page;
    slip_ = page_ < SlipCount() ? slips_[static_cast<std::size_t>(page_)] : fresh_;
    // Stored slips are trimmed, so they are padded back to the full grid.
    if (slip_.lines.size() < static_cast<std::size_t>(kSlipLines))
        slip_.lines.resize(kSlipLines);
    // filling_ makes OnLineEdited ignore the edits the grid reports while it is filled.
    filling_ = true;
    grid_->Show(slip_.lines);
    grid_->SetLocked(!IsEditable());
    title_->setText(Q(slip_.title));
    title_->setReadOnly(!IsEditable());
    filling_ = false;
    draftEdited_ = false;
    UpdateCommands();
}

void JournalWindow::UpdateCommands() {
    const bool fresh = page_ >= SlipCount();
    const bool approved = !IsEditable();
    counter_->setText(CounterText());
    state_->setText(fresh ? QString() : QString::fromUtf8(approved ? journal::kApproved : journal::kDraft));
    buttons_[Issue]->setEnabled(fresh);
    buttons_[Approve]->setEnabled(!approved);
    // A slip is reversed once.
    buttons_[Reverse]->setEnabled(approved && !IsReversed(slips_, static_cast<std::size_t>(page_)));
    buttons_[Samples]->setEnabled(!approved);
    buttons_[Previous]->setEnabled(page_ > 0);
    buttons_[Next]->setEnabled(!fresh);
}

void JournalWindow::OnLineEdited(int line, int column) {
    // Edits made while filling, or on rows outside the slip lines, are ignored.
    if (filling_ || line < 0 || line >= kSlipLines)
        return;
    SheetModel* m = grid_->Model();
    const int row = SlipGrid::RowOf(line);
    SlipLine& l = slip_.lines[static_cast<std::size_t>(line)];
    const Side side = SlipGrid::SideOf(column);
    if (SlipGrid::IsAccountColumn(column)) {
        // A separator line is no account: choosing it empties the cell.
        if (IsSeparator(m->Value(row, column).toString()))
            m->SetValue(row, column, QVariant());
        AccountOf(l, side) = m->Value(row, column).toString().toStdString();
        // A new account voids the line's of-which amount and completed-works split, which belonged
        // to the old values; CheckAmount asks for them again.
        OfWhichOf(l, side) = 0;
        l.worksChanges.reset();
        ShowAccount(line, side);
    } else if (SlipGrid::IsAmountColumn(column)) {
        AmountOf(l, side) = m->Number(row, column);
        OfWhichOf(l, side) = 0;
        l.worksChanges.reset();
    } else {
        // A memo needs no checks, so it returns before the timer is set.
        l.memo = m->Value(row, column).toString().toStdString();
        draftEdited_ = page_ < SlipCount();
        return;
    }
    draftEdited_ = page_ < SlipCount();
    // The checks and questions run once the cell's editor has closed.
    QTimer::singleShot(0, this, [this, line, side] { CheckAmount(line, side); });
}

void JournalWindow::ShowAccount(int line, Side side) {
    SlipLine& l = slip_.lines[static_cast<std::size_t>(line)];
    const std::string& account = AccountOf(l, side);
    // An empty account emits nothing, leaving the last account message as it was.
    if (account.empty())
        return;
    const SlipStatements st = Statements();
    // The message joins the account, IncreaseText for this side and the current balance with
    // thousands separators.
    emit AccountShown(Q(account) + QStringLiteral("　") + Q(IncreaseText(account, side)) +
                      QStringLiteral("　残高 ") + AmountText(AccountBalance(st, account)));
}

void JournalWindow::SetAmount(int line, Side side, double amount) {
    SlipLine& l = slip_.lines[static_cast<std::size_t>(line)];
    // Setting an amount directly also clears the of-which part, as a typed change does, and
    // refreshes the totals.
    AmountOf(l, side) = amount;
    OfWhichOf(l, side) = 0;
    const int column = side == Side::Debit ? SlipGrid::DebitAmount : SlipGrid::CreditAmount;
    grid_->Model()->SetValue(SlipGrid::RowOf(line), column, amount);
    grid_->ShowTotals();
}

void JournalWindow::CheckAmount(int line, Side side) {
    SlipLine& l = slip_.lines[static_cast<std::size_t>(line)];
    const std::string account = AccountOf(l, side);
    const double amount = AmountOf(l, side);
    if (account.empty() || amount == 0)
        return;
    // A refused amount is reset to zero in both the slip and the grid after the notice.
    if (const auto refused = CheckTypedAmount(Statements(), account, side, amount)) {
        s_.prompter.Show(*refused);
        SetAmount(line, side, 0);
        return;
    }
    // The completed-works parent account opens the distribution dialog; any other account may ask
    // for an of-which part.
    if (account == kCompletedWorksParent)
        AskCompletedWorks(line, side);
    else
        AskOfWhich(line, side);
}

void JournalWindow::AskOfWhich(int line, Side side) {
    SlipLine& l = slip_.lines[static_cast<std::size_t>(line)];
    const std::string account = AccountOf(l, side);
    const auto sub = OfWhichItem(account);
    // Nothing is asked unless the account has an of-which item and the statements and the setting
    // call for one.
    if (!sub || !AsksOfWhich(Statements(), account, s_.ofWhichSetting))
        return;
    OfWhichDialog ask(
        Q(account), AmountOf(l, side), Q(*sub), AccountBalance(Statements(), *sub),
        [this, account, side](double part) { return CheckOfWhichAmount(Statements(), account, side, part); },
        s_.prompter, this);
    const bool taken = ask.exec() == QDialog::Accepted;
    // A cancelled dialog leaves an of-which of zero.
    OfWhichOf(slip_.lines[static_cast<std::size_t>(line)], side) = taken ? ask.Amount() : 0;
}

void JournalWindow::AskCompletedWorks(int line, Side side) {
    const auto& works = s_.dataset.record.works;
    // Without a works record there is nothing to spread, and the line stays unsplit.
    if (works.empty())
        return;
    SlipLine& l = slip_.lines[static_cast<std::size_t>(line)];
    // The change in completed works: a debit lowers them, a credit raises them.
    const double change = side == Side::Debit ? -AmountOf(l, side) : AmountOf(l, side);
    // The first works record is taken as the base period.
    CompletedWorksDialog spread(works.front(), change, s_.prompter, this);
    // 中止 leaves the line as typed: without a split of its own it is spread automatically when
    // the slip is approved.
    if (spread.exec() == QDialog::Accepted && spread.Changes())
        slip_.lines[static_cast<std::size_t>(line)].worksChanges = spread.Changes();
    else
        slip_.lines[static_cast<std::size_t>(line)].worksChanges.reset();
}

Slip JournalWindow::Typed() const {
    Slip s = slip_;
    s.title = title_->text().toStdString();
    return Finished(std::move(s));
}

Slip JournalWindow::Finished(Slip slip) const {
    // A slip left without a title is stored under the dataset's label.
    if (slip.title.empty())
        slip.title = s_.dataset.record.datasetLabel;
    return Trimmed(std::move(slip));
}

bool JournalWindow::HasUnsentWork() const {
    // Once the user chose to discard, nothing counts as unsent.
    if (discarded_)
        return false;
    // The navigation's own slip is settled by the navigation when the window closes.
    const bool draftChanged = draftEdited_ && page_ < SlipCount() && page_ != navigationSlip_;
    const Slip& fresh = page_ >= SlipCount() ? slip_ : fresh_;
    // On the new page a title alone is not unsent work: only lines with content count after
    // trimming.
    return draftChanged || !Trimmed(fresh).lines.empty();
}

bool JournalWindow::MayLeave() {
    grid_->View()->setFocus();  // a cell being typed into is entered first
    if (!HasUnsentWork())
        return true;
    Notice question{journal::kIssueBeforeLeaving, journal::kWindowTitle, NoticeIcon::Information};
    question.captions = {journal::kAnswerIssue, journal::kAnswerDiscard, journal::kAnswerStay};
    // Without anyone to ask, nothing typed is lost: it is issued.
    const QMessageBox::StandardButton answer = s_.ask ? s_.ask(question) : QMessageBox::Yes;
    // Discarding lets the window close with nothing stored; any answer other than Yes or No keeps
    // it open.
    if (answer == QMessageBox::No) {
        discarded_ = true;
        return true;
    }
    if (answer != QMessageBox::Yes)
        return false;
    // 起票: a changed draft is stored, a new slip issued as a draft.
    const Slip fresh = page_ >= SlipCount() ? Typed() : Finished(fresh_);
    const Slip draft = page_ < SlipCount() ? Typed() : Slip{};
    // Both are checked before either is stored, so a refusal leaves the dataset unchanged.
    for (const Slip* kept : {&fresh, &draft}) {
        if (kept->lines.empty())
            continue;
        if (const auto refused = CheckStorable(*kept)) {
            // What the file cannot keep is shown, and the window stays to mend it.
            s_.prompter.Show(*refused);
            return false;
        }
    }
    // The draft goes back to its own index, and the new slip is then appended after it.
    CommitDraft();
    fresh_ = NewSlip();
    if (!fresh.lines.empty()) {
        Store(fresh);
        if (s_.save)
            s_.save();
        // ShowPage moves to the new last page, now cleared.
        ShowPage(SlipCount());
    }
    return true;
}

int JournalWindow::CurrentLine() const {
    // Rows outside the slip lines give a negative line, and the first line is used instead.
    const int line = SlipGrid::LineOf(grid_->View()->currentIndex().row());
    return line >= 0 ? line : 0;
}

void JournalWindow::CommitDraft() {
    // Only an edited stored slip is written; the new page is never committed here.
    if (!draftEdited_ || page_ >= SlipCount())
        return;
    draftEdited_ = false;
    const Slip typed = Typed();
    // Both vectors are written at the same index, keeping slips_ and the dataset's journal in
    // step.
    slips_[static_cast<std::size_t>(page_)] = typed;
    s_.dataset.record.journal[static_cast<std::size_t>(page_)] = VoucherOf(typed);
    if (s_.save)
        s_.save();
}

std::size_t JournalWindow::Store(const Slip& slip) {
    // Both vectors grow together; the returned index is the new slip's position in each.
    s_.dataset.record.journal.push_back(VoucherOf(slip));
    slips_.push_back(slip);
    return slips_.size() - 1;
}

void JournalWindow::IssueSlip() {
    if (page_ < SlipCount())
        return;
    const Slip typed = Typed();
    // A slip trimmed to nothing has no line with content, so nothing is issued.
    if (typed.lines.empty()) {
        s_.prompter.Show({journal::kNoData, journal::kTitleIssue, NoticeIcon::Exclamation});
        return;
    }
    if (const auto refused = CheckStorable(typed)) {
        s_.prompter.Show(*refused);
        return;
    }
    Store(typed);
    if (s_.save)
        s_.save();
    // The grid is cleared for the next slip.
    fresh_ = NewSlip();
    // With page_ already on the new page, ShowPage treats this as staying there and only redraws
    // with the cleared fresh_.
    page_ = SlipCount();
    ShowPage(SlipCount());
}

void JournalWindow::ApproveShown() {
    if (!IsEditable())
        return;
    const Slip typed = Typed();
    if (typed.lines.empty()) {
        s_.prompter.Show({journal::kNoData, journal::kTitleApproval, NoticeIcon::Exclamation});
        return;
    }
    if (page_ >= SlipCount()) {
        // A slip typed and approved at once is issued for the approval; a refusal takes it back,
        // so that it stays unsent on the new page, as typed.
        const Slip shown = slip_;
        // page_ now points at the stored slip, since ApproveStored shows it on that page.
        const std::size_t index = Store(typed);
        page_ = static_cast<int>(index);
        draftEdited_ = false;
        if (!ApproveStored(index)) {
            Unstore(index);
            // The untrimmed slip_ is restored, so the new page shows every grid line as it was
            // typed.
            fresh_ = shown;
            page_ = SlipCount();
            ShowPage(SlipCount());
        }
        return;
    }
    const std::size_t index = static_cast<std::size_t>(page_);
    // Captured before the flag is cleared, to decide below whether a refusal needs a save.
    const bool edited = draftEdited_;
    // The shown content is stored before approval, so approve works on what is on screen.
    slips_[index] = typed;
    s_.dataset.record.journal[index] = VoucherOf(typed);
    draftEdited_ = false;
    if (!ApproveStored(index) && edited) {
        // The draft's changes are not lost with the refusal: they are stored, and the user told.
        if (s_.save)
            s_.save();
        emit Message(QString::fromUtf8(journal::kSavedAsDraft));
    }
}

bool JournalWindow::ApproveStored(std::size_t index) {
    Slip& slip = slips_[index];
    // Appropriation slips are first confirmed in their own dialog, whose callback works on
    // slips_[index] through the captured reference.
    if (IsAppropriationSlip(slip)) {
        AppropriationDialog confirm(
            slip.lines,
            [&slip](std::vector<SlipLine> lines) { return AcceptAppropriationLines(slip, std::move(lines)); },
            s_.prompter, this);
        if (confirm.exec() != QDialog::Accepted) {
            // Approval abandoned: the slip stays a draft.
            ShowPage(static_cast<int>(index));
            return false;
        }
        // After OK, the journal entry is rewritten from the slip as the callback left it.
        s_.dataset.record.journal[index] = VoucherOf(slip);
    }
    const Slip typed = slip;
    // approve gets a copy of the slip, not a reference into slips_, which LoadSlips replaces
    // below.
    const ApprovalResult result = s_.approve(index, typed);
    if (result.refused) {
        s_.prompter.Show(*result.refused);
        ShowPage(static_cast<int>(index));
        return false;
    }
    if (!result.shortages.empty()) {
        std::string text;
        // Each shortage becomes one line of a single notice: shortages A and B read A, a line
        // break, then B.
        for (const std::string& line : result.shortages)
            text += (text.empty() ? "" : "\n") + line;
        s_.prompter.Show({text, kShortageTitle, NoticeIcon::Exclamation});
    }
    // slips_ is rebuilt from the dataset's journal, so the window shows what the approval wrote
    // there.
    LoadSlips();
    ShowPage(static_cast<int>(index));
    return true;
}

void JournalWindow::Unstore(std::size_t index) {
    // An index past slips_ does nothing; the journal's own size is checked before erasing from it.
    if (index >= slips_.size())
        return;
    slips_.erase(slips_.begin() + static_cast<std::ptrdiff_t>(index));
    auto& journal = s_.dataset.record.journal;
    if (index < journal.size())
        journal.erase(journal.begin() + static_cast<std::ptrdiff_t>(index));
}

void JournalWindow::ReverseShown() {
    if (const auto refused = CheckReversal(slips_, static_cast<std::size_t>(page_))) {
        s_.prompter.Show(*refused);
        return;
    }
    const int original = page_;
    // The reversal is appended as a new slip and goes through the same approval as any other.
    const std::size_t index = Store(ReversalOf(slips_, static_cast<std::size_t>(page_)));
    page_ = static_cast<int>(index);
    if (!ApproveStored(index)) {
        // A reversal that cannot be approved is not kept.
        Unstore(index);
        ShowPage(original);
    }
}

void JournalWindow::ChooseSample() {
    if (!IsEditable())
        return;
    SampleDialog choose(s_.samples, s_.sampleAccessWord, s_.prompter, this);
    if (choose.exec() == QDialog::Accepted && choose.Chosen())
        TakeSample(*choose.Chosen());
}

void JournalWindow::TakeSample(const AccountSample& sample) {
    Slip placed = slip_;
    // The sample is placed into a copy at the current line, so a refusal leaves slip_ as it was.
    if (const auto refused = PlaceSample(placed, static_cast<std::size_t>(CurrentLine()), sample)) {
        s_.prompter.Show(*refused);
        return;
    }
    slip_ = std::move(placed);
    // filling_ keeps the redraw from being taken as typing; a stored draft is then marked edited.
    filling_ = true;
    grid_->Show(slip_.lines);
    title_->setText(Q(slip_.title));
    filling_ = false;
    draftEdited_ = page_ < SlipCount();
}

void JournalWindow::RegisterUserSample() {
    const Slip typed = Typed();
    // The typed slip's title becomes the sample's title; on a refusal the notice is shown and
    // nothing is registered.
    if (const auto refused = s_.samples.RegisterUserSample(typed, typed.title)) {
        s_.prompter.Show(*refused);
        return;
    }
    emit Message(QString::fromUtf8(journal::kUserSampleRegistered));
}

void JournalWindow::OpenInNavigation(int page) {
    // The slip was appended to the dataset's journal after the window may have loaded it.
    CommitDraft();
    // slips_ is reloaded only after the commit, so pending draft edits reach the dataset before it
    // is read back.
    LoadSlips();
    if (page < 0 || page >= SlipCount())
        return;
    // Remembered so that closing the window reports this slip's approval and HasUnsentWork does
    // not ask about it.
    navigationSlip_ = page;
    ShowPage(page);
    // The lines are checked once, one second after the page is shown.
    QTimer::singleShot(1000, this, &JournalWindow::CheckLinesAsTyped);
}

void JournalWindow::CheckLinesAsTyped() {
    if (!IsEditable())
        return;
    for (int line = 0; line < kSlipLines; ++line) {
        for (const Side side : {Side::Debit, Side::Credit}) {
            // A navigation's slip is judged on cash by its final balance (its preview did, and so
            // does the approval): a line paying out what a later line borrows is not a shortage.
            if (AccountOf(slip_.lines[static_cast<std::size_t>(line)], side) == "現金預金")
                continue;
            // CheckAmount skips lines without an account or amount, so only filled cells are
            // checked and may open dialogs.
            CheckAmount(line, side);
        }
    }
}

void JournalWindow::closeEvent(QCloseEvent* event) {
    if (!MayLeave()) {
        event->ignore();
        return;
    }
    // After a discard, the draft's edits are not written.
    if (!discarded_)
        CommitDraft();
    QWidget::closeEvent(event);
    if (navigationSlip_ >= 0 && navigationSlip_ < SlipCount()) {
        const bool approved = slips_[static_cast<std::size_t>(navigationSlip_)].approved;
        // Reset before the signal, so this slip is reported only once.
        navigationSlip_ = -1;
        emit NavigationClosed(approved);
    }
}

void JournalWindow::CloseWindow() {
    CloseWindowOf(this);
}

}  // namespace dorvo::ui
