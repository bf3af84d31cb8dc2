/*
 * Moves sections of the shown dataset to and from CSV files, and saves the review result as a
 * proposal workbook. The constructor connects four import and four export menu items, one per
 * section, to Import and Export. Attach connects the sheets' review page to SaveProposalWorkbook.
 * Export writes a prepared copy of the session record, while Import writes into the session record
 * itself and then has the sheets show it again. Both folders start at the user database folder and
 * remember the last folder chosen; the workbook dialog shares the export folder.
 */
#include "app/commands/ExchangeCommands.h"

#include <QAction>
#include <QMessageBox>
#include <fstream>
#include <sstream>

#include "accounts/ShownDataset.h"
#include "app/frame/FrameController.h"
#include "app/frame/FrameMenus.h"
#include "app/frame/FrameTexts.h"
#include "app/frame/MainWindow.h"
#include "app/frame/StatusPanels.h"
#include "base/Cp932.h"
#include "base/Prompter.h"
#include "dataset/DatasetSession.h"
#include "exchange/ProposalWorkbook.h"
#include "scoring/ProposalGrid.h"
#include "storage/ReplaceFile.h"
#include "ui/sheets/DataEntryWindow.h"
#include "ui/sheets/ReviewResultPage.h"

namespace dorvo::app {
namespace {

using enum FrameItem;

constexpr const char* kDone = "完了";

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

struct SectionTexts {
    const char* exportTitle;
    const char* filter;
    const char* importCaption;
};

// Balance, like any value the switch does not list, falls out of the switch and gets the
// balance-sheet texts below it.
SectionTexts TextsOf(CsvSection section) {
    switch (section) {
        case CsvSection::Works:
            return {"完工高のエクスポート", "Dorvo完工高(*.csv)", "CSVﾃﾞｰﾀのｲﾝﾎﾟｰﾄ[完工高]"};
        case CsvSection::Staff:
            return {"技術職員のエクスポート", "Dorvo技術職員(*.csv)", "CSVﾃﾞｰﾀのｲﾝﾎﾟｰﾄ[技術職員]"};
        case CsvSection::Income:
            return {"損益計算書のエクスポート", "Dorvo損益計算書(*.csv)", "CSVﾃﾞｰﾀのｲﾝﾎﾟｰﾄ[損益計算書]"};
        case CsvSection::Balance:
            break;
    }
    return {"貸借対照表のエクスポート", "Dorvo貸借対照表(*.csv)", "CSVﾃﾞｰﾀのｲﾝﾎﾟｰﾄ[貸借対照表]"};
}

// Reads the whole file as raw bytes, with no decoding, so the caller can tell a file it could not
// open (nothing returned) from one whose encoding it cannot parse.
std::optional<std::string> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

ExchangeCommands::ExchangeCommands(AppServices& services, FrameController& controller, MainWindow& frame)
    : s_(services),
      controller_(controller),
      frame_(frame),
      importFolder_(services.userDb),
      exportFolder_(services.userDb) {
    ConnectCommands();
}

void ExchangeCommands::ConnectCommands() {
    FrameMenus* m = frame_.Menus();
    const CsvSection sections[] = {CsvSection::Works, CsvSection::Staff, CsvSection::Income,
                                   CsvSection::Balance};
    // The four import items and the four export items must each be consecutive FrameItem values in
    // the order of `sections`: ImportWorks + 3 is taken as the balance-sheet import.
    for (int i = 0; i < 4; ++i) {
        connect(m->Action(static_cast<FrameItem>(static_cast<int>(ImportWorks) + i)), &QAction::triggered,
                this, [this, s = sections[i]] { Import(s); });
        connect(m->Action(static_cast<FrameItem>(static_cast<int>(ExportWorks) + i)), &QAction::triggered,
                this, [this, s = sections[i]] { Export(s); });
    }
}

void ExchangeCommands::Attach(ui::DataEntryWindow* sheets) {
    connect(sheets->ReviewPage(), &ui::ReviewResultPage::WorkbookRequested, this,
            &ExchangeCommands::SaveProposalWorkbook);
}

// A simulation is checked against links.simulation and real data against links.real; any nonzero
// value counts as linked, and this choice goes to both PrepareAsShown and ImportSection.
bool ExchangeCommands::LinkedShown() const {
    const bool simulation = s_.session.Current().selection.IsSimulation();
    return (simulation ? s_.links.simulation : s_.links.real) != 0;
}

void ExchangeCommands::Export(CsvSection section) {
    ui::DataEntryWindow* sheets = controller_.Sheets();
    if (!sheets || !s_.session.HasDataset())
        return;
    sheets->ReleaseFocus();
    const SectionTexts texts = TextsOf(section);
    const auto target =
        s_.chooseFile({Q(texts.exportTitle), Q(texts.filter),
                       exportFolder_ / (std::string(SectionFileName(section)) + ".csv"), true});
    if (target.empty())
        return;
    exportFolder_ = target.parent_path();
    // A copy is prepared, so the session's record is not altered by being put into the form the
    // sheets show.
    PeriodRecord shown = s_.session.Current().record;
    PrepareAsShown(shown, LinkedShown());
    std::optional<std::string> failed;
    try {
        // A write failure returned by WriteFileReplacing and an EncodingError from building the
        // CSV end in the same failure notice.
        failed = WriteFileReplacing(target, WriteCsv(ExportSection(shown, section)));
    } catch (const EncodingError& e) {
        failed = e.what();
    }
    if (failed) {
        s_.prompter.Show({*failed, FailureTitle("ｴｸｽﾎﾟｰﾄ"), NoticeIcon::Exclamation});
        return;
    }
    frame_.Status()->ShowMessage(Q(kDone));
}

void ExchangeCommands::Import(CsvSection section) {
    ui::DataEntryWindow* sheets = controller_.Sheets();
    if (!sheets || !s_.session.HasDataset())
        return;
    sheets->ReleaseFocus();
    sheets->SelectTab(ui::DataEntryWindow::Company);
    const SectionTexts texts = TextsOf(section);
    for (;;) {
        const auto source =
            s_.chooseFile({Q(texts.importCaption), QStringLiteral("CSV (*.csv)"), importFolder_, false});
        if (source.empty())
            return;
        // The question names the file and where it would be read into.
        const DatasetSelection& sel = s_.session.Current().selection;
        // The caption loses its first character and gets the section's file name appended. This
        // text is used only in the question about a file name that does not fit the section.
        const std::string target = FrameCaption({sel.DB, sel.NenDo, sel.IsSimulation(), sel.displayTitle}).substr(1) +
                                   "  " + SectionFileName(section);
        // A file whose name does not fit the section is read only once the user confirms;
        // declining goes back to the dialog.
        if (!FileNameFitsSection(source.filename().string(), section) &&
            !s_.prompter.Confirm({std::string(kFileNameQuestion) + "\n\nファイル：" + source.filename().string() +
                                      "\n読込先：" + target,
                                  FailureTitle("ｲﾝﾎﾟｰﾄ"), NoticeIcon::Exclamation})) {
            continue;  // back to the dialog without reading
        }
        // The folder is remembered before reading, so a file that then fails still leaves the next
        // dialog opening in its folder.
        importFolder_ = source.parent_path();
        const auto bytes = ReadAll(source);
        const auto parsed = bytes ? ParseCsv(*bytes) : std::nullopt;
        std::vector<Notice> refused;
        PeriodRecord& record = s_.session.Current().record;
        // Two notices follow: first the reason (an unreadable encoding when bytes were read,
        // otherwise the file could not be opened), then the general import failure.
        if (!parsed) {
            const Notice why{bytes ? "文字コードがShift_JIS（CP932）でもUTF-8でもないため読み込めません。"
                                   : "ファイルを開けません。",
                             FailureTitle("ｲﾝﾎﾟｰﾄ"), NoticeIcon::Exclamation};
            refused = {why, Notice{kImportFailed, FailureTitle("ｲﾝﾎﾟｰﾄ"), NoticeIcon::Exclamation}};
        } else {
            // An empty list means the section was taken into the session record; any notice keeps
            // the dialog loop going.
            refused = ImportSection(record, section, parsed->rows, LinkedShown());
        }
        if (!refused.empty()) {
            for (const auto& n : refused)
                s_.prompter.Show(n);
            continue;  // the dialog stays for another file
        }
        sheets->ShowDataset();
        sheets->SelectTab(ui::DataEntryWindow::Company);
        sheets->MarkImported();
        // The status line tells the user when the file was read as UTF-8 rather than CP932.
        frame_.Status()->ShowMessage(parsed->encoding == CsvEncoding::Utf8
                                         ? QStringLiteral("完了（UTF-8として読み込みました）")
                                         : Q(kDone));
        return;
    }
}

void ExchangeCommands::SaveProposalWorkbook() {
    ui::DataEntryWindow* sheets = controller_.Sheets();
    if (!sheets || !s_.session.HasDataset())
        return;
    const auto target = s_.chooseFile({Q(kWorkbookTitle), QStringLiteral("経審楓式分析(*.xlsx)"),
                                       exportFolder_ / "経審楓式分析.xlsx", true});
    if (target.empty())
        return;
    exportFolder_ = target.parent_path();
    // The workbook is built from the result the sheets hold now, the company row of the session
    // record and the provisional tables.
    const ProposalSheet sheet =
        ProposalSheetOf(sheets->Result(), s_.session.Current().record.company, s_.tables.ProvisionalTables());
    if (const auto failed = WriteProposalWorkbook(target, sheet)) {
        s_.prompter.Show({*failed, FailureTitle(kWorkbookTitle), NoticeIcon::Exclamation});
        return;
    }
    s_.prompter.Show({WorkbookSavedText(target), FailureTitle(kWorkbookTitle), NoticeIcon::Information});
}

}  // namespace dorvo::app
