// The page box as it was handed to the editor, kept so that Cancel can
// write it back, also after an Apply. Take copies every member the editor
// shows (the content chunks, the font and the three fills as new objects;
// the picture as its bytes and its settings as bytes of 1/255); Restore
// writes them all back, one member at a time, and goes on past a member the
// engine refuses, so a refusal never leaves a half-restored box.
#pragma once

#include "app/editors/common/ScreenUpdateOff.h"
#include "engine/model/RtfStringExs.h"

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {
class ColorPlus;
class LabelPrinter;
class PageBox;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

// A picture setting of 0 to 1 kept as a byte: the value times 255, rounded
// to the nearest whole number (halves to even).
uint8_t PictureSettingByte(float value);

class PageBoxSnapshot {
public:
    // Everything the snapshot keeps; public so that its readers (the
    // editor's fill of the picture) need no accessor per member.
    struct Data {
        std::shared_ptr<kvLabelPrinter5::RtfStringExs> content;
        bool wrapText = false;
        std::shared_ptr<QFont> font;
        int32_t backStyle = 1;
        int32_t textAlignment = 0;
        int32_t textFit = 0;
        int32_t pageVisibility = 12;
        int32_t position = 1;
        float borderSize = 0;
        int32_t borderStyle = 1;
        int32_t shape = 0;
        float shapeRoundRectRatio = 0;
        int32_t pictureAlign = 0;
        QByteArray picture;       // ImageData
        QByteArray pictureSource; // GdipSourceStream, only for ImageType 1
        int32_t imageType = 0;
        uint8_t alpha = 255;
        uint8_t gamma = 255;
        uint8_t red = 255;
        uint8_t green = 255;
        uint8_t blue = 255;
        int32_t interpolationMode = 5;
        bool persistGdiPlus = false;
        std::shared_ptr<kvLabelPrinter5::ColorPlus> backColors;
        std::shared_ptr<kvLabelPrinter5::ColorPlus> foreColors;
        std::shared_ptr<kvLabelPrinter5::ColorPlus> borderColors;
        float rotation = 0;
        float left = 0;
        float top = 0;
        float width = 0;
        float height = 0;
        bool mouseAware = true;
        QString name;
        float textRotation = 0;
        // Kept as the box holds them (an object is shared).
        QVariant tag;
        QVariant geometricsTag;
        bool visible = true;
    };

    // Takes every member of box; the previous snapshot is dropped.
    void Take(const kvLabelPrinter5::PageBox &box);
    // Writes the snapshot back into box with screen's ScreenUpdate off
    // meanwhile (screen may be null). Returns how many members the engine
    // refused; every other member is restored all the same.
    int32_t Restore(kvLabelPrinter5::PageBox &box, kvLabelPrinter5::LabelPrinter *screen) const;

    // The bytes that give the snapshot's picture again: the source bytes
    // when the picture was decoded from them, else its picture bytes.
    QByteArray PictureBytes() const;

    // Drops the font and the fills (the content and bytes stay).
    void Release();

    const Data &Values() const { return data_; }
    // Write access for tests that make the engine refuse a member.
    Data &MutableValues() { return data_; }

private:
    Data data_;
};


} // namespace Quillmark5
