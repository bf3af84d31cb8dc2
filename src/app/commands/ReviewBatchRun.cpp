/*
 * Reviews the last period of each given file on a worker QThread made by Start, collecting one
 * OverviewRow per file that TakeRows hands over after Finished. cancel_ is shared between the GUI
 * thread (Cancel, destructor) and the worker loop; thread_ is cleared in the finished slot, so
 * Running turns false only once that slot has run.
 */
#include "app/commands/ReviewBatchRun.h"

#include <QThread>
#include <chrono>

#include "scoring/LastPeriodReview.h"

namespace dorvo::app {
namespace {

constexpr auto kProgressEvery = std::chrono::milliseconds(50);

}  // namespace

ReviewBatchRun::ReviewBatchRun(std::vector<std::filesystem::path> files, const Class経審Tables_Serach& tables,
                               const ReviewOptions& options, QObject* parent)
    : QObject(parent), files_(std::move(files)), tables_(tables), options_(options) {}

ReviewBatchRun::~ReviewBatchRun() {
    // Setting the flag and waiting keeps Run from touching members after they are destroyed.
    if (thread_) {
        cancel_ = true;
        thread_->wait();
    }
}

void ReviewBatchRun::Start() {
    // A second Start while a run is going does nothing.
    if (thread_)
        return;
    cancel_ = false;
    thread_ = QThread::create([this] { Run(); });
    connect(thread_, &QThread::finished, this, [this] {
        thread_->deleteLater();
        thread_ = nullptr;
        emit Finished(cancel_.load());
    });
    thread_->start();
}

void ReviewBatchRun::Cancel() {
    cancel_ = true;
}

bool ReviewBatchRun::Running() const {
    return thread_ != nullptr;
}

void ReviewBatchRun::Run() {
    const int total = Total();
    // Starting the clock one interval back announces the first file at once.
    auto last = std::chrono::steady_clock::now() - kProgressEvery;
    rows_.reserve(files_.size());
    // The flag is checked before each file, so the file under review is finished and the rows hold
    // only files reviewed.
    for (int n = 0; n < total && !cancel_; ++n) {
        const std::filesystem::path& path = files_[static_cast<std::size_t>(n)];
        const std::string name = path.stem().string();
        const auto now = std::chrono::steady_clock::now();
        if (now - last >= kProgressEvery) {
            last = now;
            emit Progress(n, total, QString::fromStdString(name));
        }
        ui::OverviewRow row;
        row.line.file = name;
        try {
            DatasetSelection selection;
            row.line.review = ReviewLastPeriod(path, tables_, options_, selection);
            row.dataset = selection.Title();
        } catch (const std::exception& e) {
            row.line.error = e.what();
        }
        rows_.push_back(std::move(row));
    }
    // The closing total/total progress comes only from a run that was not cancelled.
    if (!cancel_)
        emit Progress(total, total, QString());
}

}  // namespace dorvo::app
