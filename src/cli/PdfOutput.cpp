/*
 * Writes a report document as a PDF when built with the rendering library, and otherwise reports
 * that no PDF can be written.
 */
#include "cli/PdfOutput.h"

#include <ostream>

#ifdef DORVO_HAS_RENDER
#include "render/PdfExport.h"
#endif

namespace dorvo::cli {

int WriteDocumentPdf(CliContext& ctx, const reports::Document& document, const std::string& paper,
                     const std::string& out, const std::string& hint) {
#ifdef DORVO_HAS_RENDER
    std::string error;
    // Any paper other than a4 or a3 is written as B4.
    const auto size = paper == "a4"   ? render::Paper::A4
                      : paper == "a3" ? render::Paper::A3
                                      : render::Paper::B4;
    if (!render::WritePdf(document, size, out, error)) {
        ctx.err << out << ": " << error << "\n";
        return kFailure;
    }
    return kOk;
#else
    (void)document;
    (void)paper;
    // The hint is appended directly after the message, so it must carry its own separator.
    ctx.err << out << ": this build of dorvo-cli writes no PDF (built without the desktop libraries)" << hint
            << "\n";
    return kFailure;
#endif
}

}  // namespace dorvo::cli
