/*
 * Keeps its own copy of the roster, lays RosterGrid's rows into a read-only table under fourteen
 * headers, and opens a QualificationWindow on that copy when a row is double-clicked or 新規 is
 * pressed. Only one qualification window is kept at a time: opening another closes the previous
 * one, and the QPointer turns null once a closed window has deleted itself. Because the
 * qualification window edits roster_ by reference, its changes land in this window's copy and not
 * in the roster passed in.
 */
#include "app/roster/RosterWindow.h"

#include "app/roster/QualificationWindow.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>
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
    // The column count comes from the header list, so headers and the numeric-column index must
    // stay in step.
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
        if (const StaffMember* m = MemberAt(row))
            ShowQualifications(m);
    });
    auto* fresh = new QPushButton(QStringLiteral("新規"), this);
    fresh->setObjectName(QStringLiteral("newMember"));
    connect(fresh, &QPushButton::clicked, this, [this] { ShowQualifications(nullptr); });
    auto* head = new QHBoxLayout;
    head->addWidget(fresh);
    head->addSpacing(16);
    head->addWidget(new QLabel(QStringLiteral("審査基準日　") + reviewDate, this));
    head->addStretch();
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("close"));
    connect(close, &QPushButton::clicked, this, &RosterWindow::CloseWindow);
    head->addWidget(close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape closes the roster only while focus is in this window or one of its children, so it
    // does not fire from other windows of the frame.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &RosterWindow::CloseWindow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(grid_);
    resize(1100, 500);
}

void RosterWindow::ShowQualifications(const StaffMember* member) {
    // Closing the previous window first keeps a single qualification window; with WA_DeleteOnClose
    // that close also deletes it.
    if (qualifications_)
        qualifications_->close();
    // Parented to this window but given the Qt::Window flag: it shows as its own top-level window
    // and is deleted with the roster if still open. WA_DeleteOnClose deletes it when closed, which
    // nulls qualifications_.
    qualifications_ = new QualificationWindow(roster_, member, DialogWorkTypePicker(this), this);
    qualifications_->setWindowFlag(Qt::Window);
    qualifications_->setAttribute(Qt::WA_DeleteOnClose);
    // Over the roster's middle, where the double click was.
    QRect placed(QPoint(), qualifications_->size());
    placed.moveCenter(mapToGlobal(rect().center()));
    qualifications_->move(placed.topLeft());
    qualifications_->show();
}

void RosterWindow::CloseWindow() {
    // Inside the main frame the roster is the content of a sub-window: that window closes.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

const StaffMember* RosterWindow::MemberAt(int row) const {
    // Walks up from the clicked row to the nearest row with a non-empty staff code, since the rows
    // under a member's first row leave column 0 blank. For example, a double click on row 5 with a
    // code on row 3 and empty codes on rows 4 and 5 returns row 3's member. A row below the grid
    // has no item and is skipped; a negative row returns nullptr at once.
    for (int r = row; r >= 0; --r) {
        const auto* item = grid_->item(r, 0);
        if (!item || item->text().isEmpty())
            continue;
        for (const auto& m : roster_.members) {
            if (QString::fromStdString(m.社員コード) == item->text())
                return &m;
        }
        // The search stops at the first code found: a code matching no member gives nullptr rather
        // than a look further up.
        return nullptr;
    }
    return nullptr;
}

}  // namespace dorvo::app
