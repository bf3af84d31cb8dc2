/*
 * A frameless, fixed-size start window with the title and subtitle above the update notice and the
 * progress bar, the last two hidden until SetProgress is first called.
 */
#include "app/frame/SplashWindow.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "app/frame/FrameTexts.h"

namespace dorvo::app {

SplashWindow::SplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("splash"));
    setFixedSize(420, 200);
    setStyleSheet(QStringLiteral("QWidget#splash { background: white; border: 1px solid gray; }"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QString::fromUtf8(kApplicationTitle), this);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 28pt; font-weight: bold; color: #1d4f91;"));
    auto* subtitle = new QLabel(QStringLiteral("経営事項審査　シミュレーション"), this);
    subtitle->setAlignment(Qt::AlignCenter);
    notice_ = new QLabel(QStringLiteral("データベースの更新中です・・・・"), this);
    progress_ = new QProgressBar(this);
    // A percent range, so SetProgress passes its value straight through.
    progress_->setRange(0, 100);
    layout->addWidget(title);
    layout->addWidget(subtitle);
    layout->addWidget(notice_);
    layout->addWidget(progress_);
    notice_->hide();
    progress_->hide();
}

void SplashWindow::SetProgress(int percent) {
    notice_->show();
    progress_->show();
    progress_->setValue(percent);
    // Paints now and runs pending non-input events, so the bar advances while the caller's long
    // update blocks the event loop; user input stays queued.
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace dorvo::app
