/*
 * Keeps the printer choice under the settings' Printer section, turns it into a Qt printer among
 * those installed, checks paper sizes and runs one landscape job. ReadPrinterSettings and
 * WritePrinterSettings carry the name, page-size id and paper source; ChoosePrinter, wrapped by
 * InstalledPrinters, builds the QPrinter from them. PrintPages then lets the caller's PagePainter
 * draw each page into one design page fitted to the printable area.
 */
#include "app/commands/ReportPrinter.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "render/PageRenderer.h"

namespace dorvo::app {

namespace {

constexpr std::string_view kSection = "Printer";
constexpr std::string_view kName = "PrinterName";
constexpr std::string_view kSize = "Size";
constexpr std::string_view kBin = "Bin";
constexpr double kPaperToleranceMm = 1.0;

// A missing key gives nullopt, so a size or bin never stored stays the printer's own instead of
// reading as 0.
std::optional<int> FindNumber(const SettingsStore& store, std::string_view key) {
    if (!store.Find(kSection, key))
        return std::nullopt;
    return store.GetLong(kSection, key, 0);
}

// Width and height in millimetres, the shorter first.
std::pair<double, double> Portrait(const QSizeF& size) {
    return {std::min(size.width(), size.height()), std::max(size.width(), size.height())};
}

}  // namespace

PrinterSettings ReadPrinterSettings(const SettingsStore& store) {
    return {store.GetText(kSection, kName, ""), FindNumber(store, kSize), FindNumber(store, kBin)};
}

void WritePrinterSettings(SettingsStore& store, const PrinterSettings& settings) {
    store.SetText(kSection, kName, settings.name);
    // Unset size or bin is not written, so an earlier stored value stays in the settings.
    if (settings.size)
        store.SetLong(kSection, kSize, *settings.size);
    if (settings.bin)
        store.SetLong(kSection, kBin, *settings.bin);
}

std::unique_ptr<QPrinter> ChoosePrinter(const PrinterSettings& settings, const QList<QPrinterInfo>& installed,
                                        const QString& systemDefault) {
    if (installed.isEmpty())
        return nullptr;
    const auto named = [&](const QString& name) {
        return std::find_if(installed.begin(), installed.end(), [&](const QPrinterInfo& p) {
            // An empty name matches nothing, so an empty setting falls through to the system
            // default and then to the first installed printer.
            return !name.isEmpty() && p.printerName() == name;
        });
    };
    auto chosen = named(QString::fromStdString(settings.name));
    if (chosen == installed.end())
        chosen = named(systemDefault);
    if (chosen == installed.end())
        chosen = installed.begin();
    auto printer = std::make_unique<QPrinter>(*chosen, QPrinter::HighResolution);
    // The stored integers are taken as Qt enum values as they are; unset ones leave the chosen
    // printer's defaults.
    if (settings.size)
        printer->setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(*settings.size)));
    if (settings.bin)
        printer->setPaperSource(static_cast<QPrinter::PaperSource>(*settings.bin));
    return printer;
}

PrinterOpener InstalledPrinters() {
    return [](const PrinterSettings& settings) {
        return ChoosePrinter(settings, QPrinterInfo::availablePrinters(), QPrinterInfo::defaultPrinterName());
    };
}

bool PaperAccepted(const QPageSize& size) {
    static constexpr std::array<std::pair<double, double>, 3> kAccepted = {
        {{210, 297}, {297, 420}, {257, 364}}};  // A4, A3, JIS B4
    // Portrait puts the shorter side first, so a landscape 297 × 210 A4 still matches {210, 297};
    // each side may differ by 1 mm, e.g. 210.4 × 296.7 is accepted.
    const auto [w, h] = Portrait(size.size(QPageSize::Millimeter));
    return std::any_of(kAccepted.begin(), kAccepted.end(), [&](const auto& paper) {
        return std::abs(paper.first - w) <= kPaperToleranceMm &&
               std::abs(paper.second - h) <= kPaperToleranceMm;
    });
}

render::Paper PdfPaper(const PrinterSettings& settings) {
    // nullopt compares unequal to both ids, so no stored size gives B4.
    if (settings.size == QPageSize::A4)
        return render::Paper::A4;
    if (settings.size == QPageSize::A3)
        return render::Paper::A3;
    return render::Paper::B4;
}

bool PrintPages(QPrinter& printer, int pageCount, const PagePainter& paint) {
    printer.setDocName(QStringLiteral("Dorvoｻﾏﾘｰ"));
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The painter's origin is the printable area's corner.
    const QRectF printable(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    const QRectF page = render::FitDesignPage(printable);
    for (int i = 0; i < pageCount; ++i) {
        // A new page is started before every page but the first; if that fails the painter is
        // ended and the job reports false.
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return false;
        }
        paint(painter, i, page);
    }
    // The job's result is whether the painter could finish it.
    return painter.end();
}

}  // namespace dorvo::app
