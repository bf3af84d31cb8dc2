/*
 * Renders a report document into a PDF of the chosen paper, one PDF page per document page,
 * through the same DrawPage used on screen. When no application object exists, an offscreen
 * QGuiApplication is created first, so the writer can run from the command line. The file is
 * written under a temporary name and moved into place only after painting has ended.
 */
#include "render/PdfExport.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <memory>

#include "render/PageRenderer.h"

namespace dorvo::render {
namespace {

constexpr int kResolution = 600;  // dots per inch of the PDF's device

}  // namespace

// Sizes in millimetres, longer side as width. A paper not listed leaves both values untouched.
void PaperSize(Paper paper, double& width, double& height) {
    switch (paper) {
    case Paper::A4:
        width = 297, height = 210;
        return;
    case Paper::A3:
        width = 420, height = 297;
        return;
    case Paper::B4:
        width = 364, height = 257;
        return;
    }
}

void EnsureGuiApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv, so they are static; the static pointer
    // keeps the one application alive until program exit.
    static int argc = 1;
    static char name[] = "dorvo-cli";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}

bool WritePdf(const reports::Document& document, Paper paper, const std::filesystem::path& path, std::string& error) {
    EnsureGuiApplication();
    double width = 0, height = 0;
    PaperSize(paper, width, height);
    const std::filesystem::path partial = path.string() + ".partial";
    {
        // The scope destroys the writer before the rename, so the file is complete when moved.
        QPdfWriter writer(QString::fromStdString(partial.string()));
        writer.setTitle(QString::fromStdString(document.title));
        writer.setCreator(QStringLiteral("Dorvo"));
        writer.setResolution(kResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(width, height), QPageSize::Millimeter),
                                         QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = "the PDF cannot be written";
            return false;
        }
        // 600 / 25.4 ≈ 23.6 dots per mm, so a sheet 297 mm wide is about 7016 dots.
        const double dotsPerMm = kResolution / 25.4;
        const QRectF sheet(0, 0, width * dotsPerMm, height * dotsPerMm);
        for (std::size_t i = 0; i < document.pages.size(); ++i) {
            if (i > 0) writer.newPage();
            DrawPage(painter, document.pages[i], FitDesignPage(sheet));
        }
        painter.end();
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        // On a failed rename the partial file is removed.
        std::filesystem::remove(partial, ec);
        error = "the PDF cannot be written";
        return false;
    }
    return true;
}

}  // namespace dorvo::render
