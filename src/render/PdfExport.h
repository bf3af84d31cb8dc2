#pragma once
// Reports as PDF: every page of a document on a sheet of the chosen paper, the design page
// fitted into it and centred, the IPA fonts embedded.
#include <filesystem>
#include <string>

#include "reports/Page.h"

namespace dorvo::render {

// B4 is JIS B4 (257 × 364 mm); every sheet is landscape.
enum class Paper { B4, A4, A3 };

// Width and height of the landscape sheet in millimetres.
void PaperSize(Paper paper, double& width, double& height);

// Writes the document to `path` (replacing it only when the whole document was written); false
// with `error` set when the file cannot be written. Needs a Qt GUI application (see
// EnsureGuiApplication).
bool WritePdf(const reports::Document& document, Paper paper, const std::filesystem::path& path, std::string& error);

// For programs without a window (the command line): a GUI application on the offscreen
// platform, created once, so that fonts can be measured and painted.
void EnsureGuiApplication();

}  // namespace dorvo::render
