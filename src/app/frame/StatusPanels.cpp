/*
 * Builds four sunken labels as permanent status-bar widgets: panel 1 takes the spare width
 * (stretch 1) and panels 2 to 4 get minimum widths of 160, 90 and 200 pixels. One single-shot
 * timer clears panel 1: ShowMessage restarts it, so a newer message gets the full three seconds,
 * and ShowProgress stops it, so a progress row is not wiped part-way. Text takes panel numbers 1
 * to 4 and returns an empty string for any other number.
 */
#include "app/frame/StatusPanels.h"

#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include "app/frame/FrameTexts.h"

namespace dorvo::app {

StatusPanels::StatusPanels(QStatusBar* bar) : QObject(bar) {
    static const int kWidths[4] = {0, 160, 90, 200};
    for (int i = 0; i < 4; ++i) {
        panels_[i] = new QLabel(bar);
        panels_[i]->setObjectName(QStringLiteral("statusPanel%1").arg(i + 1));
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        if (kWidths[i] > 0)
            panels_[i]->setMinimumWidth(kWidths[i]);
        bar->addPermanentWidget(panels_[i], i == 0 ? 1 : 0);
    }
    clear_ = new QTimer(this);
    clear_->setSingleShot(true);
    // Each start restarts the full interval, so two messages a second apart leave the second one
    // up for three seconds.
    clear_->setInterval(kMessageMilliseconds);
    connect(clear_, &QTimer::timeout, panels_[0], &QLabel::clear);
}

void StatusPanels::ShowMessage(const QString& text) {
    panels_[0]->setText(text);
    clear_->start();
}

void StatusPanels::ShowProgress(int k, int n) {
    clear_->stop();
    panels_[0]->setText(QString::fromStdString(ProgressBlocks(k, n)));
    // repaint draws at once instead of waiting for the event loop, so the row updates even while
    // the caller keeps working without returning to it.
    panels_[0]->repaint();
}

void StatusPanels::SetDataset(const QString& file, const QString& period, const QString& title) {
    panels_[1]->setText(file);
    panels_[2]->setText(period);
    panels_[3]->setText(title);
}

QString StatusPanels::Text(int panel) const {
    return panel >= 1 && panel <= 4 ? panels_[panel - 1]->text() : QString();
}

}  // namespace dorvo::app
