#pragma once
// The qualification window (技術者資格一覧) of one member: the member's fields, the member's
// qualification codes and the class list with the member's classes ticked. Choosing another
// staff code or name shows that member. Ticks change the in-memory list only: the roster and the
// qualifications are read from the data file and not written back.
#include <QWidget>

#include "app/roster/WorkTypePicker.h"
#include "operations/StaffRoster.h"

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace dorvo::app {

class QualificationWindow : public QWidget {
    Q_OBJECT
  public:
    // `member` nullptr: a new member, with an empty staff code.
    QualificationWindow(StaffRoster& roster, const StaffMember* member, WorkTypePicker pick,
                        QWidget* parent = nullptr);

    void ShowMember(const StaffMember& member);

    QTableWidget* Classes() const { return classes_; }
    QTableWidget* MemberCodes() const { return memberCodes_; }
    QComboBox* StaffCodes() const { return codes_; }
    QComboBox* Names() const { return names_; }
    QComboBox* Era() const { return era_; }

  private:
    QWidget* BuildMemberFields();
    void OnTick(int row);
    void ShowMemberCodes();
    void ShowMemberAt(int index);

    StaffRoster& roster_;
    StaffMember member_;
    WorkTypePicker pick_;
    QComboBox *codes_, *names_, *era_;
    QLineEdit *year_, *month_, *day_, *certificate_, *years_, *labour_, *other_;
    QTableWidget* memberCodes_;
    QTableWidget* classes_;
    bool filling_ = false;
};

}  // namespace dorvo::app
