#pragma once
// The joint-venture window (経常JV): the member list with a check box per member (the members of
// the next calculation; never stored), the hand entry of one member — its 33 work-type rows
// (申請 and 許可 cycling on a click, completed works 前期 / 決算 / 平均, X1, the three grades, Z
// and P; the 合計 row adding up the completed-works columns without the three sub-types) and its
// company figures — and the buttons that save, delete and calculate. The calculation itself is
// the caller's, on ComputeRequested.
#include <QWidget>
#include <functional>
#include <vector>

#include "base/Prompter.h"
#include "scoring/JointVenture.h"
#include "scoring/JointVentureList.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace dorvo::ui {

class JointVentureWindow : public QWidget {
    Q_OBJECT
  public:
    // Member list columns and work-type columns.
    enum ListColumn { ListSelected, ListNo, ListName, ListBestP, ListY, ListEquity, ListW, ListColumns };
    enum BlockColumn {
        Applied,
        Permit,
        Earlier,
        Base,
        Average,
        X1,
        Grade1,
        Grade2,
        Grade3,
        Z,
        P,
        BlockColumns
    };
    // The company fields of the hand entry.
    enum Field { Name, Y, Equity, Staff, W1, W2, W3, W4, W, FieldCount };
    static constexpr int kHighestY = 1430;

    // `year` gives the fiscal year a member entered by hand is stored with.
    JointVentureWindow(ClassJV経審& list, Prompter& prompter, std::function<std::int16_t()> year,
                       QWidget* parent = nullptr);

    // Whether a member's dataset is still there; a member without it is marked in the list
    // (its stored figures are still used). Until given, every member counts as present.
    void SetSourceCheck(std::function<bool(const JvMemberRecord&)> present);
    // The window's copy of the list, every check box cleared.
    void Rebuild();
    const std::vector<JvListEntry>& Entries() const { return entries_; }
    void SetSelected(int index, bool selected);
    // Shows member `index` (from 0) in the hand entry.
    void ShowMember(int index);
    // An empty hand entry.
    void ClearEntry();
    // Stores the hand entry as a member; false when nothing was stored.
    bool SaveEntry();
    // Deletes the member shown in the list's current row after the two questions.
    bool DeleteCurrent();

    QTableWidget* List() const { return list_; }
    QTableWidget* Blocks() const { return blocks_; }
    QLineEdit* FieldBox(Field f) const { return fields_[static_cast<std::size_t>(f)]; }
    QPushButton* ComputeButton() const { return compute_; }

  signals:
    void ComputeRequested();
    void Closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildBlockTable();
    void OnBlockClicked(int row, int column);
    void OnBlockChanged(int row, int column);
    void OnFieldLeft(Field f);
    void UpdateTotals();
    QString CellText(int row, int column) const;
    void SetCell(int row, int column, const QString& text);
    void FillCurrentFromEntry();

    ClassJV経審& jv_;
    Prompter& prompter_;
    std::function<std::int16_t()> year_;
    std::function<bool(const JvMemberRecord&)> present_;
    std::vector<JvListEntry> entries_;
    QTableWidget* list_;
    QTableWidget* blocks_;
    std::array<QLineEdit*, FieldCount> fields_{};
    QPushButton* compute_;
    bool filling_ = false;
};

}  // namespace dorvo::ui
