#pragma once
// The technical-staff roster window (技術職員名簿): one block of rows per member with the
// qualification codes five to a row. A double click on a row opens the member's qualifications.
#include <QPointer>
#include <QWidget>

#include "data/StaffRoster.h"

class QTableWidget;

namespace dorvo::app {

class QualificationWindow;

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

  signals:
    void MemberChosen(const QString& staffCode);

  private:
    void ShowQualifications(const StaffMember& member);

    StaffRoster roster_;
    QTableWidget* grid_;
    QPointer<QualificationWindow> qualifications_;
};

// The qualification window (技術者資格一覧) of one member: the member's fields and the class
// list with the member's classes ticked. Ticks change the in-memory list only.
class QualificationWindow : public QWidget {
    Q_OBJECT
  public:
    QualificationWindow(StaffRoster& roster, const StaffMember& member, QWidget* parent = nullptr);
    QTableWidget* Classes() const { return classes_; }

  private:
    void OnTick(int row);
    StaffRoster& roster_;
    StaffMember member_;
    QTableWidget* classes_;
};

}  // namespace dorvo::app
