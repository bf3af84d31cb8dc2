#include "DesktopHarness.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include "app/ExplorerPane.h"
#include "support/SampleCompany.h"

namespace dorvo::test {

DesktopHarness::DesktopHarness(bool withSample) {
    std::filesystem::create_directories(home_.Path() / "DataBase" / "userDb");
    if (withSample)
        MakeSampleCompany(home_.Path() / "DataBase" / "userDb");
}

DesktopHarness::~DesktopHarness() {
    Stop();
}

bool DesktopHarness::Start() {
    desktop_ = std::make_unique<app::Desktop>(home_.Path(), prompter, [this](const Notice& question) {
        questions.push_back(question);
        if (answers.empty())
            return QMessageBox::No;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    });
    if (desktop_->Start("2024/01/05"))
        return false;
    Frame().setGeometry(0, 0, 1280, 800);
    Frame().show();
    return QTest::qWaitForWindowExposed(&Frame());
}

void DesktopHarness::Stop() {
    if (!desktop_)
        return;
    Frame().close();
    desktop_.reset();
    QApplication::processEvents();
}

bool DesktopHarness::Restart() {
    Stop();
    return Start();
}

QTreeWidgetItem* DesktopHarness::Node(const QString& text) {
    QTreeWidget* tree = Frame().Explorer()->Tree();
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

void DesktopHarness::DoubleClick(QTreeWidgetItem* item) {
    QTreeWidget* tree = Frame().Explorer()->Tree();
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

void DesktopHarness::Open(const char* node) {
    Node(QStringLiteral("48期 実データ"))->setExpanded(true);
    DoubleClick(Node(QString::fromUtf8(node)));
}

}  // namespace dorvo::test
