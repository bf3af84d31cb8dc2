/*
 * Derives all paths from one home folder: the reference database, the user data folder and each
 * data file. PrepareHome creates the folders owner-only. It then either seeds the reference
 * database from the installed template or copies in the template's tables it lacks.
 * DesktopHoldsHome checks the home's lock file, first by trying a shared flock and then by looking
 * at the process id written in the file.
 */
#include "dataset/Home.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "storage/Database.h"
#include "storage/DbError.h"
#include "storage/FileSafety.h"
#include "storage/Schema.h"
#include "storage/TableCopy.h"

namespace dorvo {
namespace {

std::filesystem::path Absolute(const std::filesystem::path& p) {
    // lexically_normal drops "." and ".." segments, so one folder reached two ways yields the same
    // path.
    return std::filesystem::absolute(p).lexically_normal();
}

void MakeFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // An existing folder is not an error; any other failure is thrown as a DbError naming the
    // folder.
    std::filesystem::create_directories(folder, ec);
    if (ec)
        throw DbError(folder.string() + ": " + ec.message());
}

}  // namespace

std::filesystem::path HomeFolder(const std::optional<std::filesystem::path>& overrideHome) {
    // Order of precedence: the explicit override, then DORVO_HOME, then XDG_DATA_HOME/Dorvo, then
    // HOME/.local/share/Dorvo; empty values are skipped. Without HOME the folder sits under the
    // current directory.
    if (overrideHome && !overrideHome->empty())
        return Absolute(*overrideHome);
    if (const char* home = std::getenv("DORVO_HOME"); home && *home)
        return Absolute(home);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return Absolute(std::filesystem::path(xdg) / "Dorvo");
    const char* user = std::getenv("HOME");
    return Absolute(std::filesystem::path(user && *user ? user : ".") / ".local" / "share" / "Dorvo");
}

std::filesystem::path ReferenceDbPath(const std::filesystem::path& home) {
    return home / "DataBase" / "SourceDb" / kReferenceFileName;
}

std::filesystem::path UserDbFolder(const std::filesystem::path& home) {
    return home / "DataBase" / "userDb";
}

std::filesystem::path DataFilePath(const std::filesystem::path& home, const std::string& name) {
    return UserDbFolder(home) / (name + kDataFileExtension);
}

std::filesystem::path InstalledTemplatePath() {
    std::error_code ec;
    // The program's own path comes from /proc/self/exe, which works only on Linux. The template is
    // looked for two levels up, so a program in prefix/bin finds it under
    // prefix/share/dorvo/SourceDb.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        throw DbError("cannot find the program's own folder: " + ec.message());
    return exe.parent_path().parent_path() / "share" / "dorvo" / "SourceDb" / kReferenceFileName;
}

namespace {

// Copies the tables of `delivered` that `ref` lacks, with their status rows, in one transaction.
void AddMissingReferenceTables(const std::filesystem::path& ref, const std::filesystem::path& delivered) {
    std::vector<std::string> missing;
    {
        // Both connections are read-only and close at the end of this block, before the write
        // connection opens. Table names are compared exactly, with case counting.
        auto source = Database::Open(delivered, OpenMode::ReadOnly);
        auto target = Database::Open(ref, OpenMode::ReadOnly);
        const auto have = target.TableNames();
        for (const auto& name : source.TableNames()) {
            if (std::find(have.begin(), have.end(), name) == have.end())
                missing.push_back(name);
        }
    }
    if (missing.empty())
        return;
    auto db = Database::Open(ref, OpenMode::ReadWrite);
    // Attached before the transaction begins.
    Attachment source(db, delivered, "delivered");
    Transaction t(db);
    for (const auto& name : missing)
        CopyTableFromAttached(db, source.Alias(), name);
    // The status of the tables added, unless the status table itself was among them.
    if (std::find(missing.begin(), missing.end(), kReferenceStatusTable) == missing.end() &&
        db.HasTable(kReferenceStatusTable, source.Alias())) {
        const std::string insert = std::string("INSERT INTO main.") + kReferenceStatusTable + " SELECT * FROM " +
                                   source.Alias() + "." + kReferenceStatusTable + " WHERE table_name = ?";
        for (const auto& name : missing) {
            auto st = db.Prepare(insert);
            st.Bind(1, Value{name});
            st.Step();
        }
    }
    t.Commit();
}

}  // namespace

std::filesystem::path PrepareHome(const std::filesystem::path& home,
                                  const std::optional<std::filesystem::path>& deliveredOverride) {
    // A umask of 077 makes the new folders owner-only; the old mask is restored on both the
    // failure and the success path.
    const mode_t old = ::umask(077);
    try {
        MakeFolder(ReferenceDbPath(home).parent_path());
        MakeFolder(UserDbFolder(home));
    } catch (...) {
        ::umask(old);
        throw;
    }
    ::umask(old);
    const auto ref = ReferenceDbPath(home);
    const auto delivered = deliveredOverride ? *deliveredOverride : InstalledTemplatePath();
    // Without a reference database the whole template is copied in. With one, only tables missing
    // from it are added, and nothing happens when the template is absent.
    if (!std::filesystem::exists(ref)) {
        if (!std::filesystem::exists(delivered)) {
            throw DbError("the reference database is missing: " + delivered.string());
        }
        CopyFileOwnerOnly(delivered, ref);
    } else if (std::filesystem::exists(delivered)) {
        AddMissingReferenceTables(ref, delivered);
    }
    return ref;
}

namespace {

bool ProcessNamedInLockIsAlive(const std::filesystem::path& lock) {
    std::ifstream in(lock);
    long pid = 0;
    if (!(in >> pid) || pid <= 0)
        return false;
    // Signal 0 only tests whether the process exists; EPERM means it exists but belongs to another
    // user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

bool DesktopHoldsHome(const std::filesystem::path& home) {
    const std::filesystem::path lock = home / kLockFileName;
    const int fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    // Without a lock file no desktop holds the home.
    if (fd < 0)
        return false;
    // A shared lock is refused while the desktop holds its exclusive one; taken, it is let go at once.
    const int rc = ::flock(fd, LOCK_SH | LOCK_NB);
    // errno is kept before close, which could overwrite it.
    const int error = errno;
    ::close(fd);
    if (rc == 0)
        return false;
    if (error == EWOULDBLOCK)
        return true;
    // When flock fails for another reason, the process id written in the lock file decides.
    return ProcessNamedInLockIsAlive(lock);
}

}  // namespace dorvo
