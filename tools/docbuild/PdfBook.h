#pragma once
// A document of Markdown text and pictures written as an A4 portrait PDF with the IPA fonts the
// reports use: the title and a table of contents first, every chapter on a new page, pictures
// scaled to the page, tables ruled, the page number at the foot of every page.
#include <QString>
#include <filesystem>
#include <vector>

namespace dorvo::docbuild {

struct Book {
    QString title;
    QString markdown;                             // with the directives filled in
    std::vector<std::filesystem::path> pictures;  // linked by PictureName
};

// Throws std::runtime_error when the file cannot be written or a picture cannot be read.
// Returns the number of pages written.
int WriteBookPdf(const Book& book, const QString& path);

}  // namespace dorvo::docbuild
