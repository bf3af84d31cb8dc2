/*
 * Shows one staff member's fields read-only beside two tables: the qualification codes that member
 * holds, and every class in the roster with a tick on each class held. Choosing a staff code or
 * name calls ShowMemberAt, which passes the roster entry to ShowMember; that refills the fields
 * and ticks, then ShowMemberCodes rebuilds the held-codes table. A tick the user changes reaches
 * OnTick, which adds or removes an entry in roster_.qualifications and refreshes the held codes,
 * while filling_ keeps ShowMember's own tick updates away from OnTick. The roster is held by
 * reference, so it must outlive the window.
 */
#include "app/roster/QualificationWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/NumberMask.h"

namespace dorvo::app {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A read-only box of fixed pixel width; number boxes are right-aligned.
QLineEdit* Field(QWidget* parent, int width, bool number = false) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFixedWidth(width);
    if (number)
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

}  // namespace

QualificationWindow::QualificationWindow(StaffRoster& roster, const StaffMember* member, WorkTypePicker pick,
                                         QWidget* parent)
    : QWidget(parent), roster_(roster), pick_(std::move(pick)) {
    setWindowTitle(QStringLiteral("技術者資格一覧"));
    memberCodes_ = new QTableWidget(0, 3, this);
    memberCodes_->setObjectName(QStringLiteral("memberCodes"));
    memberCodes_->setHorizontalHeaderLabels(
        {QStringLiteral("資格コード"), QStringLiteral("業種1"), QStringLiteral("業種2")});
    memberCodes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    memberCodes_->setFixedWidth(260);
    memberCodes_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // One row per roster class in roster order, so row r always stands for roster.classes[r];
    // OnTick and ShowMember index the classes by row on that basis.
    classes_ = new QTableWidget(static_cast<int>(roster.classes.size()), 3, this);
    classes_->setObjectName(QStringLiteral("classes"));
    classes_->setHorizontalHeaderLabels(
        {QStringLiteral("✓"), QStringLiteral("コード"), QStringLiteral("資格区分")});
    classes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < classes_->rowCount(); ++r) {
        const auto& c = roster.classes[static_cast<std::size_t>(r)];
        auto* tick = new QTableWidgetItem;
        // Enabled and checkable but not editable or selectable, so the tick is the only change the
        // user can make in this table.
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        tick->setCheckState(Qt::Unchecked);
        classes_->setItem(r, 0, tick);
        classes_->setItem(r, 1, new QTableWidgetItem(Q(c.コード)));
        classes_->setItem(r, 2, new QTableWidgetItem(Q(c.資格区分)));
    }
    classes_->resizeColumnsToContents();
    connect(classes_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Only column 0 carries ticks; changes to other columns, and those made while ShowMember
        // is filling, are ignored.
        if (item->column() == 0 && !filling_)
            OnTick(item->row());
    });
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("close"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    auto* lists = new QHBoxLayout;
    lists->addWidget(memberCodes_);
    lists->addWidget(classes_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildMemberFields());
    layout->addLayout(lists, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(900, 640);
    // Without a member the window shows a blank StaffMember whose key carries only the roster's
    // SeqNo, so qualifications ticked for it take that key.
    if (member) {
        ShowMember(*member);
    } else {
        StaffMember fresh;
        fresh.key.SeqNo = roster.seqNo;
        ShowMember(fresh);
    }
}

QWidget* QualificationWindow::BuildMemberFields() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    codes_ = new QComboBox(box);
    codes_->setObjectName(QStringLiteral("staffCodes"));
    names_ = new QComboBox(box);
    names_->setObjectName(QStringLiteral("names"));
    // Item i of both combo boxes is members[i], which lets ShowMemberAt take the activated index
    // straight into the member list.
    for (const StaffMember& m : roster_.members) {
        codes_->addItem(Q(m.社員コード));
        names_->addItem(Q(m.氏名));
    }
    connect(codes_, &QComboBox::activated, this, &QualificationWindow::ShowMemberAt);
    connect(names_, &QComboBox::activated, this, &QualificationWindow::ShowMemberAt);
    era_ = new QComboBox(box);
    era_->setObjectName(QStringLiteral("era"));
    era_->addItems(
        {QStringLiteral("明治"), QStringLiteral("大正"), QStringLiteral("昭和"), QStringLiteral("平成")});
    // The era is shown only; disabling it stops the user from changing it.
    era_->setEnabled(false);
    year_ = Field(box, 40, true);
    month_ = Field(box, 30, true);
    day_ = Field(box, 30, true);
    certificate_ = Field(box, 160);
    years_ = Field(box, 50, true);
    labour_ = Field(box, 110, true);
    other_ = Field(box, 110, true);
    auto* birth = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{era_, year_, new QLabel(QStringLiteral("年"), box),
                                                      month_, new QLabel(QStringLiteral("月"), box), day_,
                                                      new QLabel(QStringLiteral("日"), box)})
        birth->addWidget(w);
    birth->addStretch();
    int r = 0;
    const auto row = [&](const QString& label, QWidget* w, const QString& unit = QString()) {
        grid->addWidget(new QLabel(label, box), r, 0);
        auto* line = new QHBoxLayout;
        line->addWidget(w);
        if (!unit.isEmpty())
            line->addWidget(new QLabel(unit, box));
        line->addStretch();
        grid->addLayout(line, r++, 1);
    };
    row(QStringLiteral("社員コード"), codes_);
    row(QStringLiteral("氏名"), names_);
    grid->addWidget(new QLabel(QStringLiteral("生年月日"), box), r, 0);
    grid->addLayout(birth, r++, 1);
    row(QStringLiteral("資格者証交付番号"), certificate_);
    row(QStringLiteral("経験年数"), years_, QStringLiteral("年"));
    row(QStringLiteral("労経費"), labour_, QStringLiteral("円"));
    row(QStringLiteral("その他経費"), other_, QStringLiteral("円"));
    grid->setColumnStretch(1, 1);
    return box;
}

// Out-of-range indexes, including -1 from an empty combo box, are ignored.
void QualificationWindow::ShowMemberAt(int index) {
    if (index >= 0 && index < static_cast<int>(roster_.members.size()))
        ShowMember(roster_.members[static_cast<std::size_t>(index)]);
}

void QualificationWindow::ShowMember(const StaffMember& member) {
    // A copy: OnTick later reads the key, name and staff code from this copy rather than from the
    // roster.
    member_ = member;
    int index = -1;
    for (std::size_t i = 0; i < roster_.members.size(); ++i) {
        if (roster_.members[i].社員コード == member.社員コード)
            index = static_cast<int>(i);
    }
    // The last member with the same staff code wins; a code not in the roster, such as a new
    // member's empty code, leaves index -1 and both combo boxes blank.
    codes_->setCurrentIndex(index);
    names_->setCurrentIndex(index);
    // Parts 0 to 3 are read as era, year, month and day; an empty result blanks all four, and an
    // era not among the four listed gives findText -1 and an empty era box.
    const auto birth = BirthDateParts(member.生年月日);
    era_->setCurrentIndex(birth.empty() ? -1 : era_->findText(Q(birth[0])));
    year_->setText(birth.empty() ? QString() : Q(birth[1]));
    month_->setText(birth.empty() ? QString() : Q(birth[2]));
    day_->setText(birth.empty() ? QString() : Q(birth[3]));
    certificate_->setText(Q(member.資格者証交付番号));
    years_->setText(QString::number(member.経験年数));
    labour_->setText(Q(FormatMask(member.労経費, "###,###,##0")));
    other_->setText(Q(FormatMask(member.その他経費, "###,###,##0")));
    // Set while the ticks are written here so the itemChanged handler does not treat them as the
    // user's ticks and add or remove qualifications.
    filling_ = true;
    for (int r = 0; r < classes_->rowCount(); ++r) {
        const std::string& code = roster_.classes[static_cast<std::size_t>(r)].コード;
        bool held = false;
        // A class is ticked when any qualification pairs this member's staff code with the class
        // code; every qualification is scanned for every class.
        for (const auto& q : roster_.qualifications)
            held = held || (q.社員コード == member.社員コード && q.資格コード == code);
        classes_->item(r, 0)->setCheckState(held ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
    ShowMemberCodes();
}

void QualificationWindow::ShowMemberCodes() {
    // Pointers into roster_.qualifications are kept only within this call, since OnTick's
    // push_back and erase can move the entries.
    std::vector<const StaffQualification*> own;
    for (const auto& q : roster_.qualifications) {
        if (q.社員コード == member_.社員コード)
            own.push_back(&q);
    }
    memberCodes_->setRowCount(static_cast<int>(own.size()));
    for (int r = 0; r < static_cast<int>(own.size()); ++r) {
        const StaffQualification& q = *own[static_cast<std::size_t>(r)];
        // Work-type columns are filled only for codes that carry work types; for other codes they
        // stay blank whatever the entry stores.
        const bool kinds = CarriesWorkTypes(q.資格コード);
        memberCodes_->setItem(r, 0, new QTableWidgetItem(Q(q.資格コード)));
        memberCodes_->setItem(r, 1, new QTableWidgetItem(kinds ? Q(q.工種コード1) : QString()));
        memberCodes_->setItem(r, 2, new QTableWidgetItem(kinds ? Q(q.工種コード2) : QString()));
    }
}

void QualificationWindow::OnTick(int row) {
    const auto& c = roster_.classes[static_cast<std::size_t>(row)];
    auto& list = roster_.qualifications;
    if (classes_->item(row, 0)->checkState() == Qt::Checked) {
        // A new entry starts with both work-type codes "0", the member's key, name and staff code
        // from member_, and the class code of the ticked row.
        StaffQualification q{member_.key, member_.氏名, member_.社員コード, c.コード, "0", "0"};
        // Without a picker the entry keeps "0" and "0"; a cancel or an empty pick keeps them too.
        // With three codes picked, say A, B and C, the entry gets A and B and C is dropped.
        if (CarriesWorkTypes(c.コード) && pick_) {
            const std::vector<std::string> chosen = pick_(roster_.workTypes);
            if (!chosen.empty())
                q.工種コード1 = chosen[0];
            if (chosen.size() > 1)
                q.工種コード2 = chosen[1];
        }
        list.push_back(q);
    } else {
        // Unticking erases only the first entry matching both the member's staff code and the
        // class code, then stops.
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->社員コード == member_.社員コード && it->資格コード == c.コード) {
                list.erase(it);
                break;
            }
        }
    }
    ShowMemberCodes();
}

}  // namespace dorvo::app
