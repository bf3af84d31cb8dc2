/*
 * Fixed dialog titles and message texts of the file, simulation and period commands, kept in one
 * place so each command shows the same wording. Several messages begin with a particle and are
 * appended to a name. For example, kSimulationHasChildren follows a simulation's label, kImported
 * and kAskOverwrite follow a data file's name, and kPeriodExists follows "第" and a year. The texts
 * are plain const char pointers, so callers concatenate them onto std::string values.
 */
#pragma once
// The system's own texts of the data-file, simulation and period operations.

namespace dorvo {

inline constexpr const char* kTitleSimulationTitle = "ｼﾐｭﾚｰｼｮﾝﾀｲﾄﾙの設定";
inline constexpr const char* kTitleSimulationRename = "ｼﾐｭﾚｰｼｮﾝﾀｲﾄﾙの変更";
inline constexpr const char* kEnterSimulationTitle = "ｼﾐｭﾚｰｼｮﾝﾀｲﾄﾙを入力して下さい。";
inline constexpr const char* kSimulationTitleExists = "入力されたｼﾐｭﾚｰｼｮﾝﾀｲﾄﾙは既に存在します。";
inline constexpr const char* kRealDataIsNoSimulationTitle = "「実データ」はｼﾐｭﾚｰｼｮﾝﾀｲﾄﾙにできません。";
// The limit of 999 matches kMaxSimulationNumber, the highest number AddSimulation gives out.
inline constexpr const char* kTooManySimulations = "ｼﾐｭﾚｰｼｮﾝの数が上限（999）に達しています。";
inline constexpr const char* kTitleDeleteConfirm = "Dorvo 削除の確認";
inline constexpr const char* kTitleDeleteReconfirm = "Dorvo 削除の再確認";
inline constexpr const char* kTitleDataDeleted = "Dorvo データの削除";
inline constexpr const char* kAskDelete = "を削除しますか？";
inline constexpr const char* kAllDataDeleted = "のﾃﾞｰﾀは全て削除されます。";
inline constexpr const char* kDeleted = "を削除しました。";
inline constexpr const char* kSimulationHasChildren = "から作られたｼﾐｭﾚｰｼｮﾝがあるため削除できません。";
inline constexpr const char* kTitleNewData = "新規データ作成";
inline constexpr const char* kFilesFull = "ﾌｧｲﾙが一杯です。";
inline constexpr const char* kNewFileCancelled = "新規ﾃﾞｰﾀﾍﾞｰｽの作成ｷｬﾝｾﾙ。";
inline constexpr const char* kTitleNewFileConfirm = "新しいﾃﾞｰﾀﾌｧｲﾙの作成の確認";
inline constexpr const char* kTitleImport = "データベースの取込";
inline constexpr const char* kNotADorvoFile =
    "指定されたデータはDorvoデータベースではありません。\n再入力して下さい";
// ImportDataFile shows this after the file's name before replacing an existing file of that name.
inline constexpr const char* kAskOverwrite = "は、既に存在しています上書きしますか？";
inline constexpr const char* kImported = "をDorvoデータベースに追加しました。";
inline constexpr const char* kImportOntoOpenFile =
    "開いているデータファイルにそのファイル自身は読み込めません。";
// Around the file's name: another file of the open file's name would replace the open one.
inline constexpr const char* kOpenFileOfSameNameBefore = "同じ名前のデータファイル「";
inline constexpr const char* kOpenFileOfSameNameAfter = "」を開いています。閉じてから読み込んで下さい。";
inline constexpr const char* kTitleBackup = "データの待避";
// Shown when a back-up's target is the reference database.
inline constexpr const char* kCannotWriteReference = "Dorvo.qzdへの書込みはできません。";
inline constexpr const char* kTitleDeleteFile = "Dorvo データファイルの削除";
inline constexpr const char* kPeriodExists = "期は既に存在します。別の事業年度を入力して下さい。";
inline constexpr const char* kTitleRenumber = "事業年度の変更";
inline constexpr const char* kTitleCarryForward = "年度繰越";
inline constexpr const char* kCarryForwardLimit = "が上限（32767）に達しているため、年度繰越ができません。";
inline constexpr const char* kCarryForwardKeyExists =
    "新しい年度のデータが既に存在するため、年度繰越ができません。";

}  // namespace dorvo
