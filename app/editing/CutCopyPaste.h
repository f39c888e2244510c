// The job's element buffer for cut, copy, paste and delete of label
// elements and page boxes, and for copy and paste of a whole label group.
// It keeps value copies (records) of the engine objects, never the objects
// themselves, so the originals may change or go away and one copy may be
// pasted any number of times. It records no undo step: it raises an event
// after every change and JobEditing records the step.
//
// Areas: 1 label elements (texts, barcodes and graphics of the groups), 2
// page boxes.
#pragma once

#include "engine/file/ElementEntries.h"
#include "platform/Event.h"
#include "platform/OleColor.h"

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace platform {
class RecordSet;
}

namespace kvLabelPrinter5 {
class ColorPlus;
class IMoveable;
class LabelGroup;
class LabelPrinter;
class RtfStringExs;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

enum CutCopyPasteArea : int32_t {
    kAreaGroup = 0,
    kAreaElements = 1,
    kAreaPageBoxes = 2,
};

using FillCopy = std::shared_ptr<kvLabelPrinter5::ColorPlus>;
using ChunksCopy = std::shared_ptr<kvLabelPrinter5::RtfStringExs>;

// A record of one element or page box: its properties as the label file
// lists them (tags held as the object holds them), whether it was the last
// clicked object and where it stood in the drawing order. A paste gives the
// new object every property of the record except its name, visibility and
// mouse awareness, and for texts and barcodes their data field, format and
// mode and a text's reversed circle: those keep the new object's values.
struct ObjectRecord {
    kvLabelPrinter5::PropertyRecord properties;
    bool lastClicked = false;
    int32_t orderKey = 0;
};
struct BarcodeRecord : ObjectRecord {};
struct TextRecord : ObjectRecord {};
struct GraphicRecord : ObjectRecord {};
struct PageBoxRecord : ObjectRecord {};

// The elements of one group as records; order keys are drawing-order
// positions.
struct ElementRecords {
    std::vector<BarcodeRecord> barcodes;
    std::vector<TextRecord> texts;
    std::vector<GraphicRecord> graphics;
    int32_t Count() const { return static_cast<int32_t>(barcodes.size() + texts.size() + graphics.size()); }
    void Clear()
    {
        barcodes.clear();
        texts.clear();
        graphics.clear();
    }
};

// The data-source settings of a copied group. The password lives in memory
// only, as in the group's own settings.
struct DataSourceRecord {
    bool autoUpdate = false;
    bool collate = false;
    QString connectionString;
    int32_t connectionType = 0;
    int32_t count = 0;
    QString database;
    bool executeAsQuery = false;
    QVariant extra1, extra2, extra3;
    std::shared_ptr<platform::RecordSet> extra4, extra5; // detached copies, or none
    QString fieldDelimiter;
    QString file;
    QString filter;
    int32_t index = 0;
    bool isFiltered = false;
    QString password;
    QString port;
    QVariant extra7;
    std::shared_ptr<platform::RecordSet> recordset; // detached copy, or none
    int32_t repetitions = 0;
    QString server;
    QString sort;
    bool supportsUpdate = false;
    QString table;
    QVariant tag;
    bool useHeader = false;
    QString userId;
};

struct GroupRecord {
    FillCopy backFill;
    int32_t backStyle = 0;
    QString name; // the copied group's name with the copy mark
    int32_t quantity = 1;
    DataSourceRecord data;
    ElementRecords elements;
};

// Value copies of engine objects and their restore. A snapshot never fails
// half-way in a way the caller must mend: it either gives a whole record or
// raises. A restore creates one object and raises when the engine refuses
// a value; the object created so far is then already in the document, and
// the caller takes it out again.
namespace Records {
// A new list with a copy of every chunk of source, every setting of each
// chunk included (font, colours and tags too); keys are not copied. Null for
// a null source.
ChunksCopy CopyChunks(const kvLabelPrinter5::RtfStringExs *source);
void AppendChunkCopies(const kvLabelPrinter5::RtfStringExs &source, kvLabelPrinter5::RtfStringExs &target);
// The data type (DataTypeEnum) of a column of the group's record set,
// found without regard to letter case; -1 when there is no record set or
// no such column.
int32_t DataFieldType(const kvLabelPrinter5::LabelGroup &group, const QString &fieldName);
} // namespace Records

class CutCopyPaste {
public:
    // owner: the window the questions and error messages are shown over.
    explicit CutCopyPaste(QWidget *owner = nullptr);
    ~CutCopyPaste();
    CutCopyPaste(const CutCopyPaste &) = delete;
    CutCopyPaste &operator=(const CutCopyPaste &) = delete;

    void SetLabelPrinter(const std::shared_ptr<kvLabelPrinter5::LabelPrinter> &control) { control_ = control; }
    // Cut and Delete ask first when true.
    void SetWarnOnCut(bool value) { warnOnCut_ = value; }
    bool WarnOnCut() const { return warnOnCut_; }
    // 0 nothing, 1 label elements, 2 page boxes.
    int32_t CanPaste() const { return canPaste_; }
    // The number of records held (elements or page boxes).
    int32_t BufferedCount() const;

    // The selection of the area into the buffer; lastClicked may be
    // replaced by the only object cut.
    void Cut(int32_t area, std::shared_ptr<kvLabelPrinter5::IMoveable> &lastClicked);
    void Copy(int32_t area, const std::shared_ptr<kvLabelPrinter5::IMoveable> &lastClicked);
    // Removes the selection of the area; the buffer stays as it is.
    void Delete(int32_t area);
    // Inserts what the buffer holds; elements go into the group at the
    // 1-based index. A paste that fails takes out what it inserted, shows
    // the error and leaves the job as it was.
    void Paste(int32_t groupIndex);

    bool CanPasteGroup() const { return canPasteGroup_; }
    // Keeps a value copy of group; a failure keeps what was held before.
    void CopyGroup(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group);
    // Adds a new group from the copy, at the end of the job.
    void PasteGroup();
    // The group copy as held (for tests and the group-paste command).
    const GroupRecord &HeldGroup() const { return group_; }

    // (area, group index, several, last pasted): after Paste and PasteGroup
    // (area 0 for a group).
    platform::Event<int32_t, int32_t, bool, const std::shared_ptr<kvLabelPrinter5::IMoveable> &> AfterPaste;
    platform::Event<> AfterCut;
    platform::Event<> AfterDelete;
    platform::Event<> AfterCopy;

    // Called when the user ticked "don't ask again" in a cut or delete
    // question (JobEditing turns the delete warning option off).
    std::function<void()> TurnWarningOff;
    // Called with a pasted group at the end of PasteGroup (the
    // selection).
    std::function<void(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &)> SelectGroup;
    // Whether objects of a kind (LabelPrinterMoveableType) are shown in the
    // view; a pasted object of a hidden kind is pasted hidden, as every
    // other object of its kind is. Unset: every kind is shown.
    std::function<bool(int32_t kind)> KindShown;

private:
    bool HasSelection(int32_t area) const;
    void CopySelection(int32_t area, const std::shared_ptr<kvLabelPrinter5::IMoveable> &lastClicked);
    void ClearBuffer();
    // The count and the group of the selection (area 1), or of the page
    // boxes (area 2); first: the first selected object.
    int32_t CountSelection(int32_t area, std::shared_ptr<kvLabelPrinter5::LabelGroup> &group,
                           std::shared_ptr<kvLabelPrinter5::IMoveable> &first) const;
    // Asks the cut (or delete) question; false when the answer was No.
    bool Confirm(bool cut, int32_t count, const std::shared_ptr<kvLabelPrinter5::IMoveable> &named);
    void RemoveSelection(int32_t area, const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group);
    void ShowFailure(const QString &description) const;
    // Hides a pasted object whose kind the view hides.
    void HideAsItsKind(kvLabelPrinter5::IMoveable &object) const;

    QWidget *owner_;
    std::shared_ptr<kvLabelPrinter5::LabelPrinter> control_;
    bool warnOnCut_ = false;
    int32_t canPaste_ = 0;
    ElementRecords elements_;
    std::vector<PageBoxRecord> pageBoxes_;
    // The group the elements came from; compared by identity, never used.
    std::weak_ptr<kvLabelPrinter5::LabelGroup> sourceGroup_;
    bool copied_ = false;
    GroupRecord group_;
    bool canPasteGroup_ = false;
};

} // namespace Quillmark5
