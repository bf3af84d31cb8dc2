/*
 * Keeps the member list in memory and in its file. Loading decodes the whole file into members_.
 * Edits go through current_ and reach the list by PutHandClose or jv経審BufDelete, each followed by
 * Write, which replaces the file or removes it when the list is empty. Problems are not thrown:
 * each leaves one pending notice that TakeNotice hands out and clears.
 */
#include "scoring/JointVentureList.h"

#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <utility>

#include "scoring/JointVentureFile.h"
#include "scoring/JointVentureTexts.h"
#include "storage/FileSafety.h"
#include "storage/ReplaceFile.h"

namespace dorvo {
namespace {

constexpr mode_t kOwnerOnly = 0600;

std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    // Reads to the end of the stream; bad() tells a read error from the normal end.
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return std::nullopt;
    return bytes;
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // Year, month and day, a hyphen, then hours, minutes and seconds: 15 characters, well within
    // the buffer.
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Moves a list file that cannot be read out of the way under a name of its own
// (JvGrp.dat.damaged-<time>, with -2, -3, … when that name is taken); nothing when it cannot be
// moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    const std::string stem = file.string() + ".damaged-" + TimeStamp();
    try {
        // Tries the plain name, then -2 up to -99, and returns the first rename that succeeds. An
        // exception ends the search with nothing.
        for (int n = 1; n < 100; ++n) {
            const std::filesystem::path to = n == 1 ? stem : stem + "-" + std::to_string(n);
            if (RenameNoReplace(file, to))
                return to;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

Notice ListNotice(std::string text) {
    return Notice(std::move(text), kJvListTitle, NoticeIcon::Exclamation);
}

}  // namespace

std::filesystem::path JvListFilePath(const std::filesystem::path& home) {
    return home / kJvListFileName;
}

int ClassJV経審::jv経審Initalize() {
    members_.clear();
    std::error_code ec;
    // The list is cleared first, so any failed load leaves it empty. A missing file gives -1 with
    // no notice. If the existence check itself errors, loading goes on, and a read failure is then
    // handled as a damaged file.
    if (!std::filesystem::exists(file_, ec) && !ec)
        return -1;
    const auto bytes = ReadWhole(file_);
    auto decoded = bytes ? DecodeJvList(*bytes) : std::nullopt;
    if (decoded) {
        members_ = std::move(*decoded);
        return GetBufCount();
    }
    if (const auto moved = MoveAside(file_)) {
        notice_ = ListNotice(kJvListDamaged + moved->string());
    } else {
        // The damaged file stays where it is: the list is not written over it.
        damagedInPlace_ = true;
        notice_ = ListNotice(kJvListDamaged + file_.string());
    }
    return -1;
}

bool ClassJV経審::GetHandOpen(int i) {
    if (i < 0 || i > GetBufCount())
        return false;
    current_ = members_[static_cast<std::size_t>(i)];
    return true;
}

int ClassJV経審::PutHandClose() {
    // Replaces the member with the same name rather than adding a second one, so this method never
    // adds a duplicate 企業名.
    if (const auto i = RcDoubleCheck(current_.企業名))
        members_[static_cast<std::size_t>(*i)] = current_;
    else
        members_.push_back(current_);
    Write();
    return GetBufCount();
}

std::optional<int> ClassJV経審::RcDoubleCheck(const std::string& name) const {
    for (std::size_t i = 0; i < members_.size(); ++i) {
        if (members_[i].企業名 == name)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

bool ClassJV経審::jv経審BufDelete(int i) {
    if (i < 0 || i > GetBufCount())
        return false;
    members_.erase(members_.begin() + i);
    Write();
    return true;
}

void ClassJV経審::jv経審BufClose() {
    Write();
}

std::optional<Notice> ClassJV経審::TakeNotice() {
    return std::exchange(notice_, std::nullopt);
}

bool ClassJV経審::SetPut工種Open(const std::string& name) {
    return Get工種Open(Search工種num(name));
}

bool ClassJV経審::Get工種Open(int i) {
    // The bound keeps Block() inside the 33-element blocks array.
    if (i < 0 || i >= kJvBlockCount)
        return false;
    block_ = i;
    return true;
}

void ClassJV経審::Write() {
    std::optional<std::string> failed;
    // Once a damaged file could not be moved, every write reports the file's path and leaves the
    // file untouched.
    if (damagedInPlace_) {
        failed = file_.string();
    } else if (members_.empty()) {
        std::error_code ec;
        // Removing a file that does not exist sets no error, so emptying a list that has no file
        // reports nothing.
        std::filesystem::remove(file_, ec);
        if (ec)
            failed = file_.string() + ": " + ec.message();
    } else {
        // The returned text, if any, becomes the notice; members_ stays as it is either way.
        failed = WriteFileReplacing(file_, EncodeJvList(members_), kOwnerOnly);
    }
    if (failed)
        notice_ = ListNotice(kJvListNotWritten + *failed);
}

}  // namespace dorvo
