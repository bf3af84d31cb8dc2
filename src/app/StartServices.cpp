#include "app/StartServices.h"

#include "base/Prompter.h"
#include "dataset/DataMessages.h"

namespace dorvo::app {

std::function<std::optional<Notice>(const std::filesystem::path&)> ServiceOpener(
    Class経審Tables_Serach& tables, std::vector<ui::Authority>& authorities) {
    return [&tables, &authorities](const std::filesystem::path& referenceDb) -> std::optional<Notice> {
        tables.DataBaseName(referenceDb);
        if (tables.ClsInitalize() != 0) {
            std::string text = kCannotOpenDatabase;
            for (const TableProblem& p : tables.LoadProblems())
                text += "\n" + p.table + ": " + p.rule;
            return Notice{text, FailureTitle(kTitleOpenDatabase), NoticeIcon::Exclamation};
        }
        authorities = ui::LoadAuthorities(referenceDb);
        return std::nullopt;
    };
}

QMessageBox::StandardButton AskWithMessageBox(const Notice& question) {
    QMessageBox box(QMessageBox::Information, QString::fromStdString(question.title),
                    QString::fromStdString(question.text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace dorvo::app
