// A control with one label group, and elements and page boxes linked into
// it the way the collections' Add links them. Shared by the model and the
// control tests.
#pragma once

#include "engine/control/LabelPrinter.h"
#include "engine/model/Graphic.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"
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

struct Job {
    std::shared_ptr<LabelPrinter> control = LabelPrinter::Create();
    std::shared_ptr<LabelGroup> group = AddGroup();

    std::shared_ptr<LabelGroup> AddGroup(int32_t quantity = 1, const QString &name = QString())
    {
        auto g = LabelGroup::Create();
        g->SetLabelPrinterPtr(control);
        g->SetQuantity(quantity);
        g->SetName(name);
        control->LabelGroupList().push_back(g);
        g->SetIndex(static_cast<int32_t>(control->LabelGroupList().size()));
        return g;
    }

    template <class T>
    std::shared_ptr<T> Link(const std::shared_ptr<T> &element, ElementList &list, const QString &key,
                            const std::shared_ptr<LabelGroup> &into)
    {
        element->SetParent(into);
        element->SetLabelPrinterPtr(control);
        into->LabelElementList().push_back(element);
        element->SetKey(key);
        element->SetElementIndex(static_cast<int32_t>(into->LabelElementList().size()));
        element->SetIndex(list.Count() + 1);
        list.Add(element, key);
        return element;
    }

    std::shared_ptr<Text> AddText(const QString &name = QString(), const QString &key = QString(),
                                  std::shared_ptr<LabelGroup> into = nullptr)
    {
        if (!into)
            into = group;
        auto t = Link(Text::Create(), into->TextList(), key, into);
        t->SetName(name);
        return t;
    }

    std::shared_ptr<Graphic> AddGraphic(const QString &name = QString(), const QString &key = QString(),
                                        std::shared_ptr<LabelGroup> into = nullptr)
    {
        if (!into)
            into = group;
        auto g = Link(Graphic::Create(), into->GraphicList(), key, into);
        g->SetName(name);
        return g;
    }

    std::shared_ptr<PageBox> AddPageBox(const QString &name = QString(), const QString &key = QString())
    {
        auto box = PageBox::Create();
        control->PageBoxes()->Link(box, key);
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
