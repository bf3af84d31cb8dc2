/*
 * Builds the company-information form from three groups of controls and binds each control to a
 * field of the company row through binding_. Every control is created in the Build functions
 * before the Bind functions run, since the bindings need them; fields_ then lists the controls
 * checked for emptiness. Show loads a row into the bound controls, and edits write back through
 * the bindings, which emit Edited. The period's months are recomputed from the start and end
 * dates. An authority choice ticks 大臣 or 知事, and the input method's kana feed the company name's
 * reading.
 */
#include "ui/sheets/CompanyInfoPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include "ui/grid/NumberKeys.h"
#include "ui/grid/NumericBox.h"

namespace dorvo::ui {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QLabel* Caption(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

// Lays the widgets side by side with a trailing stretch, so they keep their widths at the left of
// their grid cell.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    for (QWidget* w : widgets)
        row->addWidget(w);
    row->addStretch();
    return row;
}

// True only for non-empty text made of characters from the hiragana and katakana blocks, the
// ideographic space or an ASCII space; a single other character, such as a converted kanji, makes
// it false.
bool IsKana(const QString& text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        const auto u = c.unicode();
        const bool kana = (u >= 0x3041 && u <= 0x30FF) || u == 0x30FC || u == 0x3000 || u == u' ';
        if (!kana)
            return false;
    }
    return true;
}

// The reading is kept in katakana.
QString Katakana(const QString& text) {
    // Shifts each hiragana letter into the katakana block, so か becomes カ; katakana, spaces and
    // anything else pass unchanged.
    QString out = text;
    for (QChar& c : out) {
        if (c.unicode() >= 0x3041 && c.unicode() <= 0x3096)
            c = QChar(c.unicode() + 0x60);
    }
    return out;
}

}  // namespace

// authorities_ is a reference to the caller's list, which must outlive the page; every edit a
// binding takes emits Edited.
CompanyInfoPage::CompanyInfoPage(const std::vector<Authority>& authorities, QWidget* parent)
    : QWidget(parent), authorities_(authorities), binding_(this, [this] { emit Edited(); }) {
    setObjectName(QStringLiteral("companyInfo"));
    // Line edits and combo boxes whose dynamic property empty is true get the light background;
    // MarkEmpty works over fields_ to mark them.
    setStyleSheet(
        QStringLiteral("QLineEdit[empty=\"true\"], QComboBox[empty=\"true\"] "
                       "{ background-color: rgb(192, 255, 255); }"));
    auto* columns = new QHBoxLayout(this);
    columns->addWidget(BuildCompanyGroup(), 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    right->addWidget(BuildPermitGroup());
    right->addWidget(BuildReviewGroup());
    right->addStretch();
    columns->addLayout(right);
    columns->addStretch();
    // Binding comes after the groups are built, since every control it binds is created there.
    BindDates();
    BindPermits();
    BindReviewItems();
    // These are the controls MarkEmpty checks; three controls for each date and three for each
    // permit are appended below.
    fields_ = {fiscalYear_, months_,   name_,      kana_,     postCode_, prefecture_,
               address2_,   address3_, applicant_, phone_,    kind_,     equityA_,
               equityB_,    staff_,    workersA_,  workersB_, years_};
    for (const DateControls& d : {start_, end_, application_, review_})
        fields_.insert(fields_.end(), {d.year, d.month, d.day});
    for (const PermitControls& p : {permitA_, permitB_})
        fields_.insert(fields_.end(), {p.code, p.year, p.number});
}

CompanyInfoPage::DateControls CompanyInfoPage::MakeDate(const QString& name) {
    DateControls d{new NumericBox(NumericBox::kYearLimit, this), new QComboBox(this), new QComboBox(this)};
    d.year->setObjectName(name + QStringLiteral("Year"));
    d.year->ShowZeroEmpty();
    d.year->setFixedWidth(44);
    d.month->setObjectName(name + QStringLiteral("Month"));
    d.month->addItems(NumberItems(1, 12));
    d.day->setObjectName(name + QStringLiteral("Day"));
    d.day->addItems(NumberItems(1, 31));
    return d;
}

QWidget* CompanyInfoPage::DateRow(const DateControls& d) {
    auto* w = new QWidget(this);
    auto* row = Row({Caption(QStringLiteral("平成"), w), d.year, Caption(QStringLiteral("年"), w), d.month,
                     Caption(QStringLiteral("月"), w), d.day, Caption(QStringLiteral("日"), w)});
    row->setContentsMargins(0, 0, 0, 0);
    w->setLayout(row);
    return w;
}

QWidget* CompanyInfoPage::BuildCompanyGroup() {
    auto* group = new QGroupBox(QStringLiteral("会社"), this);
    auto* grid = new QGridLayout(group);
    fiscalYear_ = new NumericBox(NumericBox::kYearLimit, group);
    fiscalYear_->setObjectName(QStringLiteral("fiscalYear"));
    // The fiscal year is part of the key of every row of the period: the page does not write it
    // into the row; renumbering the period (or naming the year of a new file) is the window's.
    fiscalYear_->setFixedWidth(50);
    // Only a year that differs from the one last shown is reported. The window decides whether to
    // renumber and answers through ShowFiscalYear, so leaving the box with the shown year emits
    // nothing.
    connect(fiscalYear_, &QLineEdit::editingFinished, this, [this] {
        const int year = static_cast<int>(fiscalYear_->Number());
        if (year != shownYear_)
            emit FiscalYearEdited(year);
    });
    months_ = new NumericBox(NumericBox::kYearLimit, group);
    months_->setObjectName(QStringLiteral("fiscalMonths"));
    // The months box is read-only and skipped by focus: its value comes from the row on Show or
    // from the dates through RecomputeMonths.
    months_->setReadOnly(true);
    months_->setFocusPolicy(Qt::NoFocus);
    months_->setFixedWidth(40);
    start_ = MakeDate(QStringLiteral("start"));
    end_ = MakeDate(QStringLiteral("end"));
    application_ = MakeDate(QStringLiteral("application"));
    review_ = MakeDate(QStringLiteral("review"));
    auto line = [group](const char* name, int width) {
        auto* e = new QLineEdit(group);
        e->setObjectName(QString::fromLatin1(name));
        if (width > 0)
            e->setMinimumWidth(width);
        return e;
    };
    name_ = line("companyName", 300);
    kana_ = line("companyReading", 300);
    postCode_ = line("postCode", 0);
    postCode_->setFixedWidth(90);
    address2_ = line("address2", 300);
    address3_ = line("address3", 300);
    applicant_ = line("applicant", 300);
    phone_ = line("phone", 0);
    phone_->setFixedWidth(130);
    NumberKeys::Install(phone_, false, true);
    prefecture_ = new QComboBox(group);
    prefecture_->setObjectName(QStringLiteral("prefecture"));
    prefecture_->setEditable(true);
    // A blank first item lets the prefecture stay unset.
    prefecture_->addItem(QString());
    for (const std::string& p : PrefectureNames(authorities_))
        prefecture_->addItem(Q(p));
    prefecture_->setMinimumWidth(150);
    kind_ = new QComboBox(group);
    kind_->setObjectName(QStringLiteral("companyKind"));
    kind_->addItems({QString(), QStringLiteral("法人"), QStringLiteral("個人")});
    // Sends the name box's input-method events through eventFilter, where the reading is taken.
    name_->installEventFilter(this);

    int r = 0;
    // Puts a caption in column 0 and the content in column 1 of the next grid row; r counts the
    // rows.
    auto add = [&](const QString& label, QLayout* content) {
        grid->addWidget(Caption(label, group), r, 0);
        grid->addLayout(content, r++, 1);
    };
    auto addWidget = [&](const QString& label, QWidget* content) { add(label, Row({content})); };
    add(QStringLiteral("事業年度"),
        Row({Caption(QStringLiteral("第"), group), fiscalYear_, Caption(QStringLiteral("期"), group)}));
    addWidget(QStringLiteral("期首"), DateRow(start_));
    addWidget(QStringLiteral("期末"), DateRow(end_));
    add(QStringLiteral("決算月数"), Row({months_, Caption(QStringLiteral("ヶ月"), group)}));
    addWidget(QStringLiteral("申請日"), DateRow(application_));
    addWidget(QStringLiteral("審査基準日"), DateRow(review_));
    addWidget(QStringLiteral("会社名"), name_);
    addWidget(QStringLiteral("フリガナ"), kana_);
    addWidget(QStringLiteral("法人・個人"), kind_);
    addWidget(QStringLiteral("郵便番号"), postCode_);
    addWidget(QStringLiteral("都道府県"), prefecture_);
    addWidget(QStringLiteral("住所"), address2_);
    // The third address line continues the second, so its caption is left blank.
    addWidget(QString(), address3_);
    addWidget(QStringLiteral("申請者名"), applicant_);
    addWidget(QStringLiteral("電話番号"), phone_);
    return group;
}

CompanyInfoPage::PermitControls CompanyInfoPage::MakePermit(const QString& name, int listWidthFactor) {
    PermitControls p{new QComboBox(this),
                     new QCheckBox(QStringLiteral("大臣"), this),
                     new QCheckBox(QStringLiteral("知事"), this),
                     new QCheckBox(QStringLiteral("特定"), this),
                     new QCheckBox(QStringLiteral("一般"), this),
                     new QLineEdit(this),
                     new QLineEdit(this)};
    p.code->setObjectName(name + QStringLiteral("Authority"));
    p.code->setEditable(true);
    // The blank first item shifts each authority one index down: item k is authorities_[k - 1], as
    // ChooseAuthority expects.
    p.code->addItem(QString());
    for (const Authority& a : authorities_)
        p.code->addItem(Q(AuthorityEntry(a)));
    p.code->setFixedWidth(80);
    // The list is wider than the box, so that the authorities' names can be read.
    p.code->view()->setMinimumWidth(80 * listWidthFactor);
    p.minister->setObjectName(name + QStringLiteral("Minister"));
    p.governor->setObjectName(name + QStringLiteral("Governor"));
    p.year->setObjectName(name + QStringLiteral("Year"));
    p.year->setFixedWidth(44);
    p.number->setObjectName(name + QStringLiteral("Number"));
    p.number->setFixedWidth(90);
    // activated fires only on a choice made in the list, so setting the box's text when a row is
    // shown ticks no boxes.
    connect(p.code, &QComboBox::activated, this, [this, p](int index) { ChooseAuthority(p, index); });
    return p;
}

QWidget* CompanyInfoPage::PermitRow(const PermitControls& p) {
    auto* w = new QWidget(this);
    auto* lines = new QVBoxLayout(w);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->addLayout(Row({p.code, p.minister, p.governor, p.special, p.general}));
    lines->addLayout(Row({Caption(QStringLiteral("取得"), w), p.year, Caption(QStringLiteral("年　第"), w),
                          p.number, Caption(QStringLiteral("号"), w)}));
    return w;
}

QWidget* CompanyInfoPage::BuildPermitGroup() {
    auto* group = new QGroupBox(QStringLiteral("許可番号"), this);
    auto* grid = new QGridLayout(group);
    permitA_ = MakePermit(QStringLiteral("permitA"), 3);
    // The second permit's list is wider still: 80 × 4 = 320 pixels, against 240 for the first.
    permitB_ = MakePermit(QStringLiteral("permitB"), 4);
    grid->addWidget(Caption(QStringLiteral("申請時"), group), 0, 0, Qt::AlignTop);
    grid->addWidget(PermitRow(permitA_), 0, 1);
    grid->addWidget(Caption(QStringLiteral("前回申請時"), group), 1, 0, Qt::AlignTop);
    grid->addWidget(PermitRow(permitB_), 1, 1);
    return group;
}

QWidget* CompanyInfoPage::BuildReviewGroup() {
    auto* group = new QGroupBox(QStringLiteral("審査項目"), this);
    auto* grid = new QGridLayout(group);
    // Every review box is 110 pixels wide, and negatives stay off unless asked for.
    auto box = [group](const char* name, double limit, bool negatives = false) {
        auto* b = new NumericBox(limit, group, negatives);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedWidth(110);
        return b;
    };
    // Equity can be negative; counts and years cannot.
    equityA_ = box("equityBase", NumericBox::kAmountLimit, true);
    equityA_->setToolTip(QStringLiteral("自己資本額=資本合計-配当金-役員賞与"));
    equityB_ = box("equityPrevious", NumericBox::kAmountLimit, true);
    equityB_->setToolTip(QStringLiteral("自己資本額=総資本-配当金-役員賞与"));
    staff_ = box("technicalStaff", NumericBox::kAmountLimit);
    workersA_ = box("workersReview", NumericBox::kAmountLimit);
    workersB_ = box("workersPrevious", NumericBox::kAmountLimit);
    // Years in business are kept as a 16-bit count: the year limit keeps them within it.
    years_ = box("yearsInBusiness", NumericBox::kYearLimit);
    // Each entry gives a caption, a box and a unit, and the loop lays them out in three grid
    // columns in this order.
    const std::initializer_list<std::tuple<QString, NumericBox*, QString>> rows = {
        {QStringLiteral("基準決算の自己資本額"), equityA_, QStringLiteral("千円")},
        {QStringLiteral("前期決算の自己資本額"), equityB_, QStringLiteral("千円")},
        {QStringLiteral("技術職員数"), staff_, QStringLiteral("人")},
        {QStringLiteral("建設業に従事する職員の数（審査基準日）"), workersA_, QStringLiteral("人")},
        {QStringLiteral("建設業に従事する職員の数（前期末）"), workersB_, QStringLiteral("人")},
        {QStringLiteral("営業年度"), years_, QStringLiteral("年")},
    };
    int r = 0;
    for (const auto& [label, b, unit] : rows) {
        grid->addWidget(Caption(label, group), r, 0);
        grid->addWidget(b, r, 1);
        grid->addWidget(Caption(unit, group), r++, 2);
    }
    return group;
}

void CompanyInfoPage::ShowFiscalYear(int year) {
    // The year is recorded so that leaving the box with this same year emits no FiscalYearEdited.
    shownYear_ = year;
    fiscalYear_->SetNumber(year);
}

void CompanyInfoPage::BindDates() {
    using R = CompanyInfoRow;
    // The fiscal year lives in the row's key, so a custom step shows it and nothing writes it
    // back.
    binding_.Custom([this](R& r) { ShowFiscalYear(r.key.事業年度); });
    const std::initializer_list<
        std::tuple<DateControls, std::int16_t R::*, std::int16_t R::*, std::int16_t R::*>>
        dates = {{start_, &R::期初年, &R::期初月, &R::更新月},
                 {end_, &R::期末年, &R::期末月, &R::更新日},
                 {application_, &R::申請年, &R::申請月, &R::申請日},
                 {review_, &R::審査基準年, &R::審査基準月, &R::審査基準日}};
    // Each date binds its year box as a number and its month and day lists by their numbers, to
    // the three fields listed with it.
    for (const auto& [d, year, month, day] : dates) {
        binding_.Number(d.year, year);
        binding_.ListNumber(d.month, month);
        binding_.ListNumber(d.day, day);
    }
    // The months follow both ends of the period.
    for (const DateControls& d : {start_, end_}) {
        // A change in any of the six start and end controls recomputes the months; the application
        // and review dates do not.
        connect(d.year, &NumericBox::NumberEdited, this, &CompanyInfoPage::RecomputeMonths);
        connect(d.month, &QComboBox::activated, this, &CompanyInfoPage::RecomputeMonths);
        connect(d.day, &QComboBox::activated, this, &CompanyInfoPage::RecomputeMonths);
    }
    binding_.Number(months_, &R::決算月数);
    binding_.Text(name_, &R::会社名);
    binding_.Text(kana_, &R::フリガナ);
    binding_.Text(postCode_, &R::郵便番号);
    binding_.ListText(prefecture_, &R::住所1);
    binding_.Text(address2_, &R::住所2);
    binding_.Text(address3_, &R::住所3);
    binding_.Text(applicant_, &R::申請者名);
    binding_.Text(phone_, &R::電話番号);
    binding_.ListText(kind_, &R::法人または個人の区分);
    // textEdited fires only on typing, so loading a row with an empty name does not clear its
    // reading.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Clearing the name clears its reading.
        if (!text.isEmpty() || kana_->text().isEmpty())
            return;
        kana_->clear();
        // Clears the row's reading as well and reports the edit through the binding.
        binding_.Current()->フリガナ.clear();
        binding_.Edited();
    });
}

void CompanyInfoPage::BindPermits() {
    using R = CompanyInfoRow;
    binding_.ListText(permitA_.code, &R::大臣知事コードA);
    binding_.Check(permitA_.minister, &R::大臣区分A);
    binding_.Check(permitA_.governor, &R::知事区分A);
    binding_.Check(permitA_.special, &R::特殊区分A);
    binding_.Check(permitA_.general, &R::一般区分A);
    binding_.Text(permitA_.year, &R::取得年度A);
    binding_.Text(permitA_.number, &R::許可番号A);
    binding_.ListText(permitB_.code, &R::大臣知事コードB);
    binding_.Check(permitB_.minister, &R::大臣区分B);
    binding_.Check(permitB_.governor, &R::知事区分B);
    binding_.Check(permitB_.special, &R::特殊区分B);
    binding_.Check(permitB_.general, &R::一般区分B);
    binding_.Text(permitB_.year, &R::取得年度B);
    binding_.Text(permitB_.number, &R::許可番号B);
}

void CompanyInfoPage::BindReviewItems() {
    using R = CompanyInfoRow;
    binding_.Number(equityA_, &R::基準決算の自己資本額);
    binding_.Number(equityB_, &R::前期決算の自己資本額);
    binding_.Number(staff_, &R::技術職員数);
    binding_.Number(workersA_, &R::建設業に従事する職員の数A);
    binding_.Number(workersB_, &R::建設業に従事する職員の数B);
    binding_.Number(years_, &R::営業年度);
}

void CompanyInfoPage::Show(CompanyInfoRow& row) {
    // A kana preedit held from the previous row is dropped, so it cannot become the new row's
    // reading.
    kanaPreedit_.clear();
    binding_.Show(row);
    // Colours the empty fields at once instead of waiting for the next tick.
    MarkEmpty();
}

void CompanyInfoPage::ChooseAuthority(const PermitControls& p, int index) {
    // Index 0 is the blank item, and an index past the list is ignored too.
    if (index <= 0 || index > static_cast<int>(authorities_.size()))
        return;
    const Authority& a = authorities_[static_cast<std::size_t>(index - 1)];
    p.code->setEditText(Q(ChosenAuthorityCode(a)));
    // 北海道 itself gives an empty code: the box is emptied and the checkboxes stay as they are,
    // since one of its offices must be chosen.
    if (ChosenAuthorityCode(a).empty())
        return;
    // A code beginning 00 ticks 大臣 and unticks 知事; any other code does the reverse.
    const bool minister = IsMinisterCode(a.code);
    // Ticking through the boxes runs their bindings, so the row follows.
    if (p.minister->isChecked() != minister)
        p.minister->click();
    if (p.governor->isChecked() == minister)
        p.governor->click();
}

void CompanyInfoPage::RecomputeMonths() {
    CompanyInfoRow* row = binding_.Current();
    // Nothing is done without a row, or while the binding fills the controls and the dates are
    // only half loaded.
    if (!row || binding_.Filling())
        return;
    const auto months = static_cast<std::int16_t>(
        FiscalMonths({row->期初年, row->期初月, row->更新月}, {row->期末年, row->期末月, row->更新日}));
    // The box always shows the result, but the row is written and Edited emitted only when the
    // months changed; 平成20/4/1 to 平成21/3/31 gives 12.
    months_->SetNumber(months);
    if (months == row->決算月数)
        return;
    row->決算月数 = months;
    binding_.Edited();
}

bool CompanyInfoPage::KindMissing() const {
    // Blank or whitespace-only text counts as missing.
    return kind_->currentText().trimmed().isEmpty();
}

void CompanyInfoPage::FocusKind() {
    kind_->setFocus();
}

void CompanyInfoPage::FocusFiscalYear() {
    fiscalYear_->setFocus();
}

void CompanyInfoPage::MarkEmpty() {
    MarkEmptyFields(fields_);
}

void CompanyInfoPage::TakeReading(const QString& reading) {
    // Nothing is taken without text or without a row shown.
    if (reading.isEmpty() || !binding_.Current())
        return;
    // The reading is appended in katakana, so a name typed in several conversions builds its
    // reading piece by piece.
    kana_->setText(kana_->text() + Katakana(reading));
    binding_.Current()->フリガナ = kana_->text().toStdString();
    binding_.Edited();
}

bool CompanyInfoPage::eventFilter(QObject* watched, QEvent* event) {
    // The reading of the company name comes from the input method: what it showed in kana before
    // the conversion, or the kana it committed.
    if (watched == name_ && event->type() == QEvent::InputMethod) {
        const auto* im = static_cast<QInputMethodEvent*>(event);
        // A kana preedit is remembered, while a preedit already showing kanji leaves the last kana
        // one in place.
        if (IsKana(im->preeditString()))
            kanaPreedit_ = im->preeditString();
        if (!im->commitString().isEmpty()) {
            // A kana commit is the reading itself. A converted commit falls back to the kana
            // preedit seen before it, which is then cleared for the next piece.
            TakeReading(IsKana(im->commitString()) ? im->commitString() : kanaPreedit_);
            kanaPreedit_.clear();
        }
    }
    // The event is never consumed, so the name box still receives its input.
    return QWidget::eventFilter(watched, event);
}

}  // namespace dorvo::ui
