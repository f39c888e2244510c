// A control with one label group, and elements and page boxes added to it
// through the collections. Shared by the model and the control tests.
#pragma once

#include "engine/control/LabelPrinter.h"
#include "engine/model/Barcodes.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "platform/ComError.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kvtest {

using namespace kvLabelPrinter5;

// The error number a call raises, 0 when it returns.
inline int32_t ErrorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const platform::ComError &e) {
        return e.Number();
    }
    return 0;
}

// A barcode element for the collection tests: any code but "refused" is
// taken; a code type below 0 refuses too.
class StandInBarcode final : public LabelElementBase {
public:
    static std::shared_ptr<StandInBarcode> Create() { return std::shared_ptr<StandInBarcode>(new StandInBarcode()); }
    bool SetCode(int32_t codeType, const QString &code)
    {
        if (codeType < 0 || code == QStringLiteral("refused"))
            return false;
        code_ = code;
        return true;
    }
    QString Code() const { return code_; }
    platform::OleColor ColorFore() const { return colorFore_; }
    void SetColorFore(platform::OleColor value) { colorFore_ = value; }
    QString FontName() const { return fontName_; }
    void SetFontName(const QString &value) { fontName_ = value; }
    void SetDataField(const QString &value) override { dataField_ = value; }
    void SetDataFormat(const QString &value) override { dataFormat_ = value; }
    LabelPrinterMoveableType MoveableType() const override { return kvET_Barcode; }

private:
    StandInBarcode() : LabelElementBase(kvBS_Transparent) {}
    QString code_;
    platform::OleColor colorFore_ = 0;
    QString fontName_;
};

struct Job {
    std::shared_ptr<LabelPrinter> control = LabelPrinter::Create();
    std::shared_ptr<LabelGroup> group = AddGroup();

    std::shared_ptr<LabelGroup> AddGroup(int32_t quantity = 1, const QString &name = QString())
    {
        auto g = control->LabelGroups()->Add(quantity);
        g->SetName(name);
        return g;
    }

    // The fixture's objects keep the given name (empty by default), not the
    // default name Add gives, and their class's initial values, which the
    // classes' own tests check: the arguments repeat them, and the graphic
    // gets back the border that Add always switches off.
    std::shared_ptr<Text> AddText(const QString &name = QString(), const QString &key = QString(),
                                  std::shared_ptr<LabelGroup> into = nullptr)
    {
        if (!into)
            into = group;
        auto t = into->Texts()->Add(QString(), kvTA_Left | kvTA_Middle, kvBS_Opaque, kvBS_Transparent, 0xFFFFFF, 0, 0,
                                    QStringLiteral("Arial"), 8, false, 0, 0, 10, 10, 0, key);
        t->SetName(name);
        return t;
    }

    std::shared_ptr<Graphic> AddGraphic(const QString &name = QString(), const QString &key = QString(),
                                        std::shared_ptr<LabelGroup> into = nullptr)
    {
        if (!into)
            into = group;
        auto g = into->Graphics()->Add(kvOTRectangle, 0xFFFFFF, kvBS_Opaque, 0, kvBS_Transparent, 0, 0.5f, nullptr,
                                       kvPA_Stretch, 0, 0, 10, 10, 0, key);
        g->SetBorderStyle(kvBS_Opaque);
        g->SetName(name);
        return g;
    }

    std::shared_ptr<StandInBarcode> AddBarcode(const QString &name = QString(), const QString &key = QString(),
                                               std::shared_ptr<LabelGroup> into = nullptr)
    {
        if (!into)
            into = group;
        auto b = into->Barcodes()->Add<StandInBarcode>(1, QStringLiteral("123"), 0xFFFFFF, 0, QStringLiteral("Arial"),
                                                       0, 0, 0, 0, 0, key);
        b->SetName(name);
        return b;
    }

    std::shared_ptr<PageBox> AddPageBox(const QString &name = QString(), const QString &key = QString())
    {
        auto box = control->PageBoxes()->Add(QString(), 12, kvTA_Left | kvTA_Middle, kvBS_Transparent, 0xFFFFFF, 0, 0,
                                             0.5f, kvOTRectangle, nullptr, kvPA_Stretch, QStringLiteral("Arial"), 8,
                                             false, 0, 0, 10, 10, 0, key);
        box->SetName(name);
        return box;
    }

    int32_t Redraws() const { return control->RedrawCount(); }
};

// One numeric property of an object: values it takes (with the value read
// back) and values it refuses with 380. Each accepted value must differ from
// the one stored before it.
template <class T> struct NumberCase {
    const char *name;
    std::function<void(T &, double)> set;
    std::function<double(const T &)> get;
    std::vector<std::pair<double, double>> accepted;
    std::vector<double> refused;
};

// A change redraws once, the same value again (as read back) does nothing,
// a refused value raises 380, keeps the value and draws nothing.
template <class T> void CheckNumberCases(const Job &job, T &object, const std::vector<NumberCase<T>> &cases)
{
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto &[value, expected] : c.accepted) {
            int before = job.Redraws();
            c.set(object, value);
            EXPECT_FLOAT_EQ(static_cast<float>(c.get(object)), static_cast<float>(expected)) << value;
            EXPECT_EQ(job.Redraws(), before + 1) << value;
            before = job.Redraws();
            c.set(object, expected);
            EXPECT_EQ(job.Redraws(), before) << "again " << expected;
        }
        for (double value : c.refused) {
            const double kept = c.get(object);
            const int before = job.Redraws();
            EXPECT_EQ(ErrorOf([&] { c.set(object, value); }), 380) << value;
            EXPECT_FLOAT_EQ(static_cast<float>(c.get(object)), static_cast<float>(kept)) << value;
            EXPECT_EQ(job.Redraws(), before) << value;
        }
    }
}

// A Boolean property: each change redraws once, the same value nothing.
template <class T>
void CheckSwitch(const Job &job, T &object, const char *name, const std::function<void(T &, bool)> &set,
                 const std::function<bool(const T &)> &get)
{
    SCOPED_TRACE(name);
    const bool initial = get(object);
    for (bool value : {!initial, initial}) {
        const int before = job.Redraws();
        set(object, value);
        set(object, value);
        EXPECT_EQ(get(object), value);
        EXPECT_EQ(job.Redraws(), before + 1);
    }
}

} // namespace kvtest
