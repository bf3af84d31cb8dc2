/*
 * Shows the core's notices as modal message boxes on the given parent. A notice with emphasised
 * parts becomes rich text through NoticeHtml; others stay plain. Confirm picks Ok/Cancel or Yes/No
 * from the notice's buttons and is true only for the affirmative one.
 */
#include "app/frame/MessageBoxPrompter.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace dorvo::app {
namespace {

QMessageBox::Icon IconOf(NoticeIcon icon) {
    switch (icon) {
        case NoticeIcon::Information:
            return QMessageBox::Information;
        case NoticeIcon::Critical:
            return QMessageBox::Critical;
        case NoticeIcon::Exclamation:
            return QMessageBox::Warning;
    }
    // Reached only for a value outside the named cases; it falls back to a warning.
    return QMessageBox::Warning;
}

// Plain text unless some of it is to stand out.
void SetText(QMessageBox& box, const Notice& notice) {
    if (notice.emphasised.empty()) {
        box.setText(QString::fromStdString(notice.text));
        return;
    }
    box.setTextFormat(Qt::RichText);
    box.setText(NoticeHtml(notice));
}

}  // namespace

QString NoticeHtml(const Notice& notice) {
    const QString text = QString::fromStdString(notice.text);
    QString html;
    for (qsizetype i = 0; i < text.size();) {
        // The longest emphasised part that starts here, if any.
        QString part;
        for (const std::string& p : notice.emphasised) {
            const QString candidate = QString::fromStdString(p);
            // The longest match wins: with parts "ab" and "abc" at "abcd", "abc" turns red and "d"
            // follows plain. An empty part never matches, as it is not longer than the empty
            // start.
            if (candidate.size() > part.size() && text.mid(i, candidate.size()) == candidate)
                part = candidate;
        }
        if (!part.isEmpty()) {
            // The part is escaped as well, so markup characters inside it show literally.
            html += QStringLiteral("<span style=\"color:red\">%1</span>").arg(part.toHtmlEscaped());
            i += part.size();
            continue;
        }
        const QChar c = text.at(i++);
        if (c == QLatin1Char('\n'))
            html += QStringLiteral("<br>");
        else if (c == QLatin1Char('\t'))
            html += QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
        else
            html += QString(c).toHtmlEscaped();
    }
    return html;
}

void MessageBoxPrompter::Show(const Notice& notice) {
    QMessageBox box(IconOf(notice.icon), QString::fromStdString(notice.title), QString(), QMessageBox::Ok, parent_);
    SetText(box, notice);
    box.exec();
}

bool MessageBoxPrompter::Confirm(const Notice& notice) {
    const bool ok = notice.buttons == NoticeButtons::OkCancel;
    const QMessageBox::StandardButton go = ok ? QMessageBox::Ok : QMessageBox::Yes;
    QMessageBox box(IconOf(notice.icon), QString::fromStdString(notice.title), QString(),
                    ok ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Yes | QMessageBox::No, parent_);
    SetText(box, notice);
    // The question's own captions, the one that goes on first.
    if (notice.captions.size() >= 2) {
        // Captions take effect only as a pair: the first goes on Ok or Yes, the second on Cancel
        // or No; a single caption is ignored.
        box.button(go)->setText(QString::fromStdString(notice.captions[0]));
        box.button(ok ? QMessageBox::Cancel : QMessageBox::No)->setText(QString::fromStdString(notice.captions[1]));
    }
    // Any answer but the affirmative button, closing the box included, gives false.
    return box.exec() == go;
}

}  // namespace dorvo::app
