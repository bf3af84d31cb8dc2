/*
 * Ties start-up to the reference database and to message boxes. ServiceOpener returns a callable
 * that opens the tables at a given path, then loads the authorities and the current scheme into
 * the referenced objects; only a table failure yields a notice. AskWithMessageBox puts a three-way
 * question and returns the button pressed.
 */
#include "app/frame/StartServices.h"

#include <QAbstractButton>

#include "base/Prompter.h"
#include "dataset/DataMessages.h"

namespace dorvo::app {

std::function<std::optional<Notice>(const std::filesystem::path&)> ServiceOpener(
    Class経審Tables_Serach& tables, std::vector<ui::Authority>& authorities, CurrentSchemeService& current) {
    // The callable holds references: tables, authorities and current must outlive every call.
    return [&tables, &authorities, &current](const std::filesystem::path& referenceDb) -> std::optional<Notice> {
        tables.DataBaseName(referenceDb);
        if (tables.ClsInitalize() != 0) {
            std::string text = kCannotOpenDatabase;
            for (const TableProblem& p : tables.LoadProblems())
                text += "\n" + p.table + ": " + p.rule;
            return Notice{text, FailureTitle(kTitleOpenDatabase), NoticeIcon::Exclamation};
        }
        authorities = ui::LoadAuthorities(referenceDb);
        std::vector<TableProblem> problems;
        // Problems with the current scheme do not stop the opening: only the first is kept as
        // text, and the text is cleared on each call.
        current.scheme = current::OpenCurrentScheme(referenceDb, problems);
        current.problem.clear();
        if (!problems.empty())
            current.problem = "現行基準の評点テーブルを読めません（" + problems.front().table + ": " +
                              problems.front().rule + "）";
        return std::nullopt;
    };
}

QMessageBox::StandardButton AskWithMessageBox(const Notice& question) {
    QMessageBox box(QMessageBox::Information, QString::fromStdString(question.title),
                    QString::fromStdString(question.text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // A question with answers of its own shows them on the buttons.
    const QMessageBox::StandardButton answers[] = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    // Captions fill Yes, No and Cancel in order; missing ones keep the standard text and extras
    // are ignored.
    for (std::size_t i = 0; i < question.captions.size() && i < 3; ++i)
        box.button(answers[i])->setText(QString::fromStdString(question.captions[i]));
    box.setEscapeButton(QMessageBox::Cancel);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace dorvo::app
