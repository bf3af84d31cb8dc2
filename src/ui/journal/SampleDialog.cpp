/*
 * Builds the sample dialog and keeps its widgets in step with the sample library. Reload reads
 * every sample into samples_. ChooseCategory filters them by the category's 分類 value into listed_
 * and the title list, and ChooseTitle fills the grid from the sample that listed_ points to.
 * AdoptShown reads the grid back into chosen_ and accepts the dialog. RegisterShown and
 * DeleteShown change the library, then reload and re-list it, so after a change the lists show the
 * library as stored. Maintenance, begun from the picture, swaps the grid's read-only cells for
 * account-list cells.
 */
#include "ui/journal/SampleDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "journal/AccountRules.h"
#include "ui/journal/AccountListCell.h"
#include "ui/journal/JournalTexts.h"
#include "ui/journal/SampleLibrary.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"

namespace dorvo::ui {

namespace {

// The caption on a toggle and the value stored in samples can differ (Ｃ／Ｆ against CF), so every
// comparison must use value.
struct CategoryCaption {
    const char* caption;
    const char* value;  // 分類
};

// The entries must follow the Category enum's order, because CategoryValue and the toggle ids both
// index this array by enum value.
constexpr CategoryCaption kCategories[SampleDialog::CategoryCount] = {
    {"経審", "経審"},     {"税務", "税務"},     {"Ｃ／Ｆ", "CF"},
    {"設備投資", "設備"}, {"原価低減", "原価"}, {"任意設定", "ﾕｰｻﾞ"}};

// The captions follow the Command enum's order, which buttons_ is indexed by.
constexpr const char* kCommandCaptions[SampleDialog::CommandCount] = {"採用", "登録", "クリア", "削除"};

// Labels of older samples and the accounts that replaced them.
std::string CurrentLabel(const std::string& label) {
    // Column passes every grid label through here, so both adopted and registered samples carry
    // the current label; any other label passes unchanged.
    if (label == "雑収入")
        return "その他営業外収益";
    if (label == "法人税等")
        return "法人税､住民税及び事業税";
    return label;
}

SheetCell ReadOnlyCell() {
    // The cell is built as a label, so it cannot be typed into, but it is painted with the
    // editable background.
    SheetCell c = LabelCell();
    c.back = kEditableBack;
    return c;
}

}  // namespace

std::string SampleDialog::CategoryValue(Category category) {
    return kCategories[category].value;
}

SampleDialog::SampleDialog(SampleLibrary& library, QString accessWord, Prompter& prompter, QWidget* parent)
    : QDialog(parent), library_(library), accessWord_(std::move(accessWord)), prompter_(prompter) {
    setObjectName(QStringLiteral("accountSamples"));
    setWindowTitle(QString::fromUtf8(journal::kSampleTitle));
    // Exclusive, so at most one category shows pressed; Pressed() reads it back.
    toggles_ = new QButtonGroup(this);
    toggles_->setExclusive(true);
    auto* toggleRow = new QHBoxLayout;
    for (int c = 0; c < CategoryCount; ++c) {
        auto* b = new QPushButton(QString::fromUtf8(kCategories[c].caption), this);
        b->setCheckable(true);
        b->setAutoDefault(false);
        // Each button's id is its Category value, so idClicked can cast the id straight back.
        toggles_->addButton(b, c);
        toggleRow->addWidget(b);
    }
    connect(toggles_, &QButtonGroup::idClicked, this,
            [this](int id) { ChooseCategory(static_cast<Category>(id)); });

    titles_ = new QComboBox(this);
    titles_->setObjectName(QStringLiteral("sampleTitles"));
    titles_->setEditable(true);
    // The list is editable so a title, or the access word, can be typed. NoInsert keeps typed text
    // out of the items, so the list's rows stay aligned with listed_.
    titles_->setInsertPolicy(QComboBox::NoInsert);
    titles_->setMinimumWidth(TwipsToPixels(6000));
    // activated fires only on a user's choice, not on the setCurrentIndex calls in ChooseTitle, so
    // showing a title does not re-enter this slot.
    connect(titles_, QOverload<int>::of(&QComboBox::activated), this, &SampleDialog::ChooseTitle);

    // Row 0 holds the captions and rows 1 to kRows the accounts; column 0 is the debit side and
    // column 1 the credit side.
    grid_ = new SheetModel(kRows + 1, 2, this);
    const QStringList captions = {QStringLiteral("借　　　　方"), QStringLiteral("貸　　　　方")};
    for (int c = 0; c < 2; ++c) {
        grid_->SetCell(0, c, CaptionCell());
        grid_->SetValue(0, c, captions[c]);
        for (int r = 1; r <= kRows; ++r)
            grid_->SetCell(r, c, ReadOnlyCell());
    }
    // This fires for every cell change, including values set by ChooseTitle, but only a separator
    // value is changed.
    connect(grid_, &SheetModel::CellChanged, this, [this](int row, int column) {
        // A separator line is no account: choosing it empties the cell.
        if (IsSeparator(grid_->Value(row, column).toString()))
            grid_->SetValue(row, column, QVariant());
    });
    view_ = new SheetView(this);
    view_->setObjectName(QStringLiteral("sampleAccounts"));
    view_->setItemDelegate(new AccountDelegate(view_));
    SheetLayout layout;
    layout.columnWidths = {TwipsToPixels(3600), TwipsToPixels(3600)};
    layout.rowHeights.assign(kRows + 1, TwipsToPixels(300));
    layout.frozenRows = 1;
    view_->SetSheet(grid_, layout);
    view_->FixToDesign();

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("samplePicture"));
    picture_->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(48, 48));
    picture_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    picture_->installEventFilter(this);

    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    for (int c = 0; c < CommandCount; ++c) {
        buttons_[c] = new QPushButton(QString::fromUtf8(kCommandCaptions[c]), this);
        buttons_[c]->setAutoDefault(false);
        commands->addWidget(buttons_[c]);
    }
    connect(buttons_[Adopt], &QPushButton::clicked, this, &SampleDialog::AdoptShown);
    connect(buttons_[Register], &QPushButton::clicked, this, &SampleDialog::RegisterShown);
    connect(buttons_[Clear], &QPushButton::clicked, this, &SampleDialog::ClearShown);
    connect(buttons_[Delete], &QPushButton::clicked, this, &SampleDialog::DeleteShown);
    buttons_[Register]->hide();
    buttons_[Delete]->hide();

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel(QStringLiteral("タイトル"), this));
    titleRow->addWidget(titles_, 1);
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(view_);
    gridRow->addWidget(picture_);
    auto* all = new QVBoxLayout(this);
    all->addLayout(toggleRow);
    all->addLayout(titleRow);
    all->addLayout(gridRow);
    all->addLayout(commands);
    // Reload must run before ChooseCategory, which filters samples_; the dialog opens with Review
    // pressed.
    Reload();
    ChooseCategory(Review);
}

QAbstractButton* SampleDialog::Toggle(Category category) const {
    return toggles_->button(category);
}

SampleDialog::Category SampleDialog::Pressed() const {
    const int id = toggles_->checkedId();
    // With no toggle checked, checkedId is -1 and Review is used.
    return id < 0 ? Review : static_cast<Category>(id);
}

void SampleDialog::Reload() {
    std::optional<Notice> problem;
    // A read problem is shown, but whatever Read returned is still listed.
    samples_ = library_.Read(problem);
    if (problem)
        prompter_.Show(*problem);
}

void SampleDialog::ChooseCategory(Category category) {
    Toggle(category)->setChecked(true);
    titles_->clear();
    listed_.clear();
    // listed_ maps a title row to a samples_ index: if samples 0 and 2 are 経審, title row 1 shows
    // sample 2.
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        if (samples_[i].category != CategoryValue(category))
            continue;
        listed_.push_back(i);
        titles_->addItem(QString::fromStdString(samples_[i].title));
    }
    // An empty category leaves the grid and the title text cleared.
    if (listed_.empty()) {
        ClearShown();
        return;
    }
    titles_->setCurrentIndex(0);
    ChooseTitle(0);
}

void SampleDialog::ChooseTitle(int index) {
    // The grid is cleared first, so an index outside listed_, such as the -1 of an empty list,
    // leaves it empty.
    for (int r = 1; r <= kRows; ++r) {
        grid_->SetValue(r, 0, QVariant());
        grid_->SetValue(r, 1, QVariant());
    }
    if (index < 0 || index >= static_cast<int>(listed_.size()))
        return;
    titles_->setCurrentIndex(index);
    const AccountSample& s = samples_[listed_[static_cast<std::size_t>(index)]];
    const auto show = [this](int column, const std::vector<std::string>& accounts) {
        // Accounts beyond kRows are not shown.
        for (std::size_t i = 0; i < accounts.size() && i < static_cast<std::size_t>(kRows); ++i)
            grid_->SetValue(static_cast<int>(i) + 1, column, QString::fromStdString(accounts[i]));
    };
    show(0, s.debits);
    show(1, s.credits);
}

std::vector<std::string> SampleDialog::Column(int column) const {
    std::vector<std::string> accounts;
    std::size_t used = 0;
    // Rows 1 to kRows are read trimmed and renamed. Trailing empty rows are dropped, but gaps are
    // kept: with accounts only in rows 1 and 3, the result has 3 entries, the middle one empty.
    for (int r = 1; r <= kRows; ++r) {
        accounts.push_back(CurrentLabel(grid_->Value(r, column).toString().trimmed().toStdString()));
        if (!accounts.back().empty())
            used = accounts.size();
    }
    accounts.resize(used);
    return accounts;
}

void SampleDialog::AdoptShown() {
    AccountSample s;
    s.category = CategoryValue(Pressed());
    // The title is taken untrimmed here, unlike in RegisterShown.
    s.title = titles_->currentText().toStdString();
    s.debits = Column(0);
    s.credits = Column(1);
    chosen_ = std::move(s);
    accept();
}

void SampleDialog::ClearShown() {
    for (int r = 1; r <= kRows; ++r) {
        grid_->SetValue(r, 0, QVariant());
        grid_->SetValue(r, 1, QVariant());
    }
    titles_->setEditText(QString());
}

bool SampleDialog::eventFilter(QObject* watched, QEvent* event) {
    // The press is not consumed; it still passes on to the base filter.
    if (watched == picture_ && event->type() == QEvent::MouseButtonPress)
        PictureClicked();
    return QDialog::eventFilter(watched, event);
}

void SampleDialog::PictureClicked() {
    // Maintenance starts only once, and only when the title box holds exactly accessWord_, with no
    // trimming.
    if (maintenance_ || titles_->currentText() != accessWord_)
        return;
    maintenance_ = true;
    buttons_[Register]->show();
    buttons_[Delete]->show();
    const QStringList accounts =
        AccountItems({&BalanceSheetAccounts(), &IncomeStatementAccounts(), &AppropriationAccounts()});
    for (int c = 0; c < 2; ++c) {
        // Only rows 1 to kMaintainedRows get account lists; the rows below them stay read-only.
        for (int r = 1; r <= kMaintainedRows; ++r)
            grid_->SetCell(r, c, AccountCell(accounts));
    }
    // Clears the access word out of the title box once it has been used.
    titles_->setEditText(QString());
}

void SampleDialog::RegisterShown() {
    AccountSample s;
    s.category = CategoryValue(Pressed());
    s.title = titles_->currentText().trimmed().toStdString();
    s.debits = Column(0);
    s.credits = Column(1);
    // A duplicate is the same category with the same trimmed title; the library is then left
    // untouched.
    for (const AccountSample& other : samples_) {
        if (other.category == s.category && other.title == s.title) {
            prompter_.Show(
                {journal::kSampleDuplicate, journal::kTitleSampleRegister, NoticeIcon::Exclamation});
            return;
        }
    }
    if (const auto problem = library_.Add(s)) {
        prompter_.Show(*problem);
        return;
    }
    // After the add, the library is reloaded and re-listed, and the new title is chosen by its
    // text; if findText finds nothing, it gives -1 and ChooseTitle leaves the grid empty.
    Reload();
    const QString title = QString::fromStdString(s.title);
    ChooseCategory(Pressed());
    titles_->setCurrentIndex(titles_->findText(title));
    ChooseTitle(titles_->currentIndex());
}

void SampleDialog::DeleteShown() {
    const std::string title = titles_->currentText().toStdString();
    // The sample is removed by the pressed category and the title as shown; on failure the lists
    // are left as they were.
    if (const auto problem = library_.Remove(CategoryValue(Pressed()), title)) {
        prompter_.Show(*problem);
        return;
    }
    Reload();
    // Re-listing the category shows its first remaining title.
    ChooseCategory(Pressed());
}

}  // namespace dorvo::ui
