#pragma once
// The program's settings as typed groups over the settings store: each group reads its keys with
// their defaults and writes them back as the program's windows and commands do.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/ReviewOptions.h"
#include "base/SettingsStore.h"

namespace dorvo {

// The dataset the user last worked on (section Users).
struct LastSelection {
    std::string DB;          // data-file name without extension
    std::string DBpath;      // folder of the data file
    std::int32_t Mode = 0;   // 0 real data, 1 simulation
    std::int16_t NenDo = 0;  // 事業年度 of the period
    std::int16_t SymNo = 1;  // simulation number; meaningful only with Mode 1
    std::int16_t SeqNo = 0;  // SeqNo of the period

    bool operator==(const LastSelection&) const = default;
};

// `userDataFolder` is the default of DBpath.
LastSelection ReadLastSelection(const SettingsStore& store, std::string_view userDataFolder);
void WriteLastSelection(SettingsStore& store, const LastSelection& selection);
// What start-up remembers when there is no data file at all: no file, every number 0.
void WriteEmptySelection(SettingsStore& store, std::string_view userDataFolder);

ReviewOptions ReadReviewOptions(const SettingsStore& store);
void WriteReviewOptions(SettingsStore& store, const ReviewOptions& options);

// CopyFlg of section SinNenDo: read at start-up and written back unchanged.
std::int16_t ReadCopyFlag(const SettingsStore& store);
void WriteCopyFlag(SettingsStore& store, std::int16_t flag);

// Whether the completed-works total feeds the income statement (section RenDou; 1 = on).
struct CompletedWorksLinks {
    std::int32_t real = 1;        // written by the options dialog; the program starts with it off
    std::int32_t simulation = 0;  // read at start-up

    bool operator==(const CompletedWorksLinks&) const = default;
};

CompletedWorksLinks ReadCompletedWorksLinks(const SettingsStore& store);
// The links a run of the program starts with: the stored link of simulations, the real data's
// off until the options dialog sets it.
CompletedWorksLinks StartingCompletedWorksLinks(const SettingsStore& store);
void WriteCompletedWorksLinks(SettingsStore& store, const CompletedWorksLinks& links);
// One link value per period slot, 基準決算 first; kept for the record only, never read back.
void WriteCompletedWorksPeriodLinks(SettingsStore& store, const std::array<std::int32_t, 6>& links);

// How the computed corporate tax is posted into the statements (section 税務計算連動).
struct TaxLinkage {
    std::int32_t realLinked = 0;        // sReal連動
    std::int32_t simulationLinked = 1;  // sSymu連動
    std::int16_t postingType = 0;       // sType
    std::string debitAccount = "法人税､住民税及び事業税";
    std::string credit1Account;
    double credit1Share = 0.5;
    std::string credit2Account;
    double credit2Share = 0.5;

    bool operator==(const TaxLinkage&) const = default;
};

TaxLinkage ReadTaxLinkage(const SettingsStore& store);
void WriteTaxLinkage(SettingsStore& store, const TaxLinkage& linkage);

// What the fiscal-year carry-forward does with each section: 0 clears it, 1 copies it (section 年度繰越).
struct CarryForwardModes {
    std::int32_t companyInfo = 1;      // 企業情報_CMD
    std::int32_t social = 1;           // 社会性_CMD
    std::int32_t completedWorks = 1;   // 完工高_CMD
    std::int32_t technicalStaff = 1;   // 技術員_CMD
    std::int32_t incomeStatement = 0;  // PL_CMD
    std::int32_t balanceSheet = 1;     // BS_CMD

    bool operator==(const CarryForwardModes&) const = default;
};

CarryForwardModes ReadCarryForwardModes(const SettingsStore& store);
void WriteCarryForwardModes(SettingsStore& store, const CarryForwardModes& modes);

// The journal's of-which input (仕訳/うち数設定): 0 asks for the breakdown of a sub-item only when it
// already has an amount, 1 always asks.
std::int16_t ReadOfWhichInput(const SettingsStore& store);
void WriteOfWhichInput(SettingsStore& store, std::int16_t option);

// The main frame's size and place and the explorer pane's width, in twips (sections ZenMain and
// ZenMainPic). Without stored values the frame spans the screen width, 400 twips short of its
// height, centred, at the top.
struct MainFramePlacement {
    float width = 0;
    float height = 0;
    std::int32_t left = 0;
    std::int16_t top = 0;
    std::int16_t explorerWidth = 3540;

    bool operator==(const MainFramePlacement&) const = default;
};

MainFramePlacement ReadMainFramePlacement(const SettingsStore& store, float screenWidth, float screenHeight);
void WriteMainFramePlacement(SettingsStore& store, const MainFramePlacement& placement);

// The remembered window states of the data-sheet window (default 2, maximised) and of the print
// preview (default 0, normal).
std::int16_t ReadDataSheetWindowState(const SettingsStore& store);
void WriteDataSheetWindowState(SettingsStore& store, std::int16_t state);
std::int16_t ReadPreviewWindowState(const SettingsStore& store);
void WritePreviewWindowState(SettingsStore& store, std::int16_t state);

}  // namespace dorvo
