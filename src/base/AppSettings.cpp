/*
 * Maps each group of program settings to named keys in sections of a SettingsStore, with a Read
 * function that falls back to a default for each absent key and a Write that stores the same keys.
 * Most Read functions take their defaults from a default-constructed struct, so the struct's
 * initialisers decide what a fresh install sees; the copy flag, the うち数 option and the two window
 * states use literals here instead. Each Read and Write pair shares its section and key names, so
 * renaming a key on one side only makes the other read its default.
 */
#include "base/AppSettings.h"

#include "base/Rounding.h"

namespace dorvo {
namespace {

constexpr std::string_view kUsers = "Users";
constexpr std::string_view kKishin = "Kishin";
constexpr std::string_view kSinNenDo = "SinNenDo";
constexpr std::string_view kRenDou = "RenDou";
constexpr std::string_view kTaxLinkage = "税務計算連動";
constexpr std::string_view kCarryForward = "年度繰越";
constexpr std::string_view kJournal = "仕訳";
constexpr std::string_view kZenMain = "ZenMain";
constexpr std::string_view kZenMainPic = "ZenMainPic";
constexpr std::string_view kFrmMain = "FrmMain";
constexpr std::string_view kDapForm = "DapForm";
constexpr std::string_view kWindowState = "WindowState";

constexpr std::array<std::string_view, 6> kPeriodLinkKeys = {
    "完工高(基準決算)", "完工高(前期)", "完工高(前2期)", "完工高(前3期)", "完工高(前4期)", "完工高(前5期)",
};

}  // namespace

// DB defaults to empty and DBpath to the user's data folder; the four numbers fall back to
// LastSelection's own initialisers.
LastSelection ReadLastSelection(const SettingsStore& store, std::string_view userDataFolder) {
    LastSelection s;
    s.DB = store.GetText(kUsers, "DB", "");
    s.DBpath = store.GetText(kUsers, "DBpath", userDataFolder);
    s.Mode = store.GetLong(kUsers, "Mode", s.Mode);
    s.NenDo = store.GetInteger(kUsers, "NenDo", s.NenDo);
    s.SymNo = store.GetInteger(kUsers, "SymNo", s.SymNo);
    s.SeqNo = store.GetInteger(kUsers, "SeqNo", s.SeqNo);
    return s;
}

void WriteLastSelection(SettingsStore& store, const LastSelection& selection) {
    store.SetText(kUsers, "DB", selection.DB);
    store.SetText(kUsers, "DBpath", selection.DBpath);
    store.SetLong(kUsers, "Mode", selection.Mode);
    store.SetInteger(kUsers, "NenDo", selection.NenDo);
    store.SetInteger(kUsers, "SymNo", selection.SymNo);
    store.SetInteger(kUsers, "SeqNo", selection.SeqNo);
}

void WriteEmptySelection(SettingsStore& store, std::string_view userDataFolder) {
    // Positional: the braces fill DB, DBpath, Mode, NenDo, SymNo and SeqNo in declaration order,
    // so reordering LastSelection's fields changes what is written here.
    WriteLastSelection(store, LastSelection{"", std::string(userDataFolder), 0, 0, 0, 0});
}

ReviewOptions ReadReviewOptions(const SettingsStore& store) {
    const ReviewOptions d;
    // The braces fill KanAvrg, jikoshn and shokuin in the struct's field order, each defaulting to
    // the default-constructed value.
    return {store.GetInteger(kKishin, "KanAvrg", d.KanAvrg), store.GetInteger(kKishin, "jikoshn", d.jikoshn),
            store.GetInteger(kKishin, "shokuin", d.shokuin)};
}

void WriteReviewOptions(SettingsStore& store, const ReviewOptions& options) {
    store.SetInteger(kKishin, "KanAvrg", options.KanAvrg);
    store.SetInteger(kKishin, "jikoshn", options.jikoshn);
    store.SetInteger(kKishin, "shokuin", options.shokuin);
}

std::int16_t ReadCopyFlag(const SettingsStore& store) {
    return store.GetInteger(kSinNenDo, "CopyFlg", 0);
}

void WriteCopyFlag(SettingsStore& store, std::int16_t flag) {
    store.SetInteger(kSinNenDo, "CopyFlg", flag);
}

CompletedWorksLinks ReadCompletedWorksLinks(const SettingsStore& store) {
    const CompletedWorksLinks d;
    // real first, then simulation, in the struct's field order.
    return {store.GetLong(kRenDou, "完工高(実)", d.real),
            store.GetLong(kRenDou, "完工高(Sym)", d.simulation)};
}

CompletedWorksLinks StartingCompletedWorksLinks(const SettingsStore& store) {
    // The stored simulation link is kept, but the real link always starts at 0 whatever was
    // stored.
    CompletedWorksLinks links = ReadCompletedWorksLinks(store);
    links.real = 0;
    return links;
}

void WriteCompletedWorksLinks(SettingsStore& store, const CompletedWorksLinks& links) {
    store.SetLong(kRenDou, "完工高(実)", links.real);
    store.SetLong(kRenDou, "完工高(Sym)", links.simulation);
}

void WriteCompletedWorksPeriodLinks(SettingsStore& store, const std::array<std::int32_t, 6>& links) {
    // Slot 0 goes to the 基準決算 key and slots 1 to 5 to the 前期 to 前5期 keys, in that order.
    for (std::size_t i = 0; i < links.size(); ++i)
        store.SetLong(kRenDou, kPeriodLinkKeys[i], links[i]);
}

TaxLinkage ReadTaxLinkage(const SettingsStore& store) {
    const TaxLinkage d;
    TaxLinkage t;
    t.realLinked = store.GetLong(kTaxLinkage, "sReal連動", d.realLinked);
    t.simulationLinked = store.GetLong(kTaxLinkage, "sSymu連動", d.simulationLinked);
    t.postingType = store.GetInteger(kTaxLinkage, "sType", d.postingType);
    t.debitAccount = store.GetText(kTaxLinkage, "借方科目", d.debitAccount);
    t.credit1Account = store.GetText(kTaxLinkage, "貸方1科目", d.credit1Account);
    // The two credit shares are stored as doubles, the accounts as text.
    t.credit1Share = store.GetDouble(kTaxLinkage, "貸方1%", d.credit1Share);
    t.credit2Account = store.GetText(kTaxLinkage, "貸方2科目", d.credit2Account);
    t.credit2Share = store.GetDouble(kTaxLinkage, "貸方2%", d.credit2Share);
    return t;
}

void WriteTaxLinkage(SettingsStore& store, const TaxLinkage& linkage) {
    store.SetLong(kTaxLinkage, "sReal連動", linkage.realLinked);
    store.SetLong(kTaxLinkage, "sSymu連動", linkage.simulationLinked);
    store.SetInteger(kTaxLinkage, "sType", linkage.postingType);
    store.SetText(kTaxLinkage, "借方科目", linkage.debitAccount);
    store.SetText(kTaxLinkage, "貸方1科目", linkage.credit1Account);
    store.SetDouble(kTaxLinkage, "貸方1%", linkage.credit1Share);
    store.SetText(kTaxLinkage, "貸方2科目", linkage.credit2Account);
    store.SetDouble(kTaxLinkage, "貸方2%", linkage.credit2Share);
}

CarryForwardModes ReadCarryForwardModes(const SettingsStore& store) {
    const CarryForwardModes d;
    CarryForwardModes m;
    m.companyInfo = store.GetLong(kCarryForward, "企業情報_CMD", d.companyInfo);
    m.social = store.GetLong(kCarryForward, "社会性_CMD", d.social);
    m.completedWorks = store.GetLong(kCarryForward, "完工高_CMD", d.completedWorks);
    m.technicalStaff = store.GetLong(kCarryForward, "技術員_CMD", d.technicalStaff);
    m.incomeStatement = store.GetLong(kCarryForward, "PL_CMD", d.incomeStatement);
    m.balanceSheet = store.GetLong(kCarryForward, "BS_CMD", d.balanceSheet);
    return m;
}

void WriteCarryForwardModes(SettingsStore& store, const CarryForwardModes& modes) {
    store.SetLong(kCarryForward, "企業情報_CMD", modes.companyInfo);
    store.SetLong(kCarryForward, "社会性_CMD", modes.social);
    store.SetLong(kCarryForward, "完工高_CMD", modes.completedWorks);
    store.SetLong(kCarryForward, "技術員_CMD", modes.technicalStaff);
    store.SetLong(kCarryForward, "PL_CMD", modes.incomeStatement);
    store.SetLong(kCarryForward, "BS_CMD", modes.balanceSheet);
}

std::int16_t ReadOfWhichInput(const SettingsStore& store) {
    return store.GetInteger(kJournal, "うち数設定", 0);
}

void WriteOfWhichInput(SettingsStore& store, std::int16_t option) {
    store.SetInteger(kJournal, "うち数設定", option);
}

MainFramePlacement ReadMainFramePlacement(const SettingsStore& store, float screenWidth, float screenHeight) {
    MainFramePlacement p;
    p.width = store.GetSingle(kZenMain, "FormWidth", screenWidth);
    // Width defaults to the full screen width and height to the screen height less 400.
    p.height = store.GetSingle(kZenMain, "FormHeight", screenHeight - 400);
    // Centred on the screen by default, whatever width was remembered.
    const auto centred = static_cast<std::int32_t>(CInt((screenWidth - p.width) / 2.0));
    p.left = store.GetLong(kZenMain, "FormLeft", centred);
    // Top defaults to 0; the explorer width to the struct's own value.
    p.top = store.GetInteger(kZenMain, "FormTop", 0);
    p.explorerWidth = store.GetInteger(kZenMainPic, "Width", p.explorerWidth);
    return p;
}

void WriteMainFramePlacement(SettingsStore& store, const MainFramePlacement& placement) {
    store.SetSingle(kZenMain, "FormWidth", placement.width);
    store.SetSingle(kZenMain, "FormHeight", placement.height);
    store.SetLong(kZenMain, "FormLeft", placement.left);
    store.SetInteger(kZenMain, "FormTop", placement.top);
    store.SetInteger(kZenMainPic, "Width", placement.explorerWidth);
}

std::int16_t ReadDataSheetWindowState(const SettingsStore& store) {
    // The data-sheet window state defaults to 2, while the preview window's defaults to 0; both
    // share the WindowState key name in different sections.
    return store.GetInteger(kFrmMain, kWindowState, 2);
}

void WriteDataSheetWindowState(SettingsStore& store, std::int16_t state) {
    store.SetInteger(kFrmMain, kWindowState, state);
}

std::int16_t ReadPreviewWindowState(const SettingsStore& store) {
    return store.GetInteger(kDapForm, kWindowState, 0);
}

void WritePreviewWindowState(SettingsStore& store, std::int16_t state) {
    store.SetInteger(kDapForm, kWindowState, state);
}

}  // namespace dorvo
