/*
 * Builds the social-items tab and keeps it in step with a ReviewNavigation. The welfare answers,
 * the unpaid-wage count, the accident and clerk counts and the years in business are written into
 * the navigation's SocialRow or company; the points and W figures are only read back. Show fills
 * every widget from the navigation with filling_ set, so the widgets' own change signals do not
 * write back. Each user change goes through Edited, StepCount or the scroll bar handler, which
 * update the navigation, call Show again and emit Changed. Until Attach is called, Show and all
 * three handlers return without doing anything.
 */
#include "ui/windows/NavigationSocialTab.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QSpinBox>

#include "base/LenientNumber.h"
#include "base/NumberMask.h"
#include "navigation/ReviewNavigation.h"
#include "ui/grid/StepBox.h"

namespace dorvo::ui {

namespace {

using S = SocialRow;

// The member pointer lets one loop both read and write all six stored answers; exemption picks the
// four-entry list instead of the three-entry one.
struct AnswerItem {
    const char* caption;
    std::string S::*field;
    bool exemption;  // may be answered 適用除外
};

// The order matches answers_; item ③ is a spin box and not in this table, so entry i from 2 on is
// item i+1 (④ to ⑦).
const std::array<AnswerItem, 6> kAnswers = {{
    {"① 雇用保険の加入", &S::雇用保険加入の有無, true},
    {"② 健康保険及び厚生年金保険の加入", &S::健康保険及び厚生年金加入の有無, true},
    {"④ 建設業退職金共済制度の加入", &S::建設業退職金共済制度加入の有無, false},
    {"⑤ 退職一時金制度の導入", &S::退職一時金制度導入の有無, false},
    {"⑥ 企業年金制度の導入", &S::企業年金制度導入の有無, false},
    {"⑦ 法定外労働災害補償制度の加入", &S::法定労働災害補償制度加入の有無, false},
}};

// The texts the social tab of the data sheets stores.
const QStringList& AnswerTexts(bool exemption) {
    // Show trims the list texts before comparing them with the stored answer, and TakeAnswers
    // trims them before storing, so the leading blanks never reach the data. The first, empty
    // entry is where Show lands when nothing matches.
    static const QStringList kWith = {QString(), QStringLiteral("   無"), QStringLiteral("   有"),
                                      QStringLiteral("適用除外")};
    static const QStringList kWithout = {QString(), QStringLiteral("   無"), QStringLiteral("   有")};
    return exemption ? kWith : kWithout;
}

QString Whole(double v) {
    return QString::fromStdString(FormatMask(v, "###,###,##0"));
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

NavigationSocialTab::NavigationSocialTab(const Class経審Tables_Serach& tables, QWidget* parent)
    : QWidget(parent), tables_(tables) {
    auto* outer = new QHBoxLayout(this);
    auto* welfare = new QGroupBox(QStringLiteral("労働福祉の状況 W1"), this);
    auto* wg = new QGridLayout(welfare);
    // One row counter is shared by reference with the lambdas below, so each call that advances it
    // moves the next widget down one grid row.
    int row = 0;
    wg->addWidget(new QLabel(QStringLiteral("点"), welfare), row++, 2, Qt::AlignRight);
    // itemPoints_ is indexed by item number from 0 (①) to 6 (⑦). The loop fills 0, 1 and 3 to 6,
    // and the ③ branch fills 2.
    auto addPoints = [&](int item) {
        itemPoints_[static_cast<std::size_t>(item)] = new QLabel(welfare);
        itemPoints_[static_cast<std::size_t>(item)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        itemPoints_[static_cast<std::size_t>(item)]->setMinimumWidth(40);
        wg->addWidget(itemPoints_[static_cast<std::size_t>(item)], row++, 2);
    };
    for (std::size_t i = 0; i < kAnswers.size(); ++i) {
        // The ③ spin box row is inserted before ④ so that the rows read ① to ⑦ down the group.
        if (i == 2) {
            wg->addWidget(new QLabel(QStringLiteral("③ 賃金不払の件数"), welfare), row, 0);
            unpaid_ = new QSpinBox(welfare);
            // Show's setValue is held to this range, so a stored count above 100 shows as 100.
            unpaid_->setRange(0, 100);
            connect(unpaid_, &QSpinBox::valueChanged, this, [this] { Edited(); });
            wg->addWidget(unpaid_, row, 1);
            addPoints(2);
        }
        wg->addWidget(new QLabel(QString::fromUtf8(kAnswers[i].caption), welfare), row, 0);
        auto* box = new QComboBox(welfare);
        box->addItems(AnswerTexts(kAnswers[i].exemption));
        connect(box, &QComboBox::currentIndexChanged, this, [this] { Edited(); });
        answers_[i] = box;
        wg->addWidget(box, row, 1);
        // Maps answer index to item number: i=0→0, i=1→1, i=2→3, i=5→6.
        addPoints(i < 2 ? static_cast<int>(i) : static_cast<int>(i) + 1);
    }
    wg->setRowStretch(row, 1);
    outer->addWidget(welfare);

    auto* right = new QGroupBox(QStringLiteral("社会性"), this);
    auto* g = new QGridLayout(right);
    row = 0;
    // addCount and addFigure do not advance row, so a count and a figure can share a row; for
    // example, Clerks3 and ClerkCount both sit on the same row.
    auto addCount = [&](Count c, const char* caption) {
        g->addWidget(new QLabel(QString::fromUtf8(caption), right), row, 0);
        auto* box = new StepBox(right);
        connect(box, &StepBox::Stepped, this, [this, c](int direction) { StepCount(c, direction); });
        counts_[c] = box;
        g->addWidget(box, row, 1);
    };
    auto addFigure = [&](Figure f, const char* caption) {
        g->addWidget(new QLabel(QString::fromUtf8(caption), right), row, 3);
        figures_[f] = new QLabel(right);
        figures_[f]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        figures_[f]->setMinimumWidth(70);
        g->addWidget(figures_[f], row, 4);
    };
    g->addWidget(new QLabel(QStringLiteral("前年"), right), row, 1);
    g->addWidget(new QLabel(QStringLiteral("前々年"), right), row++, 2);
    addCount(DeathsLastYear, "業務災害による死亡者の数");
    yearBefore_[0] = new QLabel(right);
    g->addWidget(yearBefore_[0], row++, 2);
    addCount(InjuriesLastYear, "業務災害による負傷者の数");
    yearBefore_[1] = new QLabel(right);
    g->addWidget(yearBefore_[1], row++, 2);
    addFigure(SafetyMetric, "数値");
    ++row;
    addFigure(W2, "W2");
    ++row;
    g->addWidget(new QLabel(QStringLiteral("営業年数"), right), row, 0);
    years_ = new QScrollBar(Qt::Horizontal, right);
    years_->setRange(0, 100);
    // Years are written directly through SetYearsInBusiness, not through Edited. The filling_
    // check stops Show's own setValue from writing the value back.
    connect(years_, &QScrollBar::valueChanged, this, [this](int v) {
        if (filling_ || !navigation_)
            return;
        // The range of 0 to 100 always fits the 16-bit cast.
        navigation_->SetYearsInBusiness(static_cast<std::int16_t>(v));
        Show();
        emit Changed();
    });
    g->addWidget(years_, row, 1);
    yearsShown_ = new QLabel(right);
    g->addWidget(yearsShown_, row, 2);
    ++row;
    addFigure(W3, "W3");
    ++row;
    addCount(Clerks1, "1級建設業経理事務士等の数");
    ++row;
    addCount(Clerks2, "2級建設業経理事務士等の数");
    ++row;
    addCount(Clerks3, "3級建設業経理事務士等の数");
    addFigure(ClerkCount, "数値");
    ++row;
    addFigure(W4, "W4");
    ++row;
    addFigure(W1, "W1");
    ++row;
    addFigure(W, "評点 W");
    g->setColumnMinimumWidth(2, 60);
    g->setColumnStretch(5, 1);
    g->setRowStretch(row + 1, 1);
    outer->addWidget(right, 1);
}

QString NavigationSocialTab::FigureText(Figure f) const {
    return figures_[f]->text();
}

QString NavigationSocialTab::ItemPointsText(int item) const {
    // at() throws std::out_of_range for an item outside 0 to 6.
    return itemPoints_.at(static_cast<std::size_t>(item))->text();
}

void NavigationSocialTab::Show() {
    if (!navigation_)
        return;
    filling_ = true;
    const SocialRow& s = navigation_->Social();
    for (std::size_t i = 0; i < kAnswers.size(); ++i) {
        // The answers are stored without the blanks the list shows them with.
        int at = 0;
        // Each entry's trimmed text is compared with the stored answer, and the last match wins.
        // For example, a stored 有 matches "   有" at index 2.
        for (int k = 0; k < answers_[i]->count(); ++k) {
            if (answers_[i]->itemText(k).trimmed() == Q(s.*kAnswers[i].field))
                at = k;
        }
        answers_[i]->setCurrentIndex(at);
    }
    // Points come from the stored strings, not from the combo boxes. After an edit they only
    // reflect it once TakeAnswers has run, which Edited does before it calls Show.
    const auto points =
        tables_.W1ItemPoints(s.雇用保険加入の有無, s.健康保険及び厚生年金加入の有無, s.賃金不払の件数,
                             s.建設業退職金共済制度加入の有無, s.退職一時金制度導入の有無,
                             s.企業年金制度導入の有無, s.法定労働災害補償制度加入の有無);
    for (std::size_t i = 0; i < points.size(); ++i)
        itemPoints_[i]->setText(QString::fromStdString(FormatMask(points[i], "#0.0")));
    // The count is stored as text and parsed leniently; the spin box then holds it to 0 to 100.
    unpaid_->setValue(ParseLenientWhole(s.賃金不払の件数));
    // Last year's and the year before's accident counts are stored as text and parsed leniently,
    // while the clerk counts are numbers and are shown as they are.
    counts_[DeathsLastYear]->SetText(Whole(ParseLenient(s.前年業務災害による死亡者の数)));
    counts_[InjuriesLastYear]->SetText(Whole(ParseLenient(s.前年業務災害による負傷者の数)));
    yearBefore_[0]->setText(Whole(ParseLenient(s.前々年業務災害による死亡者の数)));
    yearBefore_[1]->setText(Whole(ParseLenient(s.前々年業務災害による負傷者の数)));
    counts_[Clerks1]->SetText(Whole(s.建設業経理事務士1級));
    counts_[Clerks2]->SetText(Whole(s.建設業経理事務士2級));
    counts_[Clerks3]->SetText(Whole(s.建設業経理事務士3級));
    years_->setValue(navigation_->Company().営業年度);
    yearsShown_->setText(QString::number(navigation_->Company().営業年度));
    // The W figures are whatever the navigation's result holds. This tab formats them and never
    // computes them.
    const WFigures& w = navigation_->Result().w;
    figures_[W1]->setText(Whole(w.W1));
    figures_[W2]->setText(Whole(w.W2));
    // The safety metric shows two decimals and the clerk count one; the other figures are whole
    // numbers.
    figures_[SafetyMetric]->setText(QString::fromStdString(FormatMask(w.safetyMetric, "#0.00")));
    figures_[W3]->setText(Whole(w.W3));
    figures_[W4]->setText(Whole(w.W4));
    figures_[ClerkCount]->setText(QString::fromStdString(FormatMask(w.clerkCount, "#0.0")));
    figures_[W]->setText(Whole(w.W));
    filling_ = false;
}

void NavigationSocialTab::Edited() {
    if (filling_ || !navigation_)
        return;
    // The widgets are copied into SocialRow before the navigation is told, so it sees the new
    // answers. Show then reads back the recomputed points and figures.
    TakeAnswers();
    navigation_->SocialChanged();
    Show();
    emit Changed();
}

void NavigationSocialTab::TakeAnswers() {
    SocialRow& s = navigation_->Social();
    for (std::size_t i = 0; i < kAnswers.size(); ++i)
        s.*kAnswers[i].field = answers_[i]->currentText().trimmed().toStdString();
    // Stored as decimal text, for example 3 becomes "3", which Show parses back leniently.
    s.賃金不払の件数 = std::to_string(unpaid_->value());
}

void NavigationSocialTab::StepCount(Count c, int direction) {
    if (!navigation_)
        return;
    SocialRow& s = navigation_->Social();
    // The text is parsed leniently and direction is added. A result below zero is refused and
    // nothing changes, for example "0" stepped by -1. Otherwise the int cast drops any fraction,
    // so "2.5" stepped by +1 is stored as "3".
    auto stepText = [direction](std::string& text) {
        const double next = ParseLenient(text) + direction;
        if (next < 0)
            return false;
        text = std::to_string(static_cast<int>(next));
        return true;
    };
    // The clerk counts are numbers, so they are stepped in place with the same floor of zero.
    auto stepNumber = [direction](double& value) {
        if (value + direction < 0)
            return false;
        value += direction;
        return true;
    };
    bool moved = false;
    switch (c) {
        case DeathsLastYear:
            moved = stepText(s.前年業務災害による死亡者の数);
            break;
        case InjuriesLastYear:
            moved = stepText(s.前年業務災害による負傷者の数);
            break;
        case Clerks1:
            moved = stepNumber(s.建設業経理事務士1級);
            break;
        case Clerks2:
            moved = stepNumber(s.建設業経理事務士2級);
            break;
        case Clerks3:
            moved = stepNumber(s.建設業経理事務士3級);
            break;
        // CountKinds is the size of the enum, not a count, so moved stays false.
        case CountKinds:
            break;
    }
    // A refused step leaves the navigation untouched, redraws nothing and emits no Changed.
    if (!moved)
        return;
    navigation_->SocialChanged();
    Show();
    emit Changed();
}

}  // namespace dorvo::ui
