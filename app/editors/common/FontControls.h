// The font page the editors share: the list of installed scalable font
// families (with type-ahead), the size box, the four style boxes and a
// sample line that shows the working font.
//
// In point mode the size box offers 6 to 12, 14 to 28 by 2, 36, 48 and 78,
// and the sample reads "<name> <size> pt" followed by the texts of the
// ticked styles (bold, italic, strikeout, underline, in that order). In
// percent mode (the barcode editor's human-readable text) the size box
// offers percentages of 9 points, the style boxes are hidden, the list, the
// size box and the sample have labels, and the host writes the sample's
// text itself.
//
// The controls keep the working font; hosts load it with SetFont (or
// SetSizeFactor in percent mode), read it back with Font, and enable their
// Apply button on Changed, which only the user's edits raise.
#pragma once

#include "platform/Event.h"

#include <QFont>
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace Quillmark5 {

class SelectionCombo;

class FontControls : public QWidget {
public:
    enum class SizeMode { Points, Percent };

    explicit FontControls(SizeMode mode = SizeMode::Points, QWidget *parent = nullptr);
    ~FontControls() override;

    SizeMode Mode() const { return mode_; }

    // Loads the controls from font: the family selected when the list has
    // it, the size rounded to a whole number (halves to even) in the size
    // box, the style boxes, and the sample font a copy of font. Raises no
    // Changed.
    void SetFont(const QFont &font);
    // The working font: the chosen family, the size read from the size box
    // (point mode) or 9 points times the percentage (percent mode), and the
    // styles of the ticked boxes.
    QFont Font() const;

    // Percent mode: the size as a factor of 9 points (1.0 is 100%). Setting
    // selects the item of round(factor * 100) percent, else the 100% item.
    double SizeFactor() const;
    void SetSizeFactor(double factor);

    // The leading number of a size text: digits with one decimal separator,
    // a point or the user's own; 0 when the text does not start with one.
    static double LeadingNumber(const QString &text);
    // The sample text of a font in point mode: "<name> <size> pt" with the
    // size rounded to a whole number, then the style texts of the flags.
    static QString Description(const QString &family, double pointSize, bool bold, bool italic, bool strikeOut,
                               bool underline);

    // The sample's current text.
    QString SampleText() const;
    // Percent mode: the host's own sample text (the element's preview).
    void SetSampleText(const QString &text);

    SelectionCombo *FontList() const { return fonts_; }
    QComboBox *SizeBox() const { return sizes_; }
    QCheckBox *BoldBox() const { return bold_; }
    QCheckBox *ItalicBox() const { return italic_; }
    QCheckBox *UnderlineBox() const { return underline_; }
    QCheckBox *StrikeOutBox() const { return strike_; }
    QLineEdit *Sample() const { return sample_; }
    QLabel *FontLabel() const { return fontLabel_; }
    QLabel *SizeLabel() const { return sizeLabel_; }
    QLabel *SampleLabel() const { return sampleLabel_; }

    // Raised by the user's choice of a family or size and by the style boxes.
    platform::Event<> Changed;

private:
    void FamilyChosen();
    void SizeEdited(const QString &text);
    void StyleToggled();
    void RefreshSample();

    SizeMode mode_;
    QFont working_;
    bool loading_ = false;
    SelectionCombo *fonts_ = nullptr;
    QComboBox *sizes_ = nullptr;
    QCheckBox *bold_ = nullptr;
    QCheckBox *italic_ = nullptr;
    QCheckBox *underline_ = nullptr;
    QCheckBox *strike_ = nullptr;
    QLineEdit *sample_ = nullptr;
    QLabel *fontLabel_ = nullptr;
    QLabel *sizeLabel_ = nullptr;
    QLabel *sampleLabel_ = nullptr;
};

} // namespace Quillmark5
