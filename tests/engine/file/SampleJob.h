// A small stand-in for the control's side of a label file: a few settings,
// label groups with a fill, data-source settings and a content list, and
// page boxes with a content list, written and read under the label-file
// names. Used by the file tests and the label-file fuzz target.
#pragma once

#include <QRandomGenerator>

#include "engine/file/LabelFileContainer.h"
#include "engine/file/ModelEntries.h"
#include "engine/file/PropertyBag.h"
#include "engine/file/StoredValues.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/DataHolder.h"
#include "engine/model/RtfStringExs.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace kvtest {

using namespace kvLabelPrinter5;

struct SampleGroup {
    QString key;
    std::shared_ptr<ColorPlus> back = ColorPlus::Create();
    std::shared_ptr<DataHolder> data = DataHolder::Create();
    std::shared_ptr<RtfStringExs> content = RtfStringExs::Create();
};

struct SamplePageBox {
    QString key;
    std::shared_ptr<RtfStringExs> content = RtfStringExs::Create();
};

class SampleJob : public ILabelFileJob {
public:
    // The "control".
    QString caption;       // a setting (kvFT_Settings)
    float labelWidth = 50; // the layout (kvFT_Layout)
    int32_t copies = 1;    // a print setting (kvFT_PrintSettings)
    QVariant tag;
    QVariant ucTag;
    std::vector<SampleGroup> groups;
    std::vector<SamplePageBox> boxes;

    // Where CommitLoad puts what a load read; this job itself when null.
    SampleJob *commitTo = nullptr;
    bool failWritingLabels = false;
    int commits = 0;

    static QString G(int i, const char *name)
    {
        return QStringLiteral("LabelGroup%1%2").arg(i).arg(QLatin1String(name));
    }
    static QString P(int i, const char *name) { return QStringLiteral("PageBox%1%2").arg(i).arg(QLatin1String(name)); }

    void WriteControlProperties(PropertyBag &bag, int32_t fileType) override
    {
        if (fileType & kvFT_Settings)
            bag.WriteProperty(QStringLiteral("Caption"), caption, QString());
        if (fileType & kvFT_Layout)
            bag.WriteProperty(QStringLiteral("LabelWidth"), labelWidth, 50.0f);
        if (fileType & kvFT_PrintSettings)
            bag.WriteProperty(QStringLiteral("Copies"), QVariant::fromValue(copies), QVariant::fromValue(qint32(1)));
        bag.WriteProperty(QStringLiteral("Tag"), tag);
        bag.WriteProperty(QStringLiteral("UCTag"), ucTag);
    }

    void WriteLabels(PropertyBag &bag) override
    {
        if (failWritingLabels)
            throw std::runtime_error("writer failed");
        bag.WriteProperty(QStringLiteral("LabelGroups"), QVariant::fromValue(qint32(groups.size())));
        for (size_t n = 0; n < groups.size(); ++n) {
            const int i = static_cast<int>(n) + 1;
            const SampleGroup &g = groups[n];
            bag.WriteProperty(G(i, "Key"), g.key);
            WriteColorPlusEntry(*g.back, bag, G(i, "BackColors"));
            WriteDataHolderEntry(*g.data, bag, G(i, "DataHolder"), true);
            WriteRtfExCollection(*g.content, bag, G(i, "RtfExCollection1"));
        }
        bag.WriteProperty(QStringLiteral("PageBoxes"), QVariant::fromValue(qint32(boxes.size())));
        for (size_t n = 0; n < boxes.size(); ++n) {
            const int i = static_cast<int>(n) + 1;
            bag.WriteProperty(P(i, "Key"), boxes[n].key);
            WriteRtfExCollection(*boxes[n].content, bag, P(i, "RtfExCollection"));
        }
    }

    void ReadControlProperties(PropertyBag &bag, int32_t fileType) override
    {
        if (fileType & kvFT_Settings)
            caption = ToText(bag.ReadProperty(QStringLiteral("Caption"), QString())).value_or(caption);
        if (fileType & kvFT_Layout)
            labelWidth = ToSingle(bag.ReadProperty(QStringLiteral("LabelWidth"), 50.0f)).value_or(labelWidth);
        if (fileType & kvFT_PrintSettings)
            copies = ToLong(bag.ReadProperty(QStringLiteral("Copies"), qint32(1))).value_or(copies);
        tag = bag.ReadProperty(QStringLiteral("Tag"), tag);
        ucTag = bag.ReadProperty(QStringLiteral("UCTag"), ucTag);
    }

    void ReadLabels(PropertyBag &bag, bool legacyFile) override
    {
        readLegacy = legacyFile;
        const int32_t n = ReadStoredCount(bag, QStringLiteral("LabelGroups"), QStringLiteral("LabelGroup"));
        for (int i = 1; i <= n; ++i) {
            SampleGroup g;
            g.key = UniqueKey(ToText(bag.ReadProperty(G(i, "Key"))).value_or(QString()), true);
            ReadColorPlusEntry(*g.back, bag, G(i, "BackColors"));
            ReadDataHolderEntry(*g.data, bag, G(i, "DataHolder"));
            ReadRtfExCollection(*g.content, bag, G(i, "RtfExCollection1"));
            groups.push_back(std::move(g));
        }
        const int32_t m = ReadStoredCount(bag, QStringLiteral("PageBoxes"), QStringLiteral("PageBox"));
        for (int i = 1; i <= m; ++i) {
            SamplePageBox b;
            b.key = UniqueKey(ToText(bag.ReadProperty(P(i, "Key"))).value_or(QString()), false);
            ReadRtfExCollection(*b.content, bag, P(i, "RtfExCollection"));
            boxes.push_back(std::move(b));
        }
    }

    void CommitLoad(int32_t fileType) override
    {
        ++commits;
        SampleJob &to = commitTo ? *commitTo : *this;
        if (&to == this)
            return;
        if (fileType & kvFT_Settings)
            to.caption = caption;
        if (fileType & kvFT_Layout)
            to.labelWidth = labelWidth;
        if (fileType & kvFT_PrintSettings)
            to.copies = copies;
        if (fileType & (kvFT_Settings | kvFT_Layout | kvFT_PrintSettings)) {
            to.tag = tag;
            to.ucTag = ucTag;
        }
        for (auto &g : groups)
            to.groups.push_back(std::move(g));
        for (auto &b : boxes)
            to.boxes.push_back(std::move(b));
        groups.clear();
        boxes.clear();
    }

    bool readLegacy = false;

private:
    // A key already used by the job a load commits to, or read before in
    // this load, becomes empty.
    QString UniqueKey(const QString &key, bool group) const
    {
        if (key.isEmpty())
            return key;
        for (const SampleJob *job : {static_cast<const SampleJob *>(this), static_cast<const SampleJob *>(commitTo)}) {
            if (!job)
                continue;
            if (group) {
                for (const auto &g : job->groups)
                    if (g.key == key)
                        return QString();
            } else {
                for (const auto &b : job->boxes)
                    if (b.key == key)
                        return QString();
            }
        }
        return key;
    }
};

// Applies 1 to maxEdits random edits (a byte replaced, a bit flipped, a few
// bytes removed, a byte inserted) to a label-file image; never leaves it empty.
inline void MutateBytes(QByteArray &bytes, QRandomGenerator &random, int maxEdits)
{
    const int edits = 1 + static_cast<int>(random.bounded(maxEdits));
    for (int e = 0; e < edits; ++e) {
        const qsizetype at = random.bounded(bytes.size());
        switch (random.bounded(4)) {
        case 0: bytes[at] = static_cast<char>(random.bounded(256)); break;
        case 1: bytes[at] = static_cast<char>(bytes[at] ^ (1 << random.bounded(8))); break;
        case 2: bytes.remove(at, 1 + random.bounded(8)); break;
        default: bytes.insert(at, static_cast<char>(random.bounded(256))); break;
        }
        if (bytes.isEmpty())
            bytes = "x";
    }
}

} // namespace kvtest
