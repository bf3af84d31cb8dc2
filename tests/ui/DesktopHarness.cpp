/*
 * Builds a temporary home for the desktop program, starts and stops the program on that home, and
 * drives its explorer, menus and grid cells with simulated mouse and key events. The constructor
 * prepares DataBase/userDb, optionally with the sample company, before any Start. Start connects
 * the harness's prompter and a question callback that records each Yes / No / Cancel question and
 * answers it from `answers`. Stop closes the frame before the program is destroyed, and the
 * destructor calls Stop.
 */
#include "DesktopHarness.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QTreeWidget>

#include "app/frame/ExplorerPane.h"
#include "ui/grid/SheetView.h"
#include "support/SampleCompany.h"

namespace dorvo::test {

bool TypeIntoGrid(ui::SheetView* view, int row, int column, const QString& text) {
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row, column));
    // F2 opens the editor on the current cell. If focus is still on the view afterwards, no editor
    // opened and the function returns false.
    QTest::keyClick(view, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    if (!editor || editor == view)
        return false;
    // Text whose Latin-1 and UTF-8 bytes are equal, such as "900000", is typed key by key. Any
    // other text, such as Japanese, is committed in one input-method event, the way an IME commits
    // it.
    if (text.toLatin1() == text.toUtf8()) {
        QTest::keyClicks(editor, text);
    } else {
        QInputMethodEvent typed;
        typed.setCommitString(text);
        QApplication::sendEvent(editor, &typed);
    }
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the editor's text is committed once the key has been handled
    return true;
}

DesktopHarness::DesktopHarness(bool withSample) {
    std::filesystem::create_directories(home_.Path() / "DataBase" / "userDb");
    if (withSample)
        MakeSampleCompany(home_.Path() / "DataBase" / "userDb");
}

DesktopHarness::~DesktopHarness() {
    Stop();
}

bool DesktopHarness::Start() {
    // Each question is recorded before it is answered, so tests can count the questions asked.
    // Answers are taken from the front of the queue, and an empty queue answers No.
    desktop_ = std::make_unique<app::Desktop>(home_.Path(), prompter, [this](const Notice& question) {
        questions.push_back(question);
        if (answers.empty())
            return QMessageBox::No;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    });
    // A result that tests true is the notice the program stopped with; the second-copy test reads
    // one. The harness turns it into false.
    if (desktop_->Start("2024/01/05"))
        return false;
    Frame().setGeometry(0, 0, 1280, 800);
    Frame().show();
    // Clicks placed at item rectangles only land once the window is really exposed.
    return QTest::qWaitForWindowExposed(&Frame());
}

void DesktopHarness::Stop() {
    // With nothing running there is nothing to close, so Stop can run from Restart and then again
    // from the destructor.
    if (!desktop_)
        return;
    // Closing first lets the frame ask about unsaved edits (answered from `answers`) while the
    // program still exists.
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
    // MatchRecursive also searches the children of collapsed items. The first match in tree order
    // is returned.
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

void DesktopHarness::Trigger(app::FrameItem item) {
    QAction* action = Frame().Menus()->Action(item);
    // On failure QVERIFY2 returns from Trigger, so a disabled action is never triggered. The
    // action's text becomes the failure message.
    QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    action->trigger();
}

void DesktopHarness::DoubleClick(QTreeWidgetItem* item) {
    QTreeWidget* tree = Frame().Explorer()->Tree();
    // The item is scrolled into view first, so its centre lies inside the viewport.
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

void DesktopHarness::Open(const char* node) {
    // Children of a collapsed node have no visual rectangle, so the period is expanded before one
    // of its entries is double-clicked.
    Node(QStringLiteral("48期 実データ"))->setExpanded(true);
    DoubleClick(Node(QString::fromUtf8(node)));
}

}  // namespace dorvo::test
