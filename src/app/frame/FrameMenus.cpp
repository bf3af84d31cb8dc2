/*
 * Builds the frame's menu bar, its submenus and a text-only toolbar, and records each action and
 * submenu in arrays indexed by FrameItem. Apply later uses those arrays to carry a FrameEnabling
 * onto the widgets. The constructor builds the menus first and the toolbar last, because the
 * toolbar's popup buttons reuse the Preview, Print, Import and Export submenus made earlier. Apply
 * sets enabled, visible and (for checkable items) checked on every recorded action, so a menu's
 * own action hides or disables the whole menu.
 */
#include "app/frame/FrameMenus.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace dorvo::app {

namespace {
using enum FrameItem;
}

FrameMenus::FrameMenus(QMainWindow* frame) : QObject(frame), frame_(frame) {
    QMenuBar* bar = frame->menuBar();
    // A top-level menu is stored twice: the QMenu in menus_, so the toolbar can reuse it as a
    // popup, and its menuAction in actions_, so Apply can enable or hide the whole menu like any
    // item.
    auto top = [&](FrameItem item, const QString& caption) {
        QMenu* m = bar->addMenu(caption);
        menus_[static_cast<std::size_t>(item)] = m;
        actions_[static_cast<std::size_t>(item)] = m->menuAction();
        return m;
    };
    BuildFileMenu(top(FileMenu, QStringLiteral("ファイル(&F)")));
    BuildDataMenu(top(DataMenu, QStringLiteral("データ操作(&D)")));
    QMenu* simulation = top(SimulationMenu, QStringLiteral("シミュレーション(&S)"));
    Add(simulation, Journal, QStringLiteral("仕訳(&K)"));
    Add(simulation, CapitalNavigation, QStringLiteral("仕訳ナビケーション設備投資(&M)"));
    Add(simulation, ReviewNavigation, QStringLiteral("経審ナビケーション(&E)"));
    simulation->addSeparator();
    Add(simulation, SimulationComparison, QStringLiteral("シミュレーション比較(&H)"));
    BuildWindowMenu(top(WindowMenu, QStringLiteral("ウインドウ(&W)")));
    BuildToolsMenu(top(ToolsMenu, QStringLiteral("ツール(&O)")));
    QMenu* help = top(HelpMenu, QStringLiteral("ヘルプ(&H)"));
    Add(help, Guide, QStringLiteral("操作ガイド(&G)"));
    Add(help, References, QStringLiteral("参考資料参照(&S)..."));
    Add(help, HomePage, QStringLiteral("Dorvoホームページ...(&J)"));
    Add(help, Support, QStringLiteral("サポート窓口(&M)"));
    Add(help, Version, QStringLiteral("バージョン情報(&V)"));
    BuildToolBar(frame);
}

// Does for a nested submenu what the constructor's `top` lambda does for a top-level one, so Apply
// can also switch whole submenus.
QMenu* FrameMenus::AddMenu(QMenu* parent, FrameItem item, const QString& caption) {
    QMenu* m = parent->addMenu(caption);
    menus_[static_cast<std::size_t>(item)] = m;
    actions_[static_cast<std::size_t>(item)] = m->menuAction();
    return m;
}

// Only the item's slot in actions_ is written. If the same item were added twice, the later action
// would be the one Apply controls.
QAction* FrameMenus::Add(QMenu* menu, FrameItem item, const QString& caption, const QKeySequence& key) {
    QAction* a = menu->addAction(caption);
    // An empty sequence, the default, leaves the action without a shortcut.
    if (!key.isEmpty())
        a->setShortcut(key);
    actions_[static_cast<std::size_t>(item)] = a;
    return a;
}

void FrameMenus::BuildFileMenu(QMenu* file) {
    Add(file, FileNew, QStringLiteral("新規作成(&N)"));
    Add(file, FileClose, QStringLiteral("閉じる(&C)"));
    file->addSeparator();
    Add(file, FileSave, QStringLiteral("上書保存(&U)"), QKeySequence::Save);
    file->addSeparator();
    Add(file, FileLoad, QStringLiteral("読込(&A)"));
    Add(file, FileBackup, QStringLiteral("待避(&S)"));
    Add(file, FileDelete, QStringLiteral("削除(&D)"));
    file->addSeparator();
    Add(file, Overview, QStringLiteral("全社一覧(&L)..."));
    file->addSeparator();
    const std::array<QString, 4> sections = {
        QStringLiteral("完工高(&K)..."), QStringLiteral("技術職員(&G)..."),
        QStringLiteral("損益計算書(&P)..."), QStringLiteral("貸借対照表(&B)...")};
    QMenu* import = AddMenu(file, ImportMenu, QStringLiteral("インポート(&I)"));
    // This relies on the four items from ImportWorks following each other in FrameItem in the
    // order of `sections`. For example, i = 2 gives ImportWorks + 2, which is captioned
    // 損益計算書(&P)....
    for (int i = 0; i < 4; ++i)
        Add(import, static_cast<FrameItem>(static_cast<int>(ImportWorks) + i), sections[i]);
    QMenu* exportMenu = AddMenu(file, ExportMenu, QStringLiteral("エクスポート(&E)"));
    // The same captions are reused, so the four items from ExportWorks must also follow each other
    // in that order.
    for (int i = 0; i < 4; ++i)
        Add(exportMenu, static_cast<FrameItem>(static_cast<int>(ExportWorks) + i), sections[i]);
    file->addSeparator();
    Add(file, PrinterSetup, QStringLiteral("プリンターの設定(&T)"));
    QMenu* preview = AddMenu(file, PreviewMenu, QStringLiteral("プレビュー(&W)"));
    const std::array<QString, 6> reports = {
        QStringLiteral("分析決算書(&B)"),   QStringLiteral("キャッシュ・フロー(&C)"),
        QStringLiteral("税額表(&T)"),       QStringLiteral("経審結果(&K)"),
        QStringLiteral("激変緩和措置(&G)"), QStringLiteral("仕訳伝票(&S)")};
    // The six items from PreviewAnalytic must follow each other in the order of `reports`. For
    // example, i = 5 gives the item captioned 仕訳伝票(&S).
    for (int i = 0; i < 6; ++i)
        Add(preview, static_cast<FrameItem>(static_cast<int>(PreviewAnalytic) + i), reports[i]);
    QMenu* print = AddMenu(file, PrintMenu, QStringLiteral("印刷(&P)"));
    Add(print, PrintAll, QStringLiteral("全表印刷(&A)"));
    // The print menu opens with PrintAll, and then the six items from PrintAnalytic follow in the
    // same order as the preview items.
    for (int i = 0; i < 6; ++i)
        Add(print, static_cast<FrameItem>(static_cast<int>(PrintAnalytic) + i), reports[i]);
    Add(print, PrintScreen, QStringLiteral("画面印刷(&D)"));
    file->addSeparator();
    Add(file, Exit, QStringLiteral("終了(&X)"));
}

void FrameMenus::BuildDataMenu(QMenu* data) {
    Add(data, DataSelect, QStringLiteral("データの選択(&S)"));
    Add(data, SimulationAdd, QStringLiteral("シミュレーションの追加(&A)..."));
    Add(data, SimulationDelete, QStringLiteral("シミュレーションの削除(&D)"));
    Add(data, SimulationRename, QStringLiteral("シミュレーションタイトルの変更(&M)"));
    data->addSeparator();
    QMenu* carry = AddMenu(data, CarryForwardMenu, QStringLiteral("年度繰越(&K)"));
    Add(carry, CarryFromReal, QStringLiteral("実データ参照"));
    Add(carry, CarryFromSimulation, QStringLiteral("シミュレーションデータ参照"));
    data->addSeparator();
    Add(data, PeriodDelete, QStringLiteral("年度ﾃﾞｰﾀ削除(&D)"));
    data->addSeparator();
    // Made checkable so that Apply also carries the item's checked state onto it.
    Add(data, JvRegister, QStringLiteral("JVリスト登録(&J)"))->setCheckable(true);
}

void FrameMenus::BuildWindowMenu(QMenu* window) {
    QAction* explorer =
        Add(window, WindowExplorer, QStringLiteral("データエクスプローラ"), QKeySequence(Qt::Key_F1));
    // Checkable, so Apply can show the explorer's shown or hidden state as a check mark.
    explorer->setCheckable(true);
    window->addSeparator();
    static const char* const kTabs[kSheetTabCount] = {
        "企業情報",   "完工高",   "技術職員",           "社会性", "損益計算書", "貸借対照表",
        "分析決算書", "経審結果", "キャッシュ・フロー", "税額表"};
    // Shift+F1 to Shift+F9, then Shift+F11 (F10 belongs to the menu bar).
    for (int t = 0; t < kSheetTabCount; ++t) {
        // For example, t = 0 (企業情報) gets Shift+F1, t = 8 (キャッシュ・フロー) gets Shift+F9, and t = 9
        // (税額表) skips F10 and gets Shift+F11.
        const int fkey = t < 9 ? Qt::Key_F1 + t : Qt::Key_F11;
        QAction* a =
            Add(window, WindowTabItem(t), QString::fromUtf8(kTabs[t]), QKeySequence(Qt::SHIFT | fkey));
        // Checkable so that Apply can mark the sheet tab that is currently chosen.
        a->setCheckable(true);
    }
    window->addSeparator();
    Add(window, WindowJournal, QStringLiteral("仕訳"));
    Add(window, WindowCapital, QStringLiteral("仕訳ナビケーション設備投資"));
    Add(window, WindowReviewNavigation, QStringLiteral("経審ナビケーション"));
    Add(window, WindowRoster, QStringLiteral("技術職員名簿"));
    Add(window, WindowTaxNavigation, QStringLiteral("税務ナビ"));
}

void FrameMenus::BuildToolsMenu(QMenu* tools) {
    QMenu* graphs = AddMenu(tools, GraphMenu, QStringLiteral("分析グラフ"));
    Add(graphs, Graph4, QStringLiteral("4要素"));
    Add(graphs, Graph12, QStringLiteral("12指標"));
    Add(graphs, Graph12Contribution, QStringLiteral("12指標(寄与度)"));
    Add(tools, ToolMitigation, QStringLiteral("激変緩和措置"));
    QMenu* diagnosis = AddMenu(tools, DiagnosisMenu, QStringLiteral("楓式診断(&O)"));
    Add(diagnosis, DiagnosisBalance, QStringLiteral("貸借対照表"));
    Add(diagnosis, DiagnosisIncome, QStringLiteral("損益計算書"));
    Add(tools, BreakEven, QStringLiteral("損益分岐点分析(&U)"));
    Add(tools, JointVenture, QStringLiteral("経常JV(&J)"));
    tools->addSeparator();
    Add(tools, Options, QStringLiteral("オプション設定(&P)"));
}

void FrameMenus::BuildToolBar(QMainWindow* frame) {
    // The object name is set on the toolbar itself, separate from the per-button names given
    // below.
    toolbar_ = frame->addToolBar(QStringLiteral("ツールバー"));
    toolbar_->setObjectName(QStringLiteral("toolbar"));
    toolbar_->setMovable(false);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    struct Button {
        FrameItem item;
        const char* key;
        const char* caption;
        FrameItem popup;  // the menu it pops up, or Count
    };
    static const Button kButtons[] = {
        {ButtonNWF, "NWF", "新規作成", Count},
        {ButtonFDS, "FDS", "上書保存", Count},
        {ButtonPRV, "PRV", "プレビュー", PreviewMenu},
        {ButtonAPRN, "APRN", "印刷", PrintMenu},
        {ButtonIMPO, "IMPO", "インポート", ImportMenu},
        {ButtonEXPO, "EXPO", "エクスポート", ExportMenu},
        {ButtonSIWAKE, "SIWAKE", "仕訳", Count},
        {ButtonNABI_1, "NABI_1", "設備投資", Count},
        {ButtonNABI_2, "NABI_2", "経審ナビ", Count},
        {ButtonHIKAKU, "HIKAKU", "比較", Count},
        {ButtonJV1, "JV1", "経常JV", Count},
        {ButtonPPROP, "PPROP", "オプション", Count},
        {ButtonADDS, "ADDS", "技術職員名簿", Count},
        {ButtonADD2, "ADD2", "税務ナビ", Count},
        {ButtonDANA, "DANA", "分析", Count},
        {ButtonJV2, "JV2", "JV", Count},
        {ButtonPEND, "PEND", "閉じる", Count},
    };
    for (const Button& b : kButtons) {
        QAction* a = toolbar_->addAction(QString::fromUtf8(b.caption));
        // The key becomes the action's object name, so code elsewhere can find the button by that
        // name.
        a->setObjectName(QString::fromLatin1(b.key));
        // Count stands for "no popup". Only the buttons that name a menu get one, and that menu
        // must already have been built by the constructor.
        if (b.popup != Count) {
            a->setMenu(Menu(b.popup));
            // InstantPopup makes a click open the menu at once instead of needing the arrow. If
            // the widget is not a QToolButton, the cast gives null and the mode is left as it is.
            if (auto* tb = qobject_cast<QToolButton*>(toolbar_->widgetForAction(a)))
                tb->setPopupMode(QToolButton::InstantPopup);
        }
        // Each button has its own FrameItem slot, so Apply switches it on its own, apart from the
        // menu item with the same caption.
        actions_[static_cast<std::size_t>(b.item)] = a;
    }
}

void FrameMenus::Apply(const FrameEnabling& states) {
    // Slots that no menu or button filled hold no action and are skipped.
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        QAction* a = actions_[i];
        if (!a)
            continue;
        const ItemState& s = states[static_cast<FrameItem>(i)];
        a->setEnabled(s.enabled);
        a->setVisible(s.visible);
        // Only checkable actions take the checked flag. A plain action ignores `s.checked`.
        if (a->isCheckable())
            a->setChecked(s.checked);
    }
}

}  // namespace dorvo::app
