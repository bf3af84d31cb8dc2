#pragma once
// The desktop program on a temporary home holding the sample company, for the GUI tests and the
// screenshots: messages are recorded instead of shown, questions answered from a list.
#include <QMessageBox>
#include <deque>
#include <memory>
#include <vector>

#include "app/frame/Desktop.h"
#include "app/frame/FrameMenus.h"
#include "support/TempFolder.h"

class QTreeWidgetItem;

namespace dorvo::ui {
class SheetView;
}

namespace dorvo::test {

class RecordingPrompter : public Prompter {
  public:
    void Show(const Notice& notice) override { shown.push_back(notice); }
    bool Confirm(const Notice& notice) override {
        shown.push_back(notice);
        if (confirmations.empty())
            return true;
        const bool answer = confirmations.front();
        confirmations.pop_front();
        return answer;
    }
    std::vector<Notice> shown;
    // Answers to the OK / Cancel questions, in order (OK when the list is empty).
    std::deque<bool> confirmations;
};

// Types into a cell of a grid through its editor and presses Enter, as the user does; Japanese
// text arrives from the input method. False when no editor opened.
bool TypeIntoGrid(ui::SheetView* view, int row, int column, const QString& text);

class DesktopHarness {
  public:
    // A home with the sample company as its only data file, or with no data file at all.
    explicit DesktopHarness(bool withSample = true);
    ~DesktopHarness();

    // Starts the program on the home (the frame 1280×800, shown); a stop fails the caller's check.
    bool Start();
    // Ends the program (closing its frame) and starts it again on the same home.
    bool Restart();
    void Stop();

    app::Desktop& Desktop() { return *desktop_; }
    app::MainWindow& Frame() { return desktop_->Frame(); }
    app::FrameController& Controller() { return desktop_->Controller(); }
    ui::DataEntryWindow* Sheets() { return desktop_->Controller().Sheets(); }
    // The explorer item whose text is `text` (the first one found).
    QTreeWidgetItem* Node(const QString& text);
    // Double-clicks an explorer item, as the user does.
    void DoubleClick(QTreeWidgetItem* item);
    // Chooses a menu item or toolbar button of the frame; a disabled one fails the caller's check.
    void Trigger(app::FrameItem item);
    // Opens a dataset of the sample's newest period (48期): its real data or a simulation, by the
    // text of its node.
    void Open(const char* node);

    const std::filesystem::path& Home() const { return home_.Path(); }
    RecordingPrompter prompter;
    // Answers to the Yes / No / Cancel questions, in order (No when the list is empty), and the
    // questions asked.
    std::deque<QMessageBox::StandardButton> answers;
    std::vector<Notice> questions;

  private:
    TempFolder home_;
    std::unique_ptr<app::Desktop> desktop_;
};

}  // namespace dorvo::test
