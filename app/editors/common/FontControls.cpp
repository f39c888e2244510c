#include "app/editors/common/FontControls.h"

#include "app/shell/Measures.h"
#include "app/shell/SystemFonts.h"
#include "app/shell/TextTable.h"
#include "app/widgets/SelectionCombo.h"
#include "platform/VbMath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace Quillmark5 {

namespace {

constexpr double kPercentBasePoints = 9.0;
constexpr int kPercentDefaultItem = 10; // 100%
constexpr double kLargestPercentItem = 5.0; // 500%

} // namespace

FontControls::FontControls(SizeMode mode, QWidget *parent) : QWidget(parent), mode_(mode)
{
    fonts_ = new SelectionCombo(this);
    fonts_->setObjectName(QStringLiteral("imcFonts"));
    sizes_ = new QComboBox(this);
    sizes_->setObjectName(QStringLiteral("cboFontSize"));
    const bool percent = mode_ == SizeMode::Percent;
    // text-ids: 109005 300110 110518 300111
    fontLabel_ = new QLabel(GetText(percent ? 300110 : 109005), this);
    fontLabel_->setObjectName(QStringLiteral("lbl8"));
    fontLabel_->setBuddy(fonts_);
    sizeLabel_ = new QLabel(GetText(110518), this);
    sizeLabel_->setObjectName(QStringLiteral("lbl10"));
    sizeLabel_->setBuddy(sizes_);
    sampleLabel_ = new QLabel(GetText(300111), this);
    sampleLabel_->setObjectName(QStringLiteral("lbl4"));
    // (The member FontList is the combo; the program's list is meant.)
    if (!Quillmark5::FontList())
        BuildFontList();
    FillFontCombo(fonts_, nullptr, percent);
    sizes_->addItems(FontSizeList(percent));
    sizes_->setEditable(true);
    sizes_->setInsertPolicy(QComboBox::NoInsert);
    // Up to three digits; the percent items keep their "%".
    sizes_->lineEdit()->setMaxLength(percent ? 4 : 3);
    sizes_->lineEdit()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(percent ? QStringLiteral("[0-9]{0,3}%?") : QStringLiteral("[0-9]{0,3}")), sizes_->lineEdit()));
    if (!percent) {
        // Whole sizes of up to three digits, or one decimal after a point or
        // the user's separator.
        sizes_->lineEdit()->setMaxLength(5);
        sizes_->lineEdit()->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,3}([.,][0-9]?)?")), sizes_->lineEdit()));
    }

    bold_ = new QCheckBox(GetText(103005), this);
    italic_ = new QCheckBox(GetText(103006), this);
    underline_ = new QCheckBox(GetText(110785), this);
    strike_ = new QCheckBox(GetText(110786), this);
    QFont f = bold_->font();
    f.setBold(true);
    bold_->setFont(f);
    f = italic_->font();
    f.setItalic(true);
    italic_->setFont(f);
    f = underline_->font();
    f.setUnderline(true);
    underline_->setFont(f);
    f = strike_->font();
    f.setStrikeOut(true);
    strike_->setFont(f);

    sample_ = new QLineEdit(this);
    sample_->setObjectName(QStringLiteral("txtFont"));
    sample_->setReadOnly(true);
    sample_->setFocusPolicy(Qt::NoFocus);
    sample_->setAlignment(Qt::AlignCenter);
    // Tall enough for the largest percent item (500 %, 45 points): the
    // window keeps its size whatever size is chosen.
    QFont largest = sample_->font();
    largest.setPointSizeF(kLargestPercentItem * kPercentBasePoints);
    sample_->setMinimumHeight(percent ? QFontMetrics(largest).height() + 12 : 64);
    auto *sampleFrame = new QFrame(this);
    sampleFrame->setFrameShape(QFrame::StyledPanel);
    auto *sampleLayout = new QHBoxLayout(sampleFrame);
    sampleLayout->addWidget(sample_);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(fontLabel_, 0, 0);
    grid->addWidget(fonts_, 0, 1);
    grid->addWidget(sizeLabel_, 0, 2);
    grid->addWidget(sizes_, 0, 3);
    grid->setColumnStretch(1, 1);
    auto *styles = new QHBoxLayout;
    styles->addWidget(bold_);
    styles->addWidget(italic_);
    styles->addWidget(underline_);
    styles->addWidget(strike_);
    styles->addStretch(1);
    grid->addLayout(styles, 1, 0, 1, 4);
    grid->addWidget(sampleLabel_, 2, 0, 1, 4);
    grid->addWidget(sampleFrame, 3, 0, 1, 4);
    // The point-mode hosts label the page themselves; the barcode editor's
    // page names its list, its size list and its sample.
    if (!percent) {
        sizeLabel_->hide();
        sampleLabel_->hide();
    } else {
        for (QCheckBox *box : {bold_, italic_, underline_, strike_})
            box->hide();
        sizes_->setCurrentIndex(kPercentDefaultItem);
    }

    connect(fonts_, &QComboBox::currentIndexChanged, this, [this] { FamilyChosen(); });
    connect(sizes_, &QComboBox::currentTextChanged, this, [this](const QString &text) { SizeEdited(text); });
    for (QCheckBox *box : {bold_, italic_, underline_, strike_})
        connect(box, &QCheckBox::toggled, this, [this] { StyleToggled(); });
    working_ = font();
    RefreshSample();
}

FontControls::~FontControls() = default;

void FontControls::SetFont(const QFont &font)
{
    loading_ = true;
    // A name the list lacks (an alias such as Arial, or a family of another
    // machine) joins the list under that name: the list, the sample and
    // the element all name the family the user chose, which is what the
    // job keeps.
    const QString family = font.family();
    if (!family.isEmpty() && fonts_->findText(family, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        int at = 0;
        while (at < fonts_->count() && fonts_->itemText(at).compare(family, Qt::CaseInsensitive) < 0)
            ++at;
        fonts_->insertItem(at, family);
    }
    fonts_->SetSelectedItem(family);
    if (mode_ == SizeMode::Points)
        sizes_->setCurrentText(QString::number(platform::RoundHalfEven(font.pointSizeF())));
    bold_->setChecked(font.bold());
    italic_->setChecked(font.italic());
    underline_->setChecked(font.underline());
    strike_->setChecked(font.strikeOut());
    working_ = font;
    loading_ = false;
    RefreshSample();
}

QFont FontControls::Font() const
{
    QFont f = working_;
    if (mode_ == SizeMode::Percent)
        f.setPointSizeF(SizeFactor() * kPercentBasePoints);
    return f;
}

double FontControls::SizeFactor() const { return LeadingNumber(sizes_->currentText()) / 100.0; }

void FontControls::SetSizeFactor(double factor)
{
    loading_ = true;
    const QString text = QString::number(platform::RoundHalfEven(factor * 100.0)) + QStringLiteral("%");
    const int found = sizes_->findText(text, Qt::MatchExactly);
    sizes_->setCurrentIndex(found >= 0 ? found : std::min(kPercentDefaultItem, sizes_->count() - 1));
    loading_ = false;
    RefreshSample();
}

double FontControls::LeadingNumber(const QString &text)
{
    const QString separator = UserDecimalSeparator();
    QString number;
    bool decimal = false;
    for (const QChar c : text.trimmed()) {
        if (c.isDigit() && c.unicode() < 128) {
            number += c;
        } else if (!decimal && (c == QLatin1Char('.') || (!separator.isEmpty() && c == separator.at(0)))) {
            decimal = true;
            number += QLatin1Char('.');
        } else {
            break;
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

QString FontControls::Description(const QString &family, double pointSize, bool bold, bool italic, bool strikeOut,
                                  bool underline)
{
    QString text = family + QLatin1Char(' ') + QString::number(platform::RoundHalfEven(pointSize)) + QStringLiteral(" pt");
    if (bold)
        text += GetText(110809);
    if (italic)
        text += GetText(110810);
    if (strikeOut)
        text += GetText(110811);
    if (underline)
        text += GetText(110812);
    return text;
}

QString FontControls::SampleText() const { return sample_->text(); }

void FontControls::SetSampleText(const QString &text) { sample_->setText(text); }

void FontControls::FamilyChosen()
{
    if (loading_)
        return;
    const QString family = fonts_->SelectedItem();
    if (family.isEmpty())
        return;
    working_.setFamily(family);
    RefreshSample();
    Changed.Raise();
}

void FontControls::SizeEdited(const QString &text)
{
    if (loading_)
        return;
    const double value = LeadingNumber(text);
    if (value <= 0)
        return;
    if (mode_ == SizeMode::Points)
        working_.setPointSizeF(value);
    RefreshSample();
    Changed.Raise();
}

void FontControls::StyleToggled()
{
    if (loading_)
        return;
    working_.setBold(bold_->isChecked());
    working_.setItalic(italic_->isChecked());
    working_.setUnderline(underline_->isChecked());
    working_.setStrikeOut(strike_->isChecked());
    RefreshSample();
    Changed.Raise();
}

void FontControls::RefreshSample()
{
    // The sample shows the real size (a size beyond its box shows cut).
    QFont shown = Font();
    shown.setPointSizeF(std::max(shown.pointSizeF(), 1.0));
    sample_->setFont(shown);
    if (mode_ == SizeMode::Points)
        sample_->setText(Description(working_.family(), working_.pointSizeF(), bold_->isChecked(),
                                     italic_->isChecked(), strike_->isChecked(), underline_->isChecked()));
}

} // namespace Quillmark5
