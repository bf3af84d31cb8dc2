// Builds one document of the Doc folder from its Markdown sources.
// Usage: dorvo-docbuild --title TEXT --pictures DIR --reference-db FILE [--data NAME=FILE.json]...
//                       --out FILE.pdf SOURCE.md...
// The data files are dorvo-cli's answers for the sample company (review, tax, ...), the pictures
// those of the screenshots program; the sources are read in the order given.
#include <QGuiApplication>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "PdfBook.h"
#include "ScoreTableText.h"
#include "SourceText.h"

namespace {

// Reads in binary so the bytes, UTF-8 text included, reach the caller unchanged.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Arguments {
    std::string title, out;
    std::filesystem::path pictures, referenceDb;
    std::vector<std::pair<std::string, std::filesystem::path>> data;
    std::vector<std::filesystem::path> sources;
};

// Any argument that is not a known option is taken as a source, in order. A repeated option
// overwrites the earlier value, except --data, which adds another entry. --pictures is not checked
// for emptiness.
Arguments Parse(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Consumes the next argument as the value by advancing i, so the loop skips it.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--title") {
            a.title = value();
        } else if (arg == "--pictures") {
            a.pictures = value();
        } else if (arg == "--reference-db") {
            a.referenceDb = value();
        } else if (arg == "--out") {
            a.out = value();
        } else if (arg == "--data") {
            const std::string v = value();
            const auto eq = v.find('=');
            if (eq == std::string::npos)
                throw std::invalid_argument("--data needs NAME=FILE");
            // Splits at the first '=', so a file path may itself contain '='.
            a.data.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else {
            a.sources.emplace_back(arg);
        }
    }
    if (a.title.empty() || a.out.empty() || a.sources.empty() || a.referenceDb.empty())
        throw std::invalid_argument(
            "usage: dorvo-docbuild --title TEXT --pictures DIR --reference-db FILE [--data NAME=FILE]... "
            "--out FILE.pdf SOURCE.md...");
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    // The platform has to be chosen before QGuiApplication is constructed. Offscreen lets the tool
    // run without a display unless the caller set a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    using namespace dorvo::docbuild;
    try {
        const Arguments args = Parse(argc, argv);
        dorvo::Database reference =
            dorvo::Database::Open(std::filesystem::absolute(args.referenceDb), dorvo::OpenMode::ReadOnly);
        SourceInputs inputs;
        inputs.pictures = args.pictures;
        // A repeated data name replaces the earlier file's JSON.
        for (const auto& [name, file] : args.data)
            inputs.data[name] = nlohmann::json::parse(ReadFile(file));
        // Captures the open database by reference. It stays valid because every expansion runs
        // inside this try block.
        inputs.scoreTable = [&](const std::string& table, int groups) {
            return ScoreTableMarkdown(reference, table, groups);
        };
        Book book;
        book.title = QString::fromStdString(args.title);
        std::string markdown;
        // Pictures accumulate across all sources, so 図 numbers continue from one file to the next.
        // The extra newline leaves a blank line between files, which ends any paragraph, so no
        // soft-break joining crosses from one file to the next.
        for (const auto& source : args.sources)
            markdown +=
                ExpandSource(ReadFile(source), inputs, source.filename().string(), book.pictures) + "\n";
        book.markdown = QString::fromStdString(JoinSoftBreaks(markdown));
        const int pages = WriteBookPdf(book, QString::fromStdString(args.out));
        std::cout << args.out << ": " << pages << " pages, " << book.pictures.size() << " pictures\n";
    } catch (const std::invalid_argument& e) {
        std::cerr << "dorvo-docbuild: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "dorvo-docbuild: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
