#pragma once
// The texts of the journal window and its dialogs: captions, titles and messages as the user sees
// them.
namespace dorvo::ui::journal {

// The journal window.
inline constexpr const char* kWindowTitle = "仕訳伝票";
inline constexpr const char* kTitlePrompt = "タイトルを入力して下さい。";
inline constexpr const char* kNoData = "データがありません。";
inline constexpr const char* kTitleIssue = "仕訳伝票の起票";
inline constexpr const char* kTitleApproval = "仕訳の承認";
inline constexpr const char* kSimulationsOnly = "仕訳伝票はシミュレーションでのみ入力できます。";
inline constexpr const char* kTitleJournal = "仕訳";
inline constexpr const char* kApproved = "承認済";
inline constexpr const char* kDraft = "未承認";
inline constexpr const char* kNewSlip = "新規";
inline constexpr const char* kUserSampleRegistered = "任意仕訳を登録しました。";
// Leaving the window (閉じる, its close box, another dataset, the program's end) with a new slip
// typed or a draft changed.
inline constexpr const char* kIssueBeforeLeaving = "伝票を起票しますか？";
inline constexpr const char* kAnswerIssue = "起票";
inline constexpr const char* kAnswerDiscard = "破棄";
inline constexpr const char* kAnswerStay = "キャンセル";
inline constexpr const char* kSavedAsDraft = "下書きとして保存しました。";
// Tab or Enter past the last line of the grid.
inline constexpr const char* kLinesShort = "行が不足しています。\n科目の設定は20行です。";

// The of-which dialog.
inline constexpr const char* kOfWhichTitle = "うち数の入力";
inline constexpr const char* kOfWhichRange = "0 以上、金額以下の値を入力して下さい。";

// The profit-appropriation dialog.
inline constexpr const char* kAppropriationTitle = "利益処分";
inline constexpr const char* kCancel = "ｷｬﾝｾﾙ";

// The sample dialog.
inline constexpr const char* kSampleTitle = "自動仕訳　科目サンプルの設定と追加";
inline constexpr const char* kTitleSampleRegister = "仕訳データの登録";
inline constexpr const char* kSampleDuplicate = "タイトルが重複しています、別のタイトルに変更して下さい。";
inline constexpr const char* kTitleSampleDelete = "仕訳データの削除";

// The completed-works dialog.
inline constexpr const char* kWorksTitle = "建設工事の種類別完成工事高";
inline constexpr const char* kWorksZero = "完工高がゼロのため自動計算出来ません。";
inline constexpr const char* kTitleWorksZero = "自動仕訳";
inline constexpr const char* kWorksNoManual = "手入力データが設定されていません。";
inline constexpr const char* kTitleWorksManual = "完工高の変更";
inline constexpr const char* kWorksMismatch = "合計金額が仕訳金額と一致していません！？";
inline constexpr const char* kWorksMismatchStop = "合計金額が仕訳金額と一致していません。中止しますか！？";
inline constexpr const char* kTitleWorksMismatch = "工種別完工高の設定";

// The separator line of the account lists.
inline constexpr const char* kSeparator = "----------";

}  // namespace dorvo::ui::journal
