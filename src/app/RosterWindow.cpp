#include "app/RosterWindow.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dorvo::app {
namespace {

const QStringList& RosterHeaders() {
    static const QStringList headers = {QStringLiteral("社員コード"),
                                        QStringLiteral("氏名"),
                                        QStringLiteral("生年月日"),
                                        QStringLiteral("資格1"),
                                        QStringLiteral("資格2"),
                                        QStringLiteral("資格3"),
                                        QStringLiteral("資格4"),
                                        QStringLiteral("資格5"),
                                        QStringLiteral("業種1"),
                                        QStringLiteral("業種2"),
                                        QStringLiteral("資格者証交付番号"),
                                        QStringLiteral("経験年数"),
                                        QStringLiteral("労経費"),
                                        QStringLiteral("その他経費")};
    return headers;
}

constexpr int kNumericFrom = 11;  // 経験年数 and the two costs are right-aligned

}  // namespace

RosterWindow::RosterWindow(StaffRoster roster, const QString& reviewDate, QWidget* parent)
    : QWidget(parent), roster_(std::move(roster)) {
    setWindowTitle(QStringLiteral("技術職員名簿"));
    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("roster"));
    grid_->setColumnCount(static_cast<int>(RosterHeaders().size()));
    grid_->setHorizontalHeaderLabels(RosterHeaders());
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const auto rows = RosterGrid(roster_);
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < grid_->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(
                QString::fromStdString(rows[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(c)]));
            if (c >= kNumericFrom)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(r, c, item);
        }
    }
    grid_->resizeColumnsToContents();
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (const StaffMember* m = MemberAt(row)) {
            emit MemberChosen(QString::fromStdString(m->社員コード));
            ShowQualifications(*m);
        }
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("審査基準日　") + reviewDate, this));
    layout->addWidget(grid_);
    resize(1100, 500);
}

void RosterWindow::ShowQualifications(const StaffMember& member) {
    if (qualifications_)
        qualifications_->close();
    qualifications_ = new QualificationWindow(roster_, member, this);
    qualifications_->setWindowFlag(Qt::Window);
    qualifications_->setAttribute(Qt::WA_DeleteOnClose);
    qualifications_->show();
}

const StaffMember* RosterWindow::MemberAt(int row) const {
    for (int r = row; r >= 0; --r) {
        const auto* item = grid_->item(r, 0);
        if (!item || item->text().isEmpty())
            continue;
        for (const auto& m : roster_.members) {
            if (QString::fromStdString(m.社員コード) == item->text())
                return &m;
        }
        return nullptr;
    }
    return nullptr;
}

QualificationWindow::QualificationWindow(StaffRoster& roster, const StaffMember& member, QWidget* parent)
    : QWidget(parent), roster_(roster), member_(member) {
    setWindowTitle(QStringLiteral("技術者資格一覧"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("社員コード"), new QLabel(QString::fromStdString(member.社員コード), this));
    fields->addRow(QStringLiteral("氏名"), new QLabel(QString::fromStdString(member.氏名), this));
    fields->addRow(QStringLiteral("生年月日"),
                   new QLabel(QString::fromStdString(BirthDateText(member.生年月日)), this));
    fields->addRow(QStringLiteral("資格者証交付番号"),
                   new QLabel(QString::fromStdString(member.資格者証交付番号), this));
    fields->addRow(QStringLiteral("経験年数"), new QLabel(QString::number(member.経験年数), this));
    classes_ = new QTableWidget(static_cast<int>(roster.classes.size()), 3, this);
    classes_->setObjectName(QStringLiteral("classes"));
    classes_->setHorizontalHeaderLabels(
        {QStringLiteral("✓"), QStringLiteral("コード"), QStringLiteral("資格区分")});
    for (int r = 0; r < classes_->rowCount(); ++r) {
        const auto& c = roster.classes[static_cast<std::size_t>(r)];
        auto* tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        bool held = false;
        for (const auto& q : roster.qualifications)
            held = held || (q.社員コード == member.社員コード && q.資格コード == c.コード);
        tick->setCheckState(held ? Qt::Checked : Qt::Unchecked);
        classes_->setItem(r, 0, tick);
        classes_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(c.コード)));
        classes_->setItem(r, 2, new QTableWidgetItem(QString::fromStdString(c.資格区分)));
    }
    classes_->resizeColumnsToContents();
    connect(classes_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == 0)
            OnTick(item->row());
    });
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("close"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(classes_);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(700, 600);
}

void QualificationWindow::OnTick(int row) {
    const auto& c = roster_.classes[static_cast<std::size_t>(row)];
    auto& list = roster_.qualifications;
    if (classes_->item(row, 0)->checkState() == Qt::Checked) {
        StaffQualification q{member_.key, member_.氏名, member_.社員コード, c.コード, "0", "0"};
        list.push_back(q);
        return;
    }
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->社員コード == member_.社員コード && it->資格コード == c.コード) {
            list.erase(it);
            return;
        }
    }
}

}  // namespace dorvo::app
