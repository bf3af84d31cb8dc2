/*
 * Creates a data file from a JSON text and dumps one back as JSON. Import checks the name, reads
 * the text and refuses an existing target before anything is written. It then fills a temporary
 * copy of the reference database and moves it into place only after the import succeeded. Until
 * that move, the TemporaryFile guard deletes the copy on any return or exception. Export opens an
 * existing data file read-only and writes the dump to the output stream.
 */
#include "cli/JsonCommands.h"
#include "cli/InputText.h"

#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "dataset/Home.h"
#include "exchange/InputError.h"
#include "exchange/JsonDump.h"
#include "storage/Database.h"
#include "storage/DbError.h"
#include "storage/FileSafety.h"

namespace dorvo::cli {
namespace {

// Removes the temporary file unless it was published.
struct TemporaryFile {
    std::filesystem::path path;
    // An empty path means the file was published (or there never was one), so nothing is removed.
    ~TemporaryFile() {
        if (!path.empty()) {
            // The error code swallows removal failures, so the destructor never throws while an
            // exception is unwinding.
            std::error_code ec;
            std::filesystem::remove(path, ec);
            // The companion file with "-journal" appended is removed too, so a failed import
            // leaves no trace beside the data files.
            std::filesystem::remove(path.string() + "-journal", ec);
        }
    }
};

}  // namespace

int ImportJsonCommand(CliContext& ctx) {
    if (ctx.args.size() != 2) {
        ctx.err << "usage: dorvo-cli [--home DIR] import-json NAME FILE\n";
        return kBadInput;
    }
    const std::string& name = ctx.args[0];
    const std::string& file = ctx.args[1];
    if (!IsPlainFileName(name)) {
        ctx.err << "\"" << name << "\" cannot be a data-file name (no \"/\", \"\\\", control characters, "
                << "\".\" or \"..\", \"NoName\", trailing \".\"; at most 200 bytes)\n";
        return kBadInput;
    }
    const auto input = ReadInputText(ctx.in, file);
    if (!input) {
        ctx.err << file << ": cannot read the file\n";
        return kBadInput;
    }
    const std::string& text = *input;
    const auto reference = PrepareHome(ctx.home);
    const auto target = DataFilePath(ctx.home, name);
    // This early check avoids copying the reference database for a name that is taken; the rename
    // below still guards against a file appearing in between.
    if (std::filesystem::exists(target)) {
        ctx.err << target.string() << ": the data file exists already\n";
        return kBadInput;
    }
    // The copy lives in the user database folder, beside the target, before it is renamed into
    // place.
    TemporaryFile tmp{CopyToTemporary(reference, UserDbFolder(ctx.home))};
    try {
        auto db = Database::Open(tmp.path, OpenMode::ReadWrite);
        ImportCompanyData(db, text);
    } catch (const InputError& e) {
        ctx.err << (file == "-" ? std::string("<stdin>") : file) << ": " << e.what() << "\n";
        return kBadInput;
    }
    // The rename never overwrites, so a data file created by someone else since the check above
    // survives and this import fails instead.
    if (!RenameNoReplace(tmp.path, target)) {
        ctx.err << target.string() << ": the data file exists already\n";
        return kBadInput;
    }
    // Clearing the path keeps the published file from being deleted by the guard.
    tmp.path.clear();
    ctx.out << "{\"created\": \"" << target.string() << "\"}\n";
    return kOk;
}

int ExportJsonCommand(CliContext& ctx) {
    if (ctx.args.size() != 1) {
        ctx.err << "usage: dorvo-cli [--home DIR] export-json NAME\n";
        return kBadInput;
    }
    const auto path = DataFilePath(ctx.home, ctx.args[0]);
    // The path is built before the name is checked, so the message names a path even for a name
    // that is not allowed.
    if (!IsPlainFileName(ctx.args[0]) || !std::filesystem::exists(path)) {
        ctx.err << path.string() << ": no such data file\n";
        return kBadInput;
    }
    auto db = Database::Open(path, OpenMode::ReadOnly);
    ctx.out << ExportCompanyData(db);
    return kOk;
}

}  // namespace dorvo::cli
