#pragma once
// The batch review of the overview, off the GUI thread: the last period of every data file given,
// each as the batch review of the command line takes it, on a copy of the score-table store (a
// store keeps lookup state). Progress is announced at most every 50 ms; a cancel stops before the
// next file. The rows are handed over when the run ends.
#include <QObject>
#include <atomic>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/ReviewOptions.h"
#include "scoring/ScoreTables.h"
#include "ui/windows/OverviewWindow.h"

class QThread;

namespace dorvo::app {

class ReviewBatchRun : public QObject {
    Q_OBJECT
  public:
    ReviewBatchRun(std::vector<std::filesystem::path> files, const Class経審Tables_Serach& tables,
                   const ReviewOptions& options, QObject* parent = nullptr);
    // A run still going is cancelled and waited for.
    ~ReviewBatchRun() override;

    void Start();
    void Cancel();
    bool Running() const;
    int Total() const { return static_cast<int>(files_.size()); }
    // After Finished: the rows of the files reviewed, in the order given.
    std::vector<ui::OverviewRow> TakeRows() { return std::move(rows_); }

  signals:
    void Progress(int done, int total, const QString& name);
    void Finished(bool cancelled);

  private:
    void Run();

    std::vector<std::filesystem::path> files_;
    Class経審Tables_Serach tables_;
    ReviewOptions options_;
    std::vector<ui::OverviewRow> rows_;
    std::atomic<bool> cancel_{false};
    QThread* thread_ = nullptr;
};

}  // namespace dorvo::app
