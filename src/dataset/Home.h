#pragma once
// Where Dorvo keeps its files: the application home ($DORVO_HOME, else $XDG_DATA_HOME/Dorvo,
// else ~/.local/share/Dorvo) with DataBase/SourceDb/Dorvo.qzd and DataBase/userDb/*.qzd.
#include <filesystem>
#include <optional>

namespace dorvo {

inline constexpr const char* kReferenceFileName = "Dorvo.qzd";
inline constexpr const char* kDataFileExtension = ".qzd";
// The lock file by which the desktop program keeps to one running copy per home.
inline constexpr const char* kLockFileName = "dorvo.lock";

// The home folder: `overrideHome` when given, else from the environment.
std::filesystem::path HomeFolder(const std::optional<std::filesystem::path>& overrideHome = std::nullopt);
std::filesystem::path ReferenceDbPath(const std::filesystem::path& home);
std::filesystem::path UserDbFolder(const std::filesystem::path& home);
std::filesystem::path DataFilePath(const std::filesystem::path& home, const std::string& name);

// The reference database delivered with the program: share/dorvo/SourceDb/Dorvo.qzd beside the
// program's bin folder (build tree and installation alike).
std::filesystem::path InstalledTemplatePath();

// Creates the home folders (0700) and copies the delivered reference database (by default the
// installed one) into it when it is missing. A home's reference database made by an older version
// gets the tables it lacks (the current review scheme's) with their status rows; the tables it has,
// imported ones included, stay as they are. Returns the path of the home's reference database.
std::filesystem::path PrepareHome(const std::filesystem::path& home,
                                  const std::optional<std::filesystem::path>& delivered = std::nullopt);

// Whether a running desktop program holds the home's lock file. The desktop holds it with an
// advisory lock on the open file, which goes with its process; where such locks are not to be had,
// the process whose id the file's first line names must be alive.
bool DesktopHoldsHome(const std::filesystem::path& home);

}  // namespace dorvo
