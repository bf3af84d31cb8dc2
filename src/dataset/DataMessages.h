#pragma once
// The system's own texts of the data files, the catalogue, start-up and new files.

namespace dorvo {

inline constexpr const char* kTitleOpenDatabase = "データベースを開く";
inline constexpr const char* kNotOurDatabase = "はDorvoのデータベースではありません。";
inline constexpr const char* kDatabaseInvalid = "データベースが不正です、プログラムを終了します。";
inline constexpr const char* kDiscardFile = "を破棄して下さい。";
inline constexpr const char* kCannotOpenDatabase = "データベースが開けません。";
inline constexpr const char* kAlreadyRunning = "既に起動されています";
inline constexpr const char* kTitleStartProgram = "プログラムの起動";
inline constexpr const char* kEnvironmentInvalid =
    "システム環境が不正です。(Dorvo.qzdがインストールされていません。)";
inline constexpr const char* kDateFormatInvalid = "地域のオプション日付設定のMMが不正です。";
inline constexpr const char* kCatalogueFailed = "データベースが不正です、プログラムを終了します。";

// Another program and the desktop on one data file.
inline constexpr const char* kMergedOtherChanges = "他のプログラムによる変更を読み込みました。";
inline constexpr const char* kChangedElsewhere = "このデータは他のプログラムで変更されています。";
inline constexpr const char* kConflictNotSaved =
    "他のプログラムが同じ項目を変更しています。データは保存されませんでした。";
inline constexpr const char* kDatasetGone = "このデータは他のプログラムにより削除されています。保存されませんでした。";

inline constexpr const char* kFiscalYearRange = "事業年度は0から1000までの数で入力して下さい。";
inline constexpr int kHighestFiscalYear = 1000;

}  // namespace dorvo
