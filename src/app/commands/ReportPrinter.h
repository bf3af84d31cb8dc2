#pragma once
// Print jobs of the reports. The job goes to the printer the program's settings name (section
// Printer: PrinterName, Size, Bin) when it is installed, else to the system's default printer;
// the system's default is never changed. Only A3, A4 and JIS B4 paper is accepted, and every
// page is the design page fitted into the printable area and centred.
#include <QList>
#include <QPageSize>
#include <QPrinterInfo>
#include <QRectF>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/SettingsStore.h"
#include "render/PdfExport.h"

class QPainter;
class QPrinter;

namespace dorvo::app {

struct PrinterSettings {
    std::string name;         // empty: the system's default printer
    std::optional<int> size;  // a QPageSize id; none: the printer's own
    std::optional<int> bin;   // a QPrinter paper source; none: the printer's own
};

PrinterSettings ReadPrinterSettings(const SettingsStore& store);
void WritePrinterSettings(SettingsStore& store, const PrinterSettings& settings);

// The printer for a job, or nullptr when no printer is installed.
using PrinterOpener = std::function<std::unique_ptr<QPrinter>(const PrinterSettings&)>;

// The printer named by the settings among `installed`, else the one named `systemDefault`, else
// the first installed; its paper and bin as the settings give them.
std::unique_ptr<QPrinter> ChoosePrinter(const PrinterSettings& settings, const QList<QPrinterInfo>& installed,
                                        const QString& systemDefault);
// The printers installed on this machine.
PrinterOpener InstalledPrinters();

// A3, A4 or JIS B4 (257 × 364 mm), either way round.
bool PaperAccepted(const QPageSize& size);
// The sheet a PDF of the previews is written on: the paper of the settings when it is A3 or A4,
// else JIS B4.
render::Paper PdfPaper(const PrinterSettings& settings);

// Draws page `index` with the design page mapped onto `designPage` (device units).
using PagePainter = std::function<void(QPainter& painter, int index, const QRectF& designPage)>;

// One job of `pageCount` landscape pages named "Dorvoｻﾏﾘｰ"; false when the job failed.
bool PrintPages(QPrinter& printer, int pageCount, const PagePainter& paint);

}  // namespace dorvo::app
