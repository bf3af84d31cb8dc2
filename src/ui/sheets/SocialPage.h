#pragma once
// The 社会性 tab: insurance and pension schemes, wage arrears, accidents of the last two years
// and the accounting clerks of the social row. Counts have spin buttons that never go below 0.
#include <QWidget>
#include <vector>

#include "storage/Records.h"
#include "ui/grid/FormBinding.h"

class QComboBox;
class QGridLayout;

namespace dorvo::ui {

class CountBox;

class SocialPage : public QWidget {
    Q_OBJECT
  public:
    explicit SocialPage(QWidget* parent = nullptr);

    void Show(SocialRow& row);
    void FocusFirst();
    void MarkEmpty();

  signals:
    void Edited();

  private:
    QComboBox* AddList(const QString& name, const QString& label, const QStringList& items,
                       std::string SocialRow::*field);
    CountBox* AddCount(const QString& name, const QString& label);

    FormBinding<SocialRow> binding_;
    QGridLayout* grid_;
    int rows_ = 0;
    QComboBox* first_ = nullptr;
    std::vector<QWidget*> fields_;
};

}  // namespace dorvo::ui
