#pragma once
// The fixed texts of the joint-venture list and its window.
namespace dorvo {

inline constexpr const char* kJvCompanyName = "経常ＪＶ";  // 会社名 heading and データラベル
inline constexpr const char* kJvTotalLabel = "合計";

inline constexpr const char* kJvNothingSelected = "データが選択されていません。";
inline constexpr const char* kJvComputeTitle = "JVの計算";
inline constexpr const char* kJvNameMissing = "企業名を入力して下さい。";
inline constexpr const char* kJvSaveTitle = "Dorvo JVデータ 保存";
inline constexpr const char* kJvDeleteQuestion = "を削除しますか？";  // after the name
inline constexpr const char* kJvDeleteTitle = "Dorvo JVデータ 削除の確認";
inline constexpr const char* kJvDeleteAgainQuestion = "のﾃﾞｰﾀは全て削除されます。";  // after the name
inline constexpr const char* kJvDeleteAgainTitle = "Dorvo JVデータ 削除の再確認";
inline constexpr const char* kJvListTitle = "Dorvo JVリスト";
// Followed by the path the damaged list file was moved to.
inline constexpr const char* kJvListDamaged = "JVリストのファイルが読めないため、別名で保存しました: ";
// Followed by the path of the list file.
inline constexpr const char* kJvListNotWritten = "JVリストを保存できません: ";

}  // namespace dorvo
