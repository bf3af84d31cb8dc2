#pragma once
// The technical-staff roster window (技術職員名簿): one block of rows per member with the
// qualification codes five to a row. A double click on a row opens the member's qualifications;
// the 新規 button opens them for a new member. 閉じる and Escape close it.
#include <QPointer>
#include <QWidget>

#include "app/roster/QualificationWindow.h"
#include "operations/StaffRoster.h"

class QTableWidget;

namespace dorvo::app {

class RosterWindow : public QWidget {
    Q_OBJECT
  public:
    RosterWindow(StaffRoster roster, const QString& reviewDate, QWidget* parent = nullptr);

    QTableWidget* Grid() const { return grid_; }
    const StaffRoster& Roster() const { return roster_; }
    // The member whose staff code is in the row, or nullptr.
    const StaffMember* MemberAt(int row) const;
    // The qualification window of the member double-clicked last (nullptr when closed).
    QualificationWindow* Qualifications() const { return qualifications_; }
    void CloseWindow();

  private:
    // `member` nullptr: a new member.
    void ShowQualifications(const StaffMember* member);

    StaffRoster roster_;
    QTableWidget* grid_;
    QPointer<QualificationWindow> qualifications_;
};

}  // namespace dorvo::app
