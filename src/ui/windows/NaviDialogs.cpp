/*
 * Builds the navigation dialogs and their shared preview grid. Dialog2 shows a message with OK and
 * an optional Cancel and turns the exec result into 1 or 2. NaviDialog filters the preview rows
 * down to the negative ones and shows them in a grid made by NewPreviewGrid and filled by
 * FillPreviewGrid. Both dialogs call CentreOnScreen last, after their layout is complete, so the
 * centring uses their final size.
 */
#include "ui/windows/NaviDialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/NumberMask.h"

namespace dorvo::ui {
namespace {

constexpr const char* kPreviewColumns[] = {"勘定科目", "現状残高", "増減金額", "結果残高"};
const QColor kNegative(Qt::red);

// Cells are enabled and selectable but never editable; only amount cells are right-aligned.
QTableWidgetItem* Cell(const QString& text, bool amount) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (amount)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

// adjustSize comes first so that rect() has the laid-out size. The dialog's centre is moved onto
// the centre of the available area: with an available area of 1920 by 1040 at the origin and a 400
// by 200 dialog, the centres are (959, 519) and (199, 99), so the dialog moves to (760, 420).
void CentreOnScreen(QDialog* dialog) {
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog->adjustSize();
    if (const QScreen* screen = dialog->screen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
}

Dialog2::Dialog2(const QString& caption, const QString& message, bool withCancel, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("dialog2"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(message, this);
    text->setWordWrap(true);
    text->setMinimumWidth(320);
    layout->addWidget(text);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("(&O)OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    // done(Ok) makes exec return 1.
    connect(ok, &QPushButton::clicked, this, [this] { done(Ok); });
    buttons->addWidget(ok);
    if (withCancel) {
        auto* cancel = new QPushButton(QStringLiteral("(&C)ｷｬﾝｾﾙ"), this);
        cancel->setObjectName(QStringLiteral("cancel"));
        connect(cancel, &QPushButton::clicked, this, [this] { done(Cancel); });
        buttons->addWidget(cancel);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    CentreOnScreen(this);
}

// Any result other than Ok counts as Cancel, so closing with the window button or Escape, which
// ends the dialog with 0, also gives 2.
int Dialog2::Ask() {
    const int answer = exec();
    return answer == Ok ? Ok : Cancel;
}

QTableWidget* NewPreviewGrid(QWidget* parent) {
    auto* grid = new QTableWidget(0, 4, parent);
    QStringList headers;
    for (const char* h : kPreviewColumns)
        headers << QString::fromUtf8(h);
    grid->setHorizontalHeaderLabels(headers);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(22);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setColumnWidth(0, 160);
    for (int c = 1; c < 4; ++c)
        grid->setColumnWidth(c, 90);
    return grid;
}

// The row count is set before the items, so each setItem lands inside the table; a negative row is
// red across all four columns.
void FillPreviewGrid(QTableWidget* grid, const std::vector<PreviewRow>& rows) {
    grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < grid->rowCount(); ++r) {
        const PreviewRow& row = rows[static_cast<std::size_t>(r)];
        const auto amount = [](double v) { return QString::fromStdString(FormatMask(v, "###,###,##0")); };
        grid->setItem(r, 0, Cell(QString::fromStdString(row.account), false));
        grid->setItem(r, 1, Cell(amount(row.before), true));
        grid->setItem(r, 2, Cell(amount(row.change), true));
        grid->setItem(r, 3, Cell(amount(row.after), true));
        if (row.Negative()) {
            for (int c = 0; c < 4; ++c)
                grid->item(r, c)->setForeground(kNegative);
        }
    }
}

NaviDialog::NaviDialog(const QString& caption, const QString& message, const std::vector<PreviewRow>& rows,
                       QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("naviDialog"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(message, this));
    auto* frame = new QGroupBox(QStringLiteral("勘定残高の結果表示(千円) "), this);
    auto* inner = new QVBoxLayout(frame);
    rows_ = NewPreviewGrid(frame);
    // Only rows whose result would be negative are shown; when there are none, the grid stays
    // empty.
    std::vector<PreviewRow> negative;
    for (const PreviewRow& row : rows) {
        if (row.Negative())
            negative.push_back(row);
    }
    FillPreviewGrid(rows_, negative);
    rows_->setMinimumSize(440, 140);
    inner->addWidget(rows_);
    layout->addWidget(frame);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    CentreOnScreen(this);
}

}  // namespace dorvo::ui
